// A pane's view in a locale's week and words: the title's form and the
// column of day 1 follow the locale; the rest of the view does not.
#include "model/PaneModel.h"
#include "model/Window.h"

#include "core/WorkCalendar.h"

#include <QTest>

namespace {
CalendarLocale weekFrom(int firstWeekday)
{
    CalendarLocale locale = CalendarLocale::english();
    locale.firstWeekday = firstWeekday;
    return locale;
}

// The cell index of the day, -1 when the grid lacks it.
int indexOf(const MonthCells& cells, int day)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].day == day)
            return int(i);
    return -1;
}
}

class TstCalendarLocale : public QObject {
    Q_OBJECT
private slots:
    void dayOneInItsWeekdaysColumn_data();
    void dayOneInItsWeekdaysColumn();
    void titleInTheLocalesWords();
    void figuresInTheLocalesDigits_data();
    void figuresInTheLocalesDigits();
    void typedDigitsReadBack_data();
    void typedDigitsReadBack();
};

void TstCalendarLocale::dayOneInItsWeekdaysColumn_data()
{
    QTest::addColumn<int>("firstWeekday");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("column");
    // 1 December 2026 is a Tuesday, 1 February 2026 a Sunday, 1 September 1752 a Friday.
    QTest::newRow("Sunday first, a Tuesday") << 7 << 12 << 2026 << 2;
    QTest::newRow("Monday first, a Tuesday") << 1 << 12 << 2026 << 1;
    QTest::newRow("Saturday first, a Tuesday") << 6 << 12 << 2026 << 3;
    QTest::newRow("Sunday first, a Sunday") << 7 << 2 << 2026 << 0;
    QTest::newRow("Monday first, a Sunday: the last column") << 1 << 2 << 2026 << 6;
    QTest::newRow("Monday first, the earliest month") << 1 << 9 << 1752 << 4;
}

void TstCalendarLocale::dayOneInItsWeekdaysColumn()
{
    QFETCH(int, firstWeekday);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, column);
    const PaneState state{TDate(1, std::uint16_t(month), std::uint16_t(year)), 1};
    const PaneView view = paneView(state, TDate(25, 12, 2026), weekFrom(firstWeekday));
    QCOMPARE(indexOf(view.cells, 1), column);
    // Every day follows in order, whatever the first column.
    for (int day = 2; day <= view.dayCount; ++day)
        QCOMPARE(indexOf(view.cells, day), column + day - 1);
    QVERIFY(view.cells[column].isSelected);
    // Only the cells move: the rest is the English view's.
    PaneView english = paneView(state, TDate(25, 12, 2026));
    english.cells = view.cells;
    QCOMPARE(view, english);
}

void TstCalendarLocale::titleInTheLocalesWords()
{
    CalendarLocale german = weekFrom(1);
    german.titleForms[11] = "Dezember %1";
    QCOMPARE(paneView({TDate(1, 12, 2026), {}}, TDate(25, 12, 2026), german).title, std::string("Dezember 2026"));
    QCOMPARE(paneView({TDate(1, 12, 2026), {}}, TDate(25, 12, 2026)).title, std::string("December, 2026"));
    QCOMPARE(CalendarLocale::english().firstWeekday, 7);
}

namespace {
CalendarLocale digitsFrom(char32_t zero)
{
    CalendarLocale locale = CalendarLocale::english();
    locale.zeroDigit = zero;
    return locale;
}

bool hasLatinDigit(const std::string& text)
{
    return text.find_first_of("0123456789") != std::string::npos;
}
}

// Every figure of the view, the tooltips and the sentences in the locale's
// digits: 25 December 2026 and 3 January 2027, 9 days apart.
void TstCalendarLocale::figuresInTheLocalesDigits_data()
{
    QTest::addColumn<uint>("zero");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("dayOfYear");
    QTest::addColumn<QString>("between");
    QTest::newRow("Latin") << uint(U'0') << "2026" << "359" << "9";
    QTest::newRow("Arabic-Indic") << uint(0x660) << "\u0662\u0660\u0662\u0666" << "\u0663\u0665\u0669" << "\u0669";
    QTest::newRow("Persian") << uint(0x6F0) << "\u06F2\u06F0\u06F2\u06F6" << "\u06F3\u06F5\u06F9" << "\u06F9";
    QTest::newRow("Devanagari") << uint(0x966) << "\u0968\u0966\u0968\u096C" << "\u0969\u096B\u096F" << "\u096F";
}

void TstCalendarLocale::figuresInTheLocalesDigits()
{
    QFETCH(uint, zero);
    QFETCH(QString, year);
    QFETCH(QString, dayOfYear);
    QFETCH(QString, between);
    const CalendarLocale locale = digitsFrom(char32_t(zero));
    WindowState state = windowOn(TDate(25, 12, 2026), true);
    state.panes[1] = paneOn(TDate(3, 1, 2027));
    const WindowView view = windowView(state, locale);
    const PaneView& pane = view.panes[0];
    QCOMPARE(QString::fromStdString(pane.title), QStringLiteral("December, ") + year);
    QCOMPARE(QString::fromStdString(pane.yearText), year);
    QCOMPARE(QString::fromStdString(pane.dayOfYearText), dayOfYear);
    QCOMPARE(QString::fromStdString(view.daysBetween), between);
    const WorkCalendar workdays;
    const std::string details = detailsOfDay(TDate(25, 12, 2026), locale, workdays);
    QVERIFY2(QString::fromStdString(details).endsWith(QStringLiteral("day %1 of the year").arg(dayOfYear)), details.c_str());
    QCOMPARE(QString::fromStdString(spokenCell(9, false, false, details, locale).text), between);
    // The calendar in use knows its days up to 2025: both hints say so, its year in the locale's digits.
    const std::string hint = daysBetweenHint(state, locale, workdays, {}, CalendarInUse{"Egypt", {}, 2025});
    const std::string titleHint = monthTitleHint(state.panes[0], 2025, locale);
    QVERIFY2(QString::fromStdString(titleHint).contains(year.left(2)), titleHint.c_str());
    const std::string sentence =
        announcementText(state, {Announcement::Kind::pane, 0}, locale, workdays, "the long form, as the locale writes it");
    QVERIFY2(QString::fromStdString(sentence).contains(between + QStringLiteral(" days between.")), sentence.c_str());
    if (zero != U'0')
        for (const std::string& text : {pane.title, details, hint, titleHint, sentence})
            QVERIFY2(!hasLatinDigit(text), text.c_str());
    // A title's form puts the year where the locale writes it.
    CalendarLocale japanese = locale;
    japanese.titleForms[0] = "%1\u5E741\u6708";
    QCOMPARE(QString::fromStdString(japanese.title(1, 2026)), year + QStringLiteral("\u5E741\u6708"));
}

// What is typed or pasted into an edit, in the locale's digits or in 0-9
// or both, reads as 0-9; anything else is left for the edit's check.
void TstCalendarLocale::typedDigitsReadBack_data()
{
    QTest::addColumn<uint>("zero");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    QTest::newRow("Latin as it is") << uint(U'0') << "2027" << "2027";
    QTest::newRow("Arabic-Indic") << uint(0x660) << "\u0662\u0660\u0662\u0667" << "2027";
    QTest::newRow("Arabic-Indic and 0-9 mixed") << uint(0x660) << "\u06620\u06627" << "2027";
    QTest::newRow("0-9 in an Arabic-Indic window") << uint(0x660) << "074" << "074";
    QTest::newRow("Persian digits are not Arabic-Indic ones") << uint(0x660) << "\u06F2\u06F0" << "\u06F2\u06F0";
    QTest::newRow("Arabic-Indic in a Latin window") << uint(U'0') << "\u0662\u0660" << "\u0662\u0660";
    QTest::newRow("Persian") << uint(0x6F0) << "\u06F1\u06F7\u06F5\u06F2" << "1752";
    QTest::newRow("letters stay") << uint(0x660) << "\u0661x" << "1x";
}

void TstCalendarLocale::typedDigitsReadBack()
{
    QFETCH(uint, zero);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QCOMPARE(QString::fromStdU16String(digitsFrom(char32_t(zero)).latinDigits(typed.toStdU16String())), read);
}

QTEST_APPLESS_MAIN(TstCalendarLocale)
#include "tst_calendarlocale.moc"
