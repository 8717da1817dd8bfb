// The calculator through the dialog (its decision alone is tested in tests/core).
#include "../support/DialogFixture.h"


#include <QAccessible>
#include <QClipboard>
#include <QMimeData>

#include <chrono>
#include <functional>
#include <random>

namespace {
void setUpCalculation(DialogFixture& f, std::optional<C> startRadio, std::optional<C> directionRadio, const QString& count)
{
    if (startRadio)
        f.click(*startRadio);
    if (directionRadio)
        f.click(*directionRadio);
    f.replaceText(C::DayCount, count);
}
}

Q_DECLARE_METATYPE(std::function<void(DialogFixture&)>)

namespace {
enum Arrival { Typed, PastedByKey, PastedFromTheMenu, Dropped, ThroughTheBridge };

// Puts the text into the edit at its end as the user would.
void bringInto(QLineEdit* edit, Arrival how, const QString& text)
{
    edit->setFocus();
    edit->end(false);
    switch (how) {
    case Typed:
        QTest::keyClicks(edit, text);
        break;
    case PastedByKey:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case PastedFromTheMenu:
        QApplication::clipboard()->setText(text);
        edit->paste();
        break;
    case Dropped: {
        QMimeData data;
        data.setText(text);
        // Dropped where the caret is: at the end of the text.
        QPoint at(0, edit->height() / 2);
        while (at.x() < edit->width() && edit->cursorPositionAt(at) < edit->text().size())
            at.rx()++;
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &drop);
        break;
    }
    case ThroughTheBridge: {
        const int end = int(edit->text().size());
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->insertText(end, text);
        break;
    }
    }
}
}

class TstCalculation : public QObject {
    Q_OBJECT
private slots:
    void eachRefusalsBox_data();
    void eachRefusalsBox();
    void tenDaysFromNewYear();
    void choicesHoweverTheyAreMade_data();
    void choicesHoweverTheyAreMade();
    void countZeroAndSeptember1752();
    void resultInTodaysMonthMarksToday();
    void toggleStartWithThreeTimes();
    void withoutToggleTheSameResultAgain();
    void enterCalculatesOnlyWithACount();
    void countTakesDigitsOnlyHoweverTheyCome_data();
    void countTakesDigitsOnlyHoweverTheyCome();
    void refusalsInOrder();
    void noStartDayLeavesTheFocus();
    void outOfRangeLeavesBothPanes_data();
    void outOfRangeLeavesBothPanes();
    void agreesWithTheStandardCalendar();
};

void TstCalculation::eachRefusalsBox_data()
{
    using SetUp = std::function<void(DialogFixture&)>;
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("icon");
    QTest::addColumn<QString>("focus");   // the control that has the focus after the box; empty: where it was
    QTest::addColumn<bool>("countSelected");
    const QString startLeft = objectNameOf(C::StartWithLeft), plus = objectNameOf(C::Plus), count = objectNameOf(C::DayCount);
    QTest::newRow("no start side") << SetUp([](DialogFixture& f) { setUpCalculation(f, {}, C::Plus, "5"); })
                                   << "Please select '<--' or '-->'\nunder 'Start With' option" << MB_ICONQUESTION
                                   << startLeft << false;
    QTest::newRow("no direction") << SetUp([](DialogFixture& f) { setUpCalculation(f, C::StartWithLeft, {}, "5"); })
                                  << "Please select '+' or '-'\nunder 'Plus/Minus' option" << MB_ICONQUESTION << plus
                                  << false;
    QTest::newRow("no count to add") << SetUp([](DialogFixture& f) { setUpCalculation(f, C::StartWithLeft, C::Plus, ""); })
                                     << "Please enter number of days to add" << MB_ICONQUESTION << count << false;
    QTest::newRow("no count to subtract")
        << SetUp([](DialogFixture& f) { setUpCalculation(f, C::StartWithLeft, C::Minus, ""); })
        << "Please enter number of days to subtract" << MB_ICONQUESTION << count << false;
    QTest::newRow("no start day") << SetUp([](DialogFixture& f) {
        setUpCalculation(f, C::StartWithLeft, C::Plus, "5");
        f.replaceText(C::LeftDayOfYear, QString());
    }) << "Please select day from 'Start With' calendar" << MB_ICONQUESTION << QString() << false;
    QTest::newRow("before the earliest date") << SetUp([](DialogFixture& f) {
        f.goTo(0, 1752, 9, 14);
        setUpCalculation(f, C::StartWithLeft, C::Minus, "1");
    }) << "Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date of:\n\nSept. 14, 1752"
       << MB_ICONHAND << count << true;
    QTest::newRow("after the latest date") << SetUp([](DialogFixture& f) {
        setUpCalculation(f, C::StartWithLeft, C::Plus, "999999");
    }) << "Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999" << MB_ICONHAND << count << true;
}

// Each refusal of the calculator, through the dialog: its box, and where the
// focus goes once it is answered.
void TstCalculation::eachRefusalsBox()
{
    QFETCH(std::function<void(DialogFixture&)>, setUp);
    QFETCH(QString, text);
    QFETCH(unsigned, icon);
    QFETCH(QString, focus);
    QFETCH(bool, countSelected);
    DialogFixture f({21, 12, 1999});
    setUp(f);
    QVERIFY(f.boxes.empty());
    QWidget* focusBefore = QApplication::focusWidget();
    f.dialog->routeCommand(C::Calculate);   // as Calculate does; it is disabled while the count is empty
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, text);
    QCOMPARE(f.boxes[0].caption, QStringLiteral("Error"));
    QCOMPARE(f.boxes[0].type & MB_ICONMASK, icon);
    if (focus.isEmpty())
        QCOMPARE(QApplication::focusWidget(), focusBefore);
    else
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(f.edit(C::DayCount)->hasSelectedText(), countSelected);
}

void TstCalculation::tenDaysFromNewYear()
{
    DialogFixture f({21, 12, 1999});
    f.goTo(0, 2000, 1, 1);
    setUpCalculation(f, C::StartWithLeft, C::Plus, QStringLiteral("10"));
    QVERIFY(f.control(C::Calculate)->isEnabled());
    f.click(C::Calculate);
    QCOMPARE(f.text(C::RightTitle), QStringLiteral("January, 2000"));
    QCOMPARE(f.text(C::RightMonthList), QStringLiteral("Jan"));
    QCOMPARE(f.list(C::RightDayList)->count(), 31);
    QCOMPARE(f.text(C::RightDayList), QStringLiteral("11"));
    QCOMPARE(f.text(C::RightYear), QStringLiteral("2000"));
    QCOMPARE(f.text(C::RightDayOfYear), QStringLiteral("011"));
    QCOMPARE(f.gridSelection(1), 11);
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("10"));
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("January, 2000"));   // the start pane is unchanged
    QCOMPARE(f.gridSelection(0), 1);
    QVERIFY(f.control(C::DayCount)->hasFocus());
    QCOMPARE(f.edit(C::DayCount)->selectedText(), QStringLiteral("10"));
    QVERIFY(f.boxes.empty());
}

// Start With and Plus chosen each way a user can: a click, Space, an arrow
// key within the pair, and a screen reader's toggle, which clicks nothing.
// Calculate takes each choice.
void TstCalculation::choicesHoweverTheyAreMade_data()
{
    QTest::addColumn<std::function<void(DialogFixture&)>>("choose");
    QTest::newRow("clicks") << std::function<void(DialogFixture&)>([](DialogFixture& f) {
        f.click(C::StartWithLeft);
        f.click(C::Plus);
    });
    QTest::newRow("Space") << std::function<void(DialogFixture&)>([](DialogFixture& f) {
        for (C id : {C::StartWithLeft, C::Plus}) {
            f.control(id)->setFocus();
            QTest::keyClick(f.control(id), Qt::Key_Space);
        }
    });
    QTest::newRow("arrow keys") << std::function<void(DialogFixture&)>([](DialogFixture& f) {
        f.click(C::StartWithRight);
        f.click(C::Minus);
        QTest::keyClick(f.control(C::StartWithRight), Qt::Key_Left);
        QTest::keyClick(f.control(C::Minus), Qt::Key_Right);
    });
    QTest::newRow("the accessibility bridge's toggle") << std::function<void(DialogFixture&)>([](DialogFixture& f) {
        for (C id : {C::StartWithLeft, C::Plus}) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(f.control(id));
            QVERIFY(button && button->actionInterface());
            QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
    });
}

void TstCalculation::choicesHoweverTheyAreMade()
{
    QFETCH(std::function<void(DialogFixture&)>, choose);
    DialogFixture f({21, 12, 1999});
    f.goTo(0, 2000, 1, 1);
    choose(f);
    QVERIFY(f.checked(C::StartWithLeft) && f.checked(C::Plus));
    f.replaceText(C::DayCount, QStringLiteral("10"));
    f.click(C::Calculate);
    QVERIFY(f.boxes.empty());
    QCOMPARE(f.text(C::RightDayOfYear), QStringLiteral("011"));
    QCOMPARE(f.text(C::RightYear), QStringLiteral("2000"));
}

void TstCalculation::countZeroAndSeptember1752()
{
    DialogFixture f({21, 12, 1999});
    f.goTo(0, 1752, 9, 14);
    setUpCalculation(f, C::StartWithLeft, C::Plus, QStringLiteral("0"));
    f.click(C::Calculate);
    QCOMPARE(f.text(C::RightTitle), QStringLiteral("September, 1752"));
    QCOMPARE(f.gridSelection(1), 14);
    QCOMPARE(f.firstEnabledDay(1), 14);
    QCOMPARE(f.text(C::RightDayOfYear), QStringLiteral("258"));
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("0"));
}

void TstCalculation::resultInTodaysMonthMarksToday()
{
    DialogFixture f({21, 12, 1999});
    f.goTo(1, 1999, 11, 30);
    setUpCalculation(f, C::StartWithRight, C::Plus, QStringLiteral("5"));
    f.click(C::Calculate);
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 1999"));
    QCOMPARE(f.gridSelection(0), 5);
    QCOMPARE(f.gridToday(0), 21);
}

void TstCalculation::toggleStartWithThreeTimes()
{
    DialogFixture f({21, 12, 1999});
    f.goTo(0, 2000, 1, 1);
    f.dialog->routeCommand(MenuCommand::ToggleStartWith);
    setUpCalculation(f, C::StartWithLeft, C::Plus, QStringLiteral("10"));
    f.click(C::Calculate);
    QCOMPARE(f.text(C::RightDayList), QStringLiteral("11"));
    QVERIFY(f.checked(C::StartWithRight) && !f.checked(C::StartWithLeft));
    f.click(C::Calculate);
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("January, 2000"));
    QCOMPARE(f.text(C::LeftDayList), QStringLiteral("21"));
    QVERIFY(f.checked(C::StartWithLeft) && !f.checked(C::StartWithRight));
    f.click(C::Calculate);
    QCOMPARE(f.text(C::RightDayList), QStringLiteral("31"));
    QCOMPARE(f.text(C::RightDayOfYear), QStringLiteral("031"));
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("10"));
}

void TstCalculation::withoutToggleTheSameResultAgain()
{
    DialogFixture f({21, 12, 1999});
    f.goTo(0, 2000, 1, 1);
    setUpCalculation(f, C::StartWithLeft, C::Plus, QStringLiteral("10"));
    f.click(C::Calculate);
    f.click(C::Calculate);
    QCOMPARE(f.text(C::RightDayList), QStringLiteral("11"));
    QCOMPARE(f.text(C::LeftDayList), QStringLiteral("1"));
    QVERIFY(f.checked(C::StartWithLeft) && !f.checked(C::StartWithRight));
}

void TstCalculation::enterCalculatesOnlyWithACount()
{
    DialogFixture f({21, 12, 1999});
    f.goTo(0, 2000, 1, 1);
    setUpCalculation(f, C::StartWithLeft, C::Plus, QStringLiteral("3"));
    QLineEdit* count = f.edit(C::DayCount);
    count->setFocus();
    QCOMPARE(f.dialog->defaultId(), C::Calculate);
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(f.text(C::RightDayList), QStringLiteral("4"));
    // The last digit deleted: Calculate off and Enter does nothing.
    count->end(false);
    QTest::keyClick(count, Qt::Key_Backspace);
    QVERIFY(!f.control(C::Calculate)->isEnabled());
    QCOMPARE(f.dialog->defaultId(), IDOK);
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(f.text(C::RightDayList), QStringLiteral("4"));
    QVERIFY(f.boxes.empty());
    // A digit typed: Enter calculates again.
    QTest::keyClick(count, '7');
    QVERIFY(f.control(C::Calculate)->isEnabled());
    QTest::keyClick(count, Qt::Key_Enter);
    QCOMPARE(f.text(C::RightDayList), QStringLiteral("8"));
}

void TstCalculation::countTakesDigitsOnlyHoweverTheyCome_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");   // the count afterwards, from "1"
    QTest::addColumn<int>("beeps");
    const std::pair<const char*, Arrival> ways[] = {{"typed", Typed},
                                                    {"pasted with Ctrl+V", PastedByKey},
                                                    {"pasted from the menu", PastedFromTheMenu},
                                                    {"dropped", Dropped},
                                                    {"through the accessibility bridge", ThroughTheBridge}};
    for (const auto& [name, how] : ways) {
        QTest::addRow("%s: digits", name) << int(how) << "23" << "123" << 0;
        QTest::addRow("%s: a letter after digits", name) << int(how) << "2x" << (how == Typed ? "12" : "1") << 1;
        QTest::addRow("%s: a minus sign", name) << int(how) << "-5" << (how == Typed ? "15" : "1") << 1;
    }
}

// Whatever way text comes into the count, what is not a digit is refused
// with a beep and never kept, so that Calculate never reads a part of it.
void TstCalculation::countTakesDigitsOnlyHoweverTheyCome()
{
    QFETCH(int, how);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, beeps);
    DialogFixture f({21, 12, 1999});
    f.goTo(0, 2000, 1, 1);
    setUpCalculation(f, C::StartWithLeft, C::Plus, QStringLiteral("1"));
    QLineEdit* count = f.edit(C::DayCount);
    f.beeps = 0;
    bringInto(count, Arrival(how), text);
    QCOMPARE(count->text(), kept);
    QCOMPARE(f.beeps, beeps);
    QVERIFY(f.boxes.empty());
    QTest::keyClick(count, Qt::Key_Return);
    // Calculated from 1 January with the count as it reads.
    QCOMPARE(f.text(C::RightDayOfYear), QStringLiteral("%1").arg(1 + kept.toInt(), 3, 10, QChar(u'0')));
    QVERIFY(f.boxes.empty());
}

void TstCalculation::refusalsInOrder()
{
    DialogFixture f({21, 12, 1999});
    f.replaceText(C::DayCount, QStringLiteral("5"));
    f.click(C::Calculate);
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, QStringLiteral("Please select '<--' or '-->'\nunder 'Start With' option"));
    QCOMPARE(f.boxes[0].caption, QStringLiteral("Error"));
    QCOMPARE(f.boxes[0].type & MB_ICONMASK, MB_ICONQUESTION);
    QVERIFY(f.control(C::StartWithLeft)->hasFocus());
    f.click(C::StartWithRight);
    f.click(C::Calculate);
    QCOMPARE(f.boxes.size(), 2u);
    QCOMPARE(f.boxes[1].text, QStringLiteral("Please select '+' or '-'\nunder 'Plus/Minus' option"));
    QVERIFY(f.control(C::Plus)->hasFocus());
    QCOMPARE(f.text(C::RightTitle), QStringLiteral("December, 1999"));
}

void TstCalculation::noStartDayLeavesTheFocus()
{
    DialogFixture f({21, 12, 1999});
    setUpCalculation(f, C::StartWithLeft, C::Minus, QStringLiteral("5"));
    f.replaceText(C::LeftDayOfYear, QString());   // the left pane loses its day
    QWidget* focused = QApplication::focusWidget();
    f.dialog->routeCommand(C::Calculate);
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, QStringLiteral("Please select day from 'Start With' calendar"));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(f.gridSelection(1), 21);
}

void TstCalculation::outOfRangeLeavesBothPanes_data()
{
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<C>("direction");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("R6") << QList<int>{1752, 9, 14} << C::Minus << "1"
                        << "Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date of:\n\nSept. 14, 1752";
    QTest::newRow("R7") << QList<int>{2000, 1, 1} << C::Plus << "999999"
                        << "Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999";
}

void TstCalculation::outOfRangeLeavesBothPanes()
{
    QFETCH(QList<int>, start);
    QFETCH(C, direction);
    QFETCH(QString, count);
    QFETCH(QString, message);
    DialogFixture f({21, 12, 1999});
    f.goTo(0, start[0], start[1], start[2]);
    f.goTo(1, 2001, 6, 15);
    setUpCalculation(f, C::StartWithLeft, direction, count);
    f.click(C::Calculate);
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, message);
    QCOMPARE(f.boxes[0].type & MB_ICONMASK, MB_ICONHAND);
    QCOMPARE(f.text(C::RightTitle), QStringLiteral("June, 2001"));
    QCOMPARE(f.gridSelection(1), 15);
    QCOMPARE(f.gridSelection(0), start[2]);
    QCOMPARE(f.text(C::DaysBetween), QString::number(std::abs(dayNumber(2001, 6, 15) - dayNumber(start[0], start[1], start[2]))));
    QVERIFY(f.control(C::DayCount)->hasFocus());
    QCOMPARE(f.edit(C::DayCount)->selectedText(), count);
}

// Random starts and counts both ways, against std::chrono.
void TstCalculation::agreesWithTheStandardCalendar()
{
    using namespace std::chrono;
    DialogFixture f({21, 12, 1999});
    f.click(C::StartWithLeft);
    std::mt19937 random(1752);
    const long first = dayNumber(1752, 9, 14), last = dayNumber(3999, 12, 31);
    for (int i = 0; i < 2000; ++i) {
        const long startDay = std::uniform_int_distribution<long>(first, last)(random);
        const year_month_day s{sys_days{days{startDay}}};
        const bool plus = random() % 2;
        const long count = std::uniform_int_distribution<long>(0, i % 10 == 0 ? 999999 : 4000)(random);
        // Put the left pane on the start date through its lists and edits;
        // December first, which every year has.
        f.choose(C::LeftMonthList, 11);
        f.replaceText(C::LeftYear, QString::number(int(s.year())));
        f.choose(C::LeftMonthList, int(unsigned(s.month())) - 1);
        f.choose(C::LeftDayList, int(unsigned(s.day())) - 1);
        f.click(plus ? C::Plus : C::Minus);
        f.replaceText(C::DayCount, QString::number(count));
        f.boxes.clear();
        f.click(C::Calculate);
        const long resultDay = plus ? startDay + count : startDay - count;
        if (resultDay < first || resultDay > last) {
            QCOMPARE(f.boxes.size(), 1u);
            continue;
        }
        QVERIFY(f.boxes.empty());
        const year_month_day r{sys_days{days{resultDay}}};
        const int y = int(r.year()), m = int(unsigned(r.month())), d = int(unsigned(r.day()));
        QCOMPARE(f.text(C::RightTitle), QStringLiteral("%1, %2").arg(monthNames[m - 1]).arg(y));
        QCOMPARE(f.text(C::RightDayList), QString::number(d));
        QCOMPARE(f.text(C::RightDayOfYear), QString::asprintf("%03ld", resultDay - dayNumber(y, 1, 1) + 1));
        QCOMPARE(f.text(C::DaysBetween), QString::number(count));
    }
}

QTEST_MAIN(TstCalculation)
#include "tst_calculation.moc"
