#include "cli/Operands.h"

#include "core/DateFormsRelative.h"
#include "core/DayCount.h"
#include "core/PlainText.h"

#include <array>
#include <cstring>

Result<TDate> parseDate(std::string_view text) { return readTypedDate(text); }

Result<long> parseCount(std::string_view text)
{
    if (text.empty())
        return std::unexpected(Refusal::notACount);
    long value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::unexpected(Refusal::notACount);
        value = value * 10 + (c - '0');
        if (value > largestDayCount)   // also keeps a long run of digits from overflowing
            return std::unexpected(Refusal::notACount);
    }
    return value;
}

void appendDate(std::string& out, TDate date)
{
    // Two digits at a time, from a table of "00" .. "99".
    static constexpr auto pairs = [] {
        std::array<char, 200> table{};
        for (int i = 0; i < 100; ++i) {
            table[2 * i] = char('0' + i / 10);
            table[2 * i + 1] = char('0' + i % 10);
        }
        return table;
    }();
    const CivilDate civil = date.civil();
    char text[10];
    std::memcpy(text, &pairs[2 * (civil.year / 100)], 2);
    std::memcpy(text + 2, &pairs[2 * (civil.year % 100)], 2);
    text[4] = '-';
    std::memcpy(text + 5, &pairs[2 * civil.month], 2);
    text[7] = '-';
    std::memcpy(text + 8, &pairs[2 * civil.day], 2);
    out.append(text, sizeof text);
}

void appendNumber(std::string& out, unsigned long value)
{
    char text[20];
    int start = sizeof text;
    do {
        text[--start] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(text + start, sizeof text - start);
}
