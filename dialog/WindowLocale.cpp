#include "dialog/WindowLocale.h"

#include "core/MonthTitles.h"

#include <QStringList>

#include <algorithm>

CalendarLocale calendarLocaleOf(const TimeLocale& locale, bool mirrored)
{
    CalendarLocale words = CalendarLocale::english();
    words.firstWeekday = locale.firstWeekday();
    words.mirrored = mirrored;
    if (locale.isProgramEnglish())
        return words;
    words.zeroDigit = locale.zeroDigit();
    const std::optional<std::array<std::string, 12>> forms = monthTitleForms(locale.name());
    for (int month = 1; month <= 12; ++month)
        words.titleForms[month - 1] = forms ? (*forms)[month - 1] : locale.monthName(month).toStdString() + " %1";
    for (int weekday = 1; weekday <= 7; ++weekday)
        words.dayNames[weekday - 1] = locale.dayName(weekday).toStdString();
    return words;
}

void fillMonthList(TComboBox& list)
{
    const TimeLocale& locale = TimeLocale::user();
    QStringList shown, brief, spoken;
    for (int month = 1; month <= 12; ++month) {
        shown << locale.monthAbbreviation(month);
        brief << locale.briefMonthAbbreviation(month);
        spoken << locale.monthName(month);
    }
    // Russian's "февр." and Arabic's whole names are wider than the list.
    if (!std::all_of(shown.begin(), shown.end(), [&list](const QString& text) { return list.showsWhole(text); }))
        shown = brief;
    list.resetStrings(shown);
    list.setSpokenTexts(spoken);
}

void fillDayList(TComboBox& list, int count, const CalendarLocale& locale)
{
    QStringList days;
    for (int day = 1; day <= count; ++day)
        days.push_back(QString::fromStdString(locale.numeral(day)));
    list.resetStrings(days);
}
