#include "system/TimeLocale.h"

#include <QDate>
#include <QStringList>

#include <chrono>
#include <clocale>
#include <cstdint>
#include <string_view>

#include <langinfo.h>
#include <locale.h>

namespace {
bool namesProgramEnglish(std::string_view name)
{
    return name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("en_US");
}

// As util-linux cal: the week's first day is a day of the week that holds
// the date _NL_TIME_WEEK_1STDAY (YYYYMMDD, packed into the pointer), moved on
// by _NL_TIME_FIRST_WEEKDAY - 1 (1 = that day itself).
int firstWeekdayOf(const char* localeName)
{
    const locale_t locale = ::newlocale(LC_TIME_MASK, localeName, static_cast<locale_t>(nullptr));
    if (!locale)
        return 7;
    const auto packed = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale)));
    const int shift = *::nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale) - 1;
    ::freelocale(locale);
    using namespace std::chrono;
    const year_month_day date{year(int(packed / 10000)), month(packed / 100 % 100), day(packed % 100)};
    if (!date.ok())
        return 7;
    const unsigned isoWeekday = weekday(sys_days(date)).iso_encoding();
    return int((isoWeekday - 1 + unsigned(shift) % 7) % 7) + 1;
}

const char* const englishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const englishDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}

const TimeLocale& TimeLocale::user()
{
    static const TimeLocale locale(std::setlocale(LC_TIME, nullptr));
    return locale;
}

TimeLocale::TimeLocale(const char* localeName)
    : name_(localeName), firstWeekday_(firstWeekdayOf(localeName)), programEnglish_(namesProgramEnglish(localeName)),
      locale_(programEnglish_ ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QString::fromLatin1(localeName)))
{
}

QString TimeLocale::monthName(int month) const
{
    return programEnglish_ ? QString::fromLatin1(englishMonths[month - 1]) : locale_.standaloneMonthName(month);
}

QString TimeLocale::monthAbbreviation(int month) const
{
    return programEnglish_ ? QString::fromLatin1(englishMonths[month - 1], 3)
                           : locale_.standaloneMonthName(month, QLocale::ShortFormat);
}

QString TimeLocale::briefMonthAbbreviation(int month) const
{
    const locale_t locale = programEnglish_ ? nullptr : ::newlocale(LC_TIME_MASK, name_.c_str(), static_cast<locale_t>(nullptr));
    if (!locale)
        return monthAbbreviation(month);
    // The standalone form, as a list names the month.
    const QString brief = QString::fromUtf8(::nl_langinfo_l(nl_item(_NL_ABALTMON_1 + month - 1), locale)).trimmed();
    ::freelocale(locale);
    return brief.isEmpty() ? monthAbbreviation(month) : brief;
}

QString TimeLocale::dayName(int weekday) const
{
    return programEnglish_ ? QString::fromLatin1(englishDays[weekday - 1]) : locale_.standaloneDayName(weekday);
}

QString TimeLocale::dayLetter(int weekday) const
{
    return programEnglish_ ? QString(QLatin1Char(englishDays[weekday - 1][0]))
                           : locale_.standaloneDayName(weekday, QLocale::NarrowFormat);
}

char32_t TimeLocale::zeroDigit() const
{
    if (programEnglish_)
        return U'0';
    const QList<uint> zero = locale_.zeroDigit().toUcs4();
    return zero.size() == 1 ? char32_t(zero[0]) : U'0';
}

QString TimeLocale::longDate(int year, int month, int day) const
{
    if (programEnglish_)
        return QStringLiteral("%1, %2 %3, %4")
            .arg(dayName(QDate(year, month, day).dayOfWeek()), monthName(month))
            .arg(day)
            .arg(year);
    return locale_.toString(QDate(year, month, day), QLocale::LongFormat);
}

std::optional<LocaleDate> TimeLocale::readDate(const QString& text, int nearYear) const
{
    const QString shortForm = locale_.dateFormat(QLocale::ShortFormat);
    QStringList forms{locale_.dateFormat(QLocale::LongFormat), shortForm};
    const bool twoDigitYear = !shortForm.contains(QLatin1String("yyyy"));
    // The short form with the whole year too, as most people write it.
    if (twoDigitYear)
        forms.push_back(QString(shortForm).replace(QLatin1String("yy"), QLatin1String("yyyy")));
    for (const QString& form : forms) {
        const QDate date = locale_.toDate(text, form);
        if (!date.isValid())
            continue;
        if (!twoDigitYear || form != shortForm)
            return LocaleDate{date.year(), date.month(), date.day()};
        // Qt reads the two digits as 1900..1999.
        int year = nearYear - nearYear % 100 + date.year() % 100;
        if (year > nearYear + 50)
            year -= 100;
        else if (year <= nearYear - 50)
            year += 100;
        if (QDate::isValid(year, date.month(), date.day()))
            return LocaleDate{year, date.month(), date.day()};
    }
    return std::nullopt;
}
