#include "core/Calculation.h"

#include "core/PlainText.h"

long readDayCount(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlankOrBreak(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    // The edit holds at most six characters; the bound only keeps a longer text finite.
    for (; i < text.size() && isDigit(text[i]) && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

Result<TDate> calculateDate(StartSide startSide, Direction direction, std::string_view countText,
                            bool startDaySelected, TDate startDate)
{
    if (startSide == StartSide::none)
        return std::unexpected(Refusal::noStartSide);
    if (direction == Direction::none)
        return std::unexpected(Refusal::noDirection);
    if (countText.empty())
        return std::unexpected(direction == Direction::plus ? Refusal::noCountToAdd : Refusal::noCountToSubtract);
    if (!startDaySelected)
        return std::unexpected(Refusal::noStartDay);
    // The edit's characters: anything beyond them is not part of the count.
    const long count = readDayCount(countText.substr(0, dayCountDigits));
    return direction == Direction::plus ? addDays(startDate, count) : subtractDays(startDate, count);
}
