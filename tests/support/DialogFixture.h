#pragma once
// A real main dialog on the offscreen platform, built on a fixed today, with
// every message box recorded and answered at once.

#include "date/TodaySource.h"
#include "dialog/PenvoryDlg.h"
#include "platform/MessageBox.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <vector>

// The main dialog's controls, as the tests name them.
using C = PenvoryControl;

struct DialogFixture {
    std::unique_ptr<PenvoryDlg> dialog;
    std::vector<MessageBoxRequest> boxes;
    int beeps = 0;

    explicit DialogFixture(CivilDate today, bool show = true)
    {
        setFixedToday(today);
        setMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
        setBeepHandler([this](unsigned) { ++beeps; });
        dialog = std::make_unique<PenvoryDlg>(nullptr);
        dialog->create();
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
    void clickAt(TPoint p) { QTest::mouseClick(dialog->widget(), Qt::LeftButton, {}, QPoint(p.x, p.y)); }
    // Clicks the cell of the pane's grid that shows the day.
    void clickDay(int pane, int day)
    {
        for (const Item& cell : dialog->calendarOf(pane).cells())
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
        for (const Item& cell : dialog->calendarOf(pane).cells())
            if (cell.isSelected)
                selected = cell.day;
        return selected;
    }
    int gridToday(int pane) const
    {
        for (const Item& cell : dialog->calendarOf(pane).cells())
            if (cell.isToday)
                return cell.day;
        return -1;
    }
    int firstEnabledDay(int pane) const
    {
        for (const Item& cell : dialog->calendarOf(pane).cells())
            if (cell.day > 0 && !cell.isDisabled)
                return cell.day;
        return -1;
    }
};
