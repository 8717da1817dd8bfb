#include "cli/Operands.h"

#include "core/DateArithmetic.h"
#include "core/DateForms.h"

#include <algorithm>
#include <cstdint>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}

Result<TDate> parseDate(std::string_view text)
{
    if (text == "today")
        return todayInRange();
    return readDate(text);
}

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
    const CivilDate civil = date.civil();
    const char text[10] = {
        char('0' + civil.year / 1000),     char('0' + civil.year / 100 % 10), char('0' + civil.year / 10 % 10),
        char('0' + civil.year % 10),       '-',
        char('0' + civil.month / 10),      char('0' + civil.month % 10),      '-',
        char('0' + civil.day / 10),        char('0' + civil.day % 10),
    };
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
