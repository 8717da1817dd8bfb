#include "cli/Operands.h"

#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "date/TodaySource.h"

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of `count` digits from `text`, or -1 when one is not a digit.
int digits(const char* text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
}

Result<TDate> parseDate(std::string_view text)
{
    if (text == "today") {
        const CivilDate today = localToday();
        return dateInRange(today.year, today.month, today.day);
    }
    if (text.size() != 10 || text[5] == 'W') {
        // A week or ordinal date is checked against the range as the calendar date it names.
        const std::optional<TDate> date = readIsoDateAnyYear(text);
        if (!date)
            return Refusal::notADate;
        const CivilDate civil = date->civil();
        return dateInRange(civil.year, civil.month, civil.day);
    }
    if (text[4] != '-' || text[7] != '-')
        return Refusal::notADate;
    const int year = digits(text.data(), 4), month = digits(text.data() + 5, 2), day = digits(text.data() + 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return Refusal::notADate;
    return dateInRange(year, month, day);
}

Result<long> parseCount(std::string_view text)
{
    if (text.empty())
        return Refusal::notACount;
    long value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return Refusal::notACount;
        value = value * 10 + (c - '0');
        if (value > largestDayCount)   // also keeps a long run of digits from overflowing
            return Refusal::notACount;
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
