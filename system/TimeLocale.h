#pragma once
// The user's LC_TIME, as the window system offers it to a program: the first
// day of the week, the names of the months and weekdays, and the date forms.
// Months are 1..12, weekdays ISO 1 = Monday .. 7 = Sunday.
//
//   LC_TIME      first day   digits   longDate(2026, 12, 25)
//   C, POSIX     Sunday      0-9      "Friday, December 25, 2026"
//   en_US        Sunday      0-9      "Friday, December 25, 2026"
//   en_GB        Monday      0-9      "Friday, 25 December 2026"
//   de_DE        Monday      0-9      "Freitag, 25. Dezember 2026"
//   ar_EG        Saturday    ٠-٩      "الجمعة، ٢٥ ديسمبر ٢٠٢٦"
//
// Under C, POSIX and US English the words and forms are the program's own
// English. The week is the C library's (as cal reads it); the words and forms
// are Qt's for the same locale.

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

struct LocaleDate {
    int year, month, day;
};

class TimeLocale {
public:
    // The locale of the process's LC_TIME, read at the first call.
    static const TimeLocale& user();
    // A named locale ("de_DE.UTF-8", "C"), for the same answers without
    // setting the process's own.
    explicit TimeLocale(const char* localeName);

    int firstWeekday() const { return firstWeekday_; }
    // The weekday of a column of the month grids, 0 the first.
    int weekdayOfColumn(int column) const { return (firstWeekday_ - 1 + column) % 7 + 1; }
    // The column of a weekday.
    int columnOf(int weekday) const { return (weekday - firstWeekday_ + 7) % 7; }

    QString monthName(int month) const;           // "December", as a title names it
    QString monthAbbreviation(int month) const;   // "Dec", as the month lists hold it
    // The C library's shorter abbreviation, three letters in most languages
    // ("фев" for Qt's "февр.", "أغس" where Qt has the whole name): for a
    // list too narrow for the locale's own.
    QString briefMonthAbbreviation(int month) const;
    QString dayName(int weekday) const;           // "Friday"
    QString dayLetter(int weekday) const;         // "F", above the grid's column
    QString longDate(int year, int month, int day) const;
    // The first of the ten digits the locale writes numbers in: U'0', or
    // U+0660 for the Arabic-Indic ones of ar_EG, U+06F0 for Persian.
    char32_t zeroDigit() const;
    // Whether the words and forms are the program's own English.
    bool isProgramEnglish() const { return programEnglish_; }
    // The locale's name as the C library gave it ("ja_JP.UTF-8").
    const std::string& name() const { return name_; }

    // A date written in one of the locale's own forms, long or short ("Freitag,
    // 25. Dezember 2026", "25.12.26", "25.12.2026"). A two-digit year is the
    // year with those last digits nearest to nearYear ("26" near 2026 is 2026,
    // "99" is 1999). Nothing for another text or a day the calendar lacks.
    std::optional<LocaleDate> readDate(const QString& text, int nearYear) const;

private:
    std::string name_;
    int firstWeekday_;
    bool programEnglish_;   // C, POSIX, US English: the program's own words
    QLocale locale_;
};
