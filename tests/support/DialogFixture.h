#pragma once
// A real main dialog on the offscreen platform, built on a fixed today, with
// every message box recorded and answered at once.

#include "core/DateForms.h"
#include "date/TodaySource.h"
#include "dialog/PenvoryDlg.h"
#include "platform/MessageBox.h"
#include "resources/ControlIds.h"
#include "resources/Templates.h"
#include "ReferenceCalendar.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The main dialog's controls, as the tests name them.
using C = PenvoryControl;

struct DialogFixture {
    std::unique_ptr<PenvoryDlg> dialog;
    std::vector<MessageBoxRequest> boxes;
    int beeps = 0;
    const CivilDate today;
    bool startedOn = false;   // whether startOn named a day the window can show

    // startOn: the day the left calendar starts on instead of today (YYYY-MM-DD), if any;
    // waitForHolidays: begin once the holiday files have been read.
    explicit DialogFixture(CivilDate today, bool show = true, std::string_view startOn = {}, bool waitForHolidays = true)
        : today(today)
    {
        insertFaceStandIns();   // as the program does first
        setFixedToday(today);
        setMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
        });
        setBeepHandler([this] { ++beeps; });
        dialog = std::make_unique<PenvoryDlg>(nullptr);
        // Read as the window's program reads `show DATE`.
        if (const Result<TDate> date = readDate(startOn); !startOn.empty() && date) {
            dialog->startOn(*date);
            startedOn = true;
        }
        dialog->create();
        // The holiday files are read on a worker: most tests begin once it has answered.
        if (waitForHolidays && !QTest::qWaitFor([this] { return !dialog->readingHolidays(); }, 10000))
            qWarning("the holiday files were not read within 10 s");
        if (show) {
            dialog->widget()->show();
            (void)QTest::qWaitForWindowExposed(dialog->widget());
        }
    }
    ~DialogFixture()
    {
        dialog.reset();
        setMessageBoxHandler({});
        setBeepHandler({});
        setFixedToday(std::nullopt);
    }

    QWidget* control(ControlId id) const { return dialog->controlWidget(id); }
    QString text(ControlId id) const
    {
        QWidget* w = control(id);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
        if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentIndex() < 0 ? QString() : box->currentText();
        return {};
    }
    QComboBox* list(ControlId id) const { return qobject_cast<QComboBox*>(control(id)); }
    QLineEdit* edit(ControlId id) const { return qobject_cast<QLineEdit*>(control(id)); }
    bool checked(ControlId id) const { return qobject_cast<QAbstractButton*>(control(id))->isChecked(); }

    void click(ControlId id) { QTest::mouseClick(control(id), Qt::LeftButton); }
    // A click as the window system delivers it: to the control under the point.
    void clickAt(TPoint p)
    {
        QWidget* window = dialog->widget();
        QWidget* under = window->childAt(QPoint(p.x, p.y));
        QWidget* target = under ? under : window;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, QPoint(p.x, p.y)));
    }
    // Clicks the cell of the pane's grid that shows the day.
    void clickDay(int pane, int day)
    {
        for (const DayCell& cell : dialog->calendarOf(pane).cells())
            if (cell.day == day) {
                clickAt({cell.left + 7, cell.top + 7});
                return;
            }
        QFAIL("no such day in the grid");
    }
    // The user chooses an entry of a list with one key press: from its
    // neighbour, put there without a report, Down or Up reaches it.
    void choose(ControlId listId, int index)
    {
        QComboBox* box = list(listId);
        box->setFocus();
        const bool fromAbove = index > 0;
        {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(fromAbove ? index - 1 : index + 1);
        }
        QTest::keyClick(box, fromAbove ? Qt::Key_Down : Qt::Key_Up);
    }
    void type(ControlId editId, const QString& keys)
    {
        QLineEdit* e = edit(editId);
        e->setFocus();
        QTest::keyClicks(e, keys);
    }
    void replaceText(ControlId editId, const QString& keys)
    {
        QLineEdit* e = edit(editId);
        e->setFocus();
        e->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, keys);
    }
    // The grid's selected day, or -1.
    int gridSelection(int pane) const
    {
        int selected = -1;
        for (const DayCell& cell : dialog->calendarOf(pane).cells())
            if (cell.isSelected)
                selected = cell.day;
        return selected;
    }
    int gridToday(int pane) const
    {
        for (const DayCell& cell : dialog->calendarOf(pane).cells())
            if (cell.isToday)
                return cell.day;
        return -1;
    }
    int firstEnabledDay(int pane) const
    {
        for (const DayCell& cell : dialog->calendarOf(pane).cells())
            if (cell.day > 0 && !cell.isDisabled)
                return cell.day;
        return -1;
    }

    // Puts a pane on a date as the user would: December (so that no typed
    // year is refused for its month), the typed year, the month, a click on
    // the day (day 0: no click).
    void goTo(int pane, int y, int m, int d)
    {
        choose(paneControls[pane].monthList, 11);
        replaceText(paneControls[pane].year, QString::number(y));
        choose(paneControls[pane].monthList, m - 1);
        if (d > 0)
            clickDay(pane, d);
        QVERIFY2(boxes.empty(), "setting up raised a message");
    }

    // Checks everything a pane shows against the month and the selected day
    // it should show (day -1: none), and the days between it and `other`, the
    // other pane's selected day (today unless given).
    void checkPane(int pane, int y, int m, int day, const QString* typedDayOfYear = nullptr,
                   std::optional<CivilDate> other = std::nullopt)
    {
        const PaneControls& ids = paneControls[pane];
        QCOMPARE(text(ids.title), QStringLiteral("%1, %2").arg(monthNames[m - 1]).arg(y));
        QCOMPARE(list(ids.monthList)->currentIndex(), m - 1);
        QCOMPARE(list(ids.dayList)->count(), monthLength(y, m));
        QCOMPARE(list(ids.dayList)->currentIndex(), day - 1 < 0 ? -1 : day - 1);
        QCOMPARE(text(ids.year), QString::number(y));
        if (typedDayOfYear)   // a typed day of the year stays as typed
            QCOMPARE(text(ids.dayOfYear), *typedDayOfYear);
        else
            QCOMPARE(text(ids.dayOfYear), day > 0 ? QString::asprintf("%03i", dayOfYear(y, m, day)) : QString());
        QCOMPARE(gridSelection(pane), day);
        QCOMPARE(gridToday(pane), (y == today.year && m == today.month) ? int(today.day) : -1);
        const CivilDate earliest = earliestDate.civil();
        QCOMPARE(firstEnabledDay(pane), (y == earliest.year && m == earliest.month) ? int(earliest.day) : 1);
        QCOMPARE(dialog->paneHasSelectedDay(pane), day > 0);
        const long otherDay = dayNumber(other.value_or(today));
        QCOMPARE(text(C::DaysBetween), day > 0 ? QString::number(std::abs(dayNumber(y, m, day) - otherDay)) : QString());
    }

    // What holds in any state of a pane: its month lies in the range, its
    // selected day is never before earliestDate, and its title, lists and grid
    // show its state (the edits may hold text the user typed). `selected` is
    // the selected day's reference day number, if it has one.
    void checkPaneShowsItsState(int pane, std::optional<long>& selected) const
    {
        selected.reset();
        const PaneState& state = dialog->stateOf(pane);
        const CivilDate shown = state.monthStart.civil(), earliest = earliestDate.civil(), latest = latestDate.civil();
        const int month = shown.year * 12 + shown.month;
        QVERIFY(month >= earliest.year * 12 + earliest.month && month <= latest.year * 12 + latest.month);
        const PaneView view = paneView(state, TDate(today.day, today.month, today.year));
        const PaneControls& ids = paneControls[pane];
        QCOMPARE(text(ids.title), QString::fromStdString(view.title));
        QCOMPARE(list(ids.monthList)->currentIndex(), view.monthIndex);
        QCOMPARE(list(ids.dayList)->count(), view.dayCount);
        QCOMPARE(list(ids.dayList)->currentIndex(), view.dayIndex);
        QVERIFY(dialog->calendarOf(pane).marks() == view.cells);
        if (state.selectedDay) {
            selected = dayNumber(shown.year, shown.month, *state.selectedDay);
            QVERIFY(*selected >= dayNumber(earliest));
        }
    }

    // The days-between readout: the distance of the two selected days, or
    // empty while a pane has none.
    void checkDaysBetween(std::optional<long> left, std::optional<long> right) const
    {
        QCOMPARE(text(C::DaysBetween), left && right ? QString::number(std::abs(*left - *right)) : QString());
    }
};
