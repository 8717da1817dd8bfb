#include "model/CalendarLocale.h"

#include "core/Utf8.h"
#include "date/TDate.h"

const CalendarLocale& CalendarLocale::english()
{
    static const CalendarLocale locale = [] {
        CalendarLocale english;
        for (std::uint16_t month = 1; month <= 12; ++month)
            english.titleForms[month - 1] = std::string(TDate::monthName(month)) + ", %1";
        for (std::uint16_t weekday = 1; weekday <= 7; ++weekday)
            english.dayNames[weekday - 1] = TDate::dayName(weekday);
        return english;
    }();
    return locale;
}

std::string CalendarLocale::title(int month, int year) const
{
    std::string title = titleForms[month - 1];
    if (const std::size_t at = title.find("%1"); at != std::string::npos)
        title.replace(at, 2, numeral(year));
    return title;
}

std::string CalendarLocale::digits(std::string_view text) const
{
    if (zeroDigit == U'0')
        return std::string(text);
    std::string written;
    for (char c : text)
        if (c >= '0' && c <= '9')
            appendUtf8(written, zeroDigit + char32_t(c - '0'));
        else
            written += c;
    return written;
}

std::u16string CalendarLocale::latinDigits(std::u16string_view text) const
{
    std::u16string latin(text);
    // A digit of the window's own is one UTF-16 unit where the edits take it.
    if (zeroDigit >= 0x10000)
        return latin;
    for (char16_t& c : latin)
        if (c >= zeroDigit && c < zeroDigit + 10)
            c = char16_t(u'0' + (c - zeroDigit));
    return latin;
}
