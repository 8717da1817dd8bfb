/*
 * Turns an ISO weekday number into its name, in Qt's words for the user's LC_TIME or, where that
 * locale counts as the program's own English, in TDate's.
 */
#include "search/DayName.h"

#include "date/TDate.h"

#include <QLocale>

#include <clocale>
#include <optional>
#include <string_view>

namespace {
bool isProgramEnglish(std::string_view name)
{
    // "en_US.UTF-8" passes by its prefix; "en_GB.UTF-8" does not and takes Qt's words.
    return name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("en_US");
}

// Qt's words for the user's LC_TIME, or none for the program's English.
const std::optional<QLocale>& userTimeLocale()
{
    static const std::optional<QLocale> locale = [] {
        // With a null second argument setlocale reports the current locale and changes nothing.
        const char* name = std::setlocale(LC_TIME, nullptr);
        return !name || isProgramEnglish(name) ? std::nullopt : std::optional(QLocale(QString::fromLatin1(name)));
    }();
    return locale;
}
}

QString dayName(std::uint16_t weekday)
{
    const std::optional<QLocale>& locale = userTimeLocale();
    return locale ? locale->standaloneDayName(weekday) : QString::fromLatin1(TDate::dayName(weekday));
}
