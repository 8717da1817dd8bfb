// Moving a pane: buttons, lists, spin arrows, typed year and day of year.
#include "../support/DialogFixture.h"
#include "../support/ModalBoxCloser.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <random>

namespace {
const QString earliest = QStringLiteral("Earliest Gregorian date is Sept. 14, 1752");
// Moves past the end and a typed 4000 share this text; the rows tell them apart by icon, excl for
// a move and stop for a typed year.
const QString maximum = QStringLiteral("Maximum date of Dec. 31, 3999 exceeded");

// Plays one user action on a pane, written as "verb" or "verb:argument". "month", "day" and "year"
// read parts[1] unchecked, so they need an argument; "doy" may come without one. An unknown verb
// marks the test failed, but QFAIL returns only from this helper and the caller runs on.
void act(DialogFixture& f, int pane, const QString& action)
{
    const QStringList parts = action.split(':');
    const QString verb = parts[0];
    if (verb == "prev") f.click(paneControls[pane].prevMonth);
    else if (verb == "next") f.click(paneControls[pane].nextMonth);
    else if (verb == "today") f.click(paneControls[pane].today);
    else if (verb == "spinUp" || verb == "spinDown") {
        QWidget* spin = f.control(paneControls[pane].yearSpin);
        // Two pixels from the top edge hits the up arrow, two from the bottom edge the down arrow.
        const QPoint at(spin->width() / 2, verb == "spinUp" ? 2 : spin->height() - 2);
        QTest::mousePress(spin, Qt::LeftButton, {}, at);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, at);
    } else if (verb == "month") f.choose(paneControls[pane].monthList, parts[1].toInt() - 1);
    else if (verb == "day") f.choose(paneControls[pane].dayList, parts[1].toInt() - 1);
    else if (verb == "year") f.replaceText(paneControls[pane].year, parts[1]);
    else if (verb == "doy") {
        // The whole text at once, as pasting puts it in.
        QLineEdit* edit = f.edit(paneControls[pane].dayOfYear);
        // The selection must come first: insert() replaces it and del() removes it, so without it
        // the new digits would join the old ones.
        edit->setFocus();
        edit->selectAll();
        // "doy" alone has one part and takes the del() branch. "doy:" splits into two with an
        // empty second part, and inserting that also just deletes the selection.
        if (parts.size() > 1)
            edit->insert(parts[1]);
        else
            edit->del();
    }
    else QFAIL(qPrintable("unknown action " + action));
}
}

// Each test builds its own DialogFixture, so none depends on what another left behind. steps()
// runs once for every row of steps_data().
class TstNavigation : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void refusedYearIsSelected();
    void heldNextMonthStopsAtTheLimit();
    void typingSequences();
    void letterTypedIntoAnEdit();
    void pastedTextIntoDayOfYear();
    void randomRunKeepsThePanesConsistent();
};

void TstNavigation::steps_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<QList<int>>("start");   // year, month, day (0: keep 21 December 1999's day)
    QTest::addColumn<QString>("action");
    // -1 stands for a pane that shows the month with no day selected.
    QTest::addColumn<QList<int>>("expected");   // year, month, selected day or -1
    QTest::addColumn<QString>("message");
    // Read only when the row has a message, so rows without one carry 0.
    QTest::addColumn<int>("icon");
    const int excl = int(MB_ICONEXCLAMATION), stop = int(MB_ICONHAND);
    using L = QList<int>;
    // The rules of the moves are tst_panemodel's table, run on the model
    // alone. These rows are their wiring: each control once on a move and
    // once refused at the range's ends (the box the refusal shows), the two
    // rows on different panes.
    QTest::newRow("<<") << 0 << L{2001, 3, 15} << "prev" << L{2001, 2, 15} << "" << 0;
    QTest::newRow("<< from September 1752 stays") << 1 << L{1752, 9, 20} << "prev" << L{1752, 9, 20} << earliest << excl;
    // The day is dropped, not clamped: February 2001 has no 31st, so nothing is selected, rather
    // than the 28th.
    QTest::newRow(">>: no day in February") << 0 << L{2001, 1, 31} << "next" << L{2001, 2, -1} << "" << 0;
    QTest::newRow(">> from December 3999 stays") << 1 << L{3999, 12, 31} << "next" << L{3999, 12, 31} << maximum << excl;
    QTest::newRow("Today") << 0 << L{2001, 3, 15} << "today" << L{1999, 12, 21} << "" << 0;
    QTest::newRow("Today on the right") << 1 << L{3999, 12, 31} << "today" << L{1999, 12, 21} << "" << 0;
    // The year's arrows move and are refused in one step.
    QTest::newRow("spin up in 3999: December 3999") << 0 << L{3999, 5, 10} << "spinUp" << L{3999, 12, 10} << maximum << excl;
    // One year back would be March 1752, before the range. The pane still moves, to September
    // 1752, keeps day 15 and shows the box.
    QTest::newRow("spin down on March 1753") << 1 << L{1753, 3, 15} << "spinDown" << L{1752, 9, 15} << earliest << excl;
    QTest::newRow("month list") << 1 << L{2001, 5, 30} << "month:7" << L{2001, 7, 30} << "" << 0;
    QTest::newRow("Mar in the month list of 1752") << 0 << L{1752, 10, 20} << "month:3" << L{1752, 9, 20} << earliest << excl;
    QTest::newRow("day list") << 1 << L{2001, 5, 30} << "day:2" << L{2001, 5, 2} << "" << 0;
    // The 5th lies before the 14th, the first day of the range, so the selection lands on the
    // 14th.
    QTest::newRow("5 in the day list of September 1752") << 0 << L{1752, 9, 20} << "day:5" << L{1752, 9, 14} << earliest << excl;
    // A typed year: each refusal has its own words.
    QTest::newRow("typed 2001") << 0 << L{2000, 3, 10} << "year:2001" << L{2001, 3, 10} << "" << 0;
    // Unlike the arrows and lists, a refused typed year leaves the pane where it was: still 10
    // March 2000.
    QTest::newRow("typed 1700") << 1 << L{2000, 3, 10} << "year:1700" << L{2000, 3, 10}
                                << "Invalid year - Earliest Gregorian date is Sept. 14, 1752" << stop;
    QTest::newRow("typed 4000") << 0 << L{2000, 3, 10} << "year:4000" << L{2000, 3, 10} << maximum << stop;
    // 1752 is in range as a year, but March 1752 is not, so the words differ from those for 1700.
    QTest::newRow("typed 1752 in March") << 1 << L{2000, 3, 10} << "year:1752" << L{2000, 3, 10}
                                         << "Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752" << stop;
    // The typed day of the year is the dialog's own reading: its rows are here only.
    QTest::newRow("366 in 2001") << 0 << L{2001, 5, 5} << "doy:366" << L{2001, 5, 5}
                                 << "Invalid julian day - value must be between 001 & 365" << stop;
    QTest::newRow("366 in 2000") << 0 << L{2000, 5, 5} << "doy:366" << L{2000, 12, 31} << "" << 0;
    // 31 days of January and 29 of February make 60 in a leap year; in 2001 and 1900 February ends
    // at 59, so 60 is 1 March. 1900 is no leap year, being divisible by 100 but not by 400.
    QTest::newRow("60 in 2000") << 0 << L{2000, 5, 5} << "doy:60" << L{2000, 2, 29} << "" << 0;
    QTest::newRow("60 in 2001") << 0 << L{2001, 5, 5} << "doy:60" << L{2001, 3, 1} << "" << 0;
    QTest::newRow("60 in 1900") << 0 << L{1900, 5, 5} << "doy:60" << L{1900, 3, 1} << "" << 0;
    QTest::newRow("365 in 1900") << 0 << L{1900, 5, 5} << "doy:365" << L{1900, 12, 31} << "" << 0;
    QTest::newRow("100 in 1752") << 0 << L{1752, 10, 5} << "doy:100" << L{1752, 9, 14} << earliest << excl;
    // The count runs as if September 1752 had all its 30 days: 274 days to its end in a leap year,
    // and 300 - 274 = 26 October.
    QTest::newRow("300 in 1752") << 0 << L{1752, 10, 5} << "doy:300" << L{1752, 10, 26} << "" << 0;
    QTest::newRow("emptied") << 0 << L{2001, 5, 5} << "doy" << L{2001, 5, -1} << "" << 0;
    // One or two zeros clear the selection quietly, as an emptied edit does; three zeros clear it
    // too, but with a box.
    QTest::newRow("0") << 0 << L{2001, 5, 5} << "doy:0" << L{2001, 5, -1} << "" << 0;
    QTest::newRow("00") << 1 << L{2001, 5, 5} << "doy:00" << L{2001, 5, -1} << "" << 0;
    QTest::newRow("000 in a leap year") << 0 << L{2000, 5, 5} << "doy:000" << L{2000, 5, -1}
                                        << "Invalid julian day - value must be between 001 & 366" << stop;
}

// Puts the pane at the row's start, plays the action, then checks the box, the pane and finally
// that the other pane did not move.
void TstNavigation::steps()
{
    QFETCH(int, pane);
    QFETCH(QList<int>, start);
    QFETCH(QString, action);
    QFETCH(QList<int>, expected);
    QFETCH(QString, message);
    QFETCH(int, icon);
    DialogFixture f({21, 12, 1999});
    f.goTo(pane, start[0], start[1], start[2]);
    act(f, pane, action);
    // Anything the action left queued runs before the boxes are counted.
    QCoreApplication::processEvents();
    if (message.isEmpty()) {
        // The message argument may be evaluated even when the check passes, so boxes[0] is read
        // only if there is one.
        QVERIFY2(f.boxes.empty(), f.boxes.empty() ? "" : qPrintable(f.boxes[0].text));
    } else {
        QCOMPARE(f.boxes.size(), 1u);
        QCOMPARE(f.boxes[0].text, message);
        QCOMPARE(f.boxes[0].caption, QStringLiteral("Error"));
        // The type can hold more than the icon, so the mask picks out the icon's bits.
        QCOMPARE(int(f.boxes[0].type & MB_ICONMASK), icon);
        QCOMPARE(f.boxes[0].owner, f.dialog.get());
    }
    // A refused year leaves its text in the edit; the rest of the pane is checked as shown.
    if (action.startsWith("year:") && !message.isEmpty())
        f.replaceText(paneControls[pane].year, QString::number(expected[0]));
    const QString typed = action.section(':', 1);
    // The edit keeps the digits as typed, "60" in the row "60 in 2000". "doy:100" is the
    // exception, since the pane goes to 14 September instead of the typed day.
    const bool keepsTyped = action.startsWith("doy") && action != "doy:100";
    f.checkPane(pane, expected[0], expected[1], expected[2], keepsTyped ? &typed : nullptr);
    // 21 is the day the fixture opened on, so the other pane's selection has not changed.
    QCOMPARE(f.gridSelection(1 - pane), 21);
}

void TstNavigation::refusedYearIsSelected()
{
    DialogFixture f({21, 12, 1999});
    f.replaceText(C::LeftYear, QStringLiteral("1700"));
    QCOMPARE(f.text(C::LeftYear), QStringLiteral("1700"));
    // Polled, since the selection may be made after replaceText() has returned.
    QTRY_COMPARE(f.edit(C::LeftYear)->selectedText(), QStringLiteral("1700"));
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 1999"));
    // So the next year typed replaces it.
    QTest::keyClicks(f.edit(C::LeftYear), QStringLiteral("2004"));
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 2004"));
}

void TstNavigation::heldNextMonthStopsAtTheLimit()
{
    DialogFixture f({21, 12, 1999});
    // Three steps from the limit: October, November and December 3999 are reached while the button
    // is held, and the next repeat is refused.
    f.goTo(1, 3999, 9, 1);
    setMessageBoxHandler({});   // the real modal box, closed from a timer
    ModalBoxCloser closer(150);
    // A reference, not a copy, so the checks below see what the closer has added since.
    const QStringList& shown = closer.shown;
    QWidget* next = f.control(C::RightNextMonth);
    QTest::mousePress(next, Qt::LeftButton, {}, next->rect().center());
    QTest::qWait(1800);
    QTest::mouseRelease(next, Qt::LeftButton, {}, next->rect().center());
    QTest::qWait(200);
    QCOMPARE(shown, QStringList{maximum});
    QCOMPARE(f.text(C::RightTitle), QStringLiteral("December, 3999"));
    auto* repeat = static_cast<QPushButton*>(next);
    // The box opened while the button was held; a button still down afterwards could go on
    // repeating.
    QVERIFY(!repeat->isDown());
    // Idle: nothing more comes.
    QTest::qWait(400);
    QCOMPARE(shown.size(), 1);
}

// The year edit acts only once four digits stand in it, the day-of-year edit on every digit.
void TstNavigation::typingSequences()
{
    DialogFixture f({21, 12, 1999});
    QLineEdit* year = f.edit(C::LeftYear);
    year->setFocus();
    year->selectAll();
    for (const QString typed : {"2", "20", "200"}) {
        QTest::keyClick(year, typed.back().toLatin1());
        QCOMPARE(year->text(), typed);
        QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 1999"));
    }
    QTest::keyClick(year, '1');
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 2001"));
    // 334 days to the end of November and 21 more: the day was kept across the change of year.
    QCOMPARE(f.text(C::LeftDayOfYear), QStringLiteral("355"));

    QLineEdit* doy = f.edit(C::LeftDayOfYear);
    doy->setFocus();
    doy->selectAll();
    // Each key extends the number: 1, 12, then 123, which is 3 May because January to April 2001
    // have 120 days.
    const struct { char key; const char* title; int day; } steps[] = {
        {'1', "January, 2001", 1}, {'2', "January, 2001", 12}, {'3', "May, 2001", 3}};
    for (const auto& step : steps) {
        QTest::keyClick(doy, step.key);
        QCOMPARE(f.text(C::LeftTitle), QString::fromUtf8(step.title));
        QCOMPARE(f.gridSelection(0), step.day);
    }
    QCOMPARE(doy->text(), QStringLiteral("123"));   // never reformatted while typed
    QVERIFY(f.boxes.empty());
}

void TstNavigation::letterTypedIntoAnEdit()
{
    DialogFixture f({21, 12, 1999});
    QLineEdit* year = f.edit(C::LeftYear);
    year->setFocus();
    year->setText(QStringLiteral("199"));
    // Drops whatever setText() itself may have raised, so the count below is for the key alone.
    f.boxes.clear();
    QTest::keyClick(year, 'x');
    // "199x" reads as 199: refused, then the filter puts "199" back.
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, QStringLiteral("Invalid year - Earliest Gregorian date is Sept. 14, 1752"));
    QCOMPARE(year->text(), QStringLiteral("199"));
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 1999"));

    QLineEdit* doy = f.edit(C::LeftDayOfYear);
    doy->setFocus();
    doy->setText(QStringLiteral("35"));   // 4 February
    f.boxes.clear();
    QTest::keyClick(doy, 'q');
    // Here a letter gives a beep and no box, the reverse of the year edit above.
    QCOMPARE(f.beeps, 1);
    QVERIFY(f.boxes.empty());
    QCOMPARE(doy->text(), QStringLiteral("35"));
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("February, 1999"));
    QCOMPARE(f.gridSelection(0), 4);
}

void TstNavigation::pastedTextIntoDayOfYear()
{
    DialogFixture f({21, 12, 1999});
    QLineEdit* doy = f.edit(C::LeftDayOfYear);
    doy->setFocus();
    doy->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    doy->paste();
    // Pasted text stays as it is, unlike a typed letter; the box comes only when Tab tries to
    // leave, and the focus returns.
    QCOMPARE(doy->text(), QStringLiteral("12a"));
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.gridSelection(0), 21);   // nothing else changed
    QTest::keyClick(doy, Qt::Key_Tab);
    QTRY_COMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, QStringLiteral("Invalid character in input"));
    QTRY_VERIFY(doy->hasFocus());
}

// Thousands of random steps on both panes; after each the panes agree with
// themselves and the readout with the two selected dates.
void TstNavigation::randomRunKeepsThePanesConsistent()
{
    DialogFixture f({21, 12, 1999});
    // A fixed seed repeats the same run with one standard library; the distribution's mapping may
    // differ between libraries.
    std::mt19937 random(20261222);
    // A refused day of the year stays in its edit until the pane writes it again.
    bool stale[2] = {false, false};
    // Both ends are included.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int step = 0; step < 3000; ++step) {
        const int pane = pick(0, 1);
        const QString before[2] = {f.text(C::LeftDayOfYear), f.text(C::RightDayOfYear)};
        const int kind = pick(0, 9);
        switch (kind) {
        case 0: act(f, pane, "prev"); break;
        case 1: act(f, pane, "next"); break;
        case 2: act(f, pane, "today"); break;
        case 3: act(f, pane, QStringLiteral("month:%1").arg(pick(1, 12))); break;
        // The count is read at each step, as the list's length depends on the month shown.
        case 4: act(f, pane, QStringLiteral("day:%1").arg(pick(1, f.list(paneControls[pane].dayList)->count()))); break;
        case 5: act(f, pane, pick(0, 1) ? "spinUp" : "spinDown"); break;
        // Three times in four a year around both limits, 1740 to 4010, otherwise one of up to
        // three digits.
        case 6: act(f, pane, QStringLiteral("year:%1").arg(pick(0, 3) ? pick(1740, 4010) : pick(1, 999))); break;
        case 7: act(f, pane, QStringLiteral("doy:%1").arg(pick(0, 5) ? QString::number(pick(0, 370)) : QString())); break;
        case 8: {
            const TRect r = f.dialog->gridRectOf(pane);
            // Three pixels beyond the grid on each side, so some clicks miss it.
            f.clickAt({pick(r.left - 3, r.right + 3), pick(r.top - 3, r.bottom + 3)});
            break;
        }
        case 9: {
            // Far moves: to the limits and back.
            const int y = pick(0, 1) ? 1752 : 3999;
            // The month goes first: 1752 typed while the pane shows March would be refused, and
            // the limit never reached.
            act(f, pane, QStringLiteral("month:%1").arg(y == 1752 ? 9 : 12));
            act(f, pane, QStringLiteral("year:%1").arg(y));
            break;
        }
        }
        for (int p : {0, 1}) {
            // This reads the step's boxes, so it must run before they are cleared below.
            if (p == pane && kind == 7 && !f.boxes.empty())
                stale[p] = true;
            else if (f.text(paneControls[p].dayOfYear) != before[p])
                stale[p] = false;
        }
        f.boxes.clear();
        std::optional<long> selected[2];
        for (int p : {0, 1}) {
            f.checkPaneShowsItsState(p, selected[p]);
            // A check that fails in the helper returns only from the helper; asking here stops the
            // run and names the step.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("step %1, pane %2").arg(step).arg(p)));
            // Without a selected day, or with refused text still in the edit, there is no number
            // to compare.
            if (selected[p] && !stale[p]) {
                const CivilDate shown = f.dialog->monthStartOf(p).civil();
                const int listDay = f.list(paneControls[p].dayList)->currentIndex() + 1;
                // toInt() drops the leading zeros, so "063" compares as 63.
                QCOMPARE(f.text(paneControls[p].dayOfYear).toInt(), dayOfYear(shown.year, shown.month, listDay));
            }
        }
        f.checkDaysBetween(selected[0], selected[1]);
    }
}

// Supplies main() with the application object; the moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
