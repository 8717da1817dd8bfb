#include "dialog/DateCalculation.h"

#include "platform/MessageBox.h"

#include <cctype>
#include <cstdint>

const RefusalMessage& refusalMessage(Refusal refusal)
{
    static const RefusalMessage messages[] = {
        {"Please select '<--' or '-->'\nunder 'Start With' option", MB_ICONQUESTION, RefusalFocus::startWithLeft},
        {"Please select '+' or '-'\nunder 'Plus/Minus' option", MB_ICONQUESTION, RefusalFocus::plus},
        {"Please enter number of days to add", MB_ICONQUESTION, RefusalFocus::dayCount},
        {"Please enter number of days to subtract", MB_ICONQUESTION, RefusalFocus::dayCount},
        {"Please select day from 'Start With' calendar", MB_ICONQUESTION, RefusalFocus::unchanged},
        {"Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date of:\n\nSept. 14, 1752", MB_ICONHAND,
         RefusalFocus::dayCountSelected},
        {"Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999", MB_ICONHAND,
         RefusalFocus::dayCountSelected},
    };
    return messages[static_cast<int>(refusal)];
}

long readDayCount(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    // The edit holds at most six characters; the bound only keeps a longer text finite.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

CalculationOutcome calculateDate(StartSide startSide, Direction direction, std::string_view countText,
                                 bool startDaySelected, TDate startDate, TDate earliest, TDate latest)
{
    if (startSide == StartSide::none)
        return {std::nullopt, Refusal::noStartSide};
    if (direction == Direction::none)
        return {std::nullopt, Refusal::noDirection};
    if (countText.empty())
        return {std::nullopt, direction == Direction::plus ? Refusal::noCountToAdd : Refusal::noCountToSubtract};
    if (!startDaySelected)
        return {std::nullopt, Refusal::noStartDay};
    const long count = readDayCount(countText.substr(0, 6));
    if (count <= 0)
        return {startDate, std::nullopt};
    // Signed arithmetic: a step below day 0 is still below the earliest date.
    const std::int64_t day = static_cast<std::int64_t>(startDate.julianDay()) + (direction == Direction::plus ? count : -count);
    if (day < static_cast<std::int64_t>(earliest.julianDay()))
        return {std::nullopt, Refusal::beforeEarliest};
    if (day > static_cast<std::int64_t>(latest.julianDay()))
        return {std::nullopt, Refusal::afterLatest};
    return {TDate::fromJulianDay(static_cast<std::uint32_t>(day)), std::nullopt};
}
