#pragma once
// The main dialog: two month calendars side by side, each with its own
// navigation and readouts, and between them the calculator.

#include "calendar/CalendarWindow.h"
#include "date/TDate.h"
#include "core/Calculation.h"
#include "core/HolidayFile.h"
#include "core/HolidaySource.h"
#include "dialog/RefusalBox.h"
#include "platform/AccessibleTable.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "resources/ControlIds.h"
#include "dialog/RepeatButton.h"

#include <QString>

#include <cstdint>
#include <memory>

class PenvoryDlg : public TDialog {
public:
    explicit PenvoryDlg(TWindow* parent);
    ~PenvoryDlg() override;

    // Read-only views for the program's own tests and tools.
    const CalendarWindow& calendarOf(int pane) const { return *calendar[pane]; }
    TRect gridRectOf(int pane) const { return gridRect[pane]; }
    bool paneHasSelectedDay(int pane) const { return daySelected[pane]; }
    TDate monthStartOf(int pane) const { return monthStart[pane]; }
    bool toggleStartWithIsOn() const { return toggleStartWith; }

protected:
    void setupWindow() override;
    void evPaint(TDC& dc, const TRect& rect) override;
    void evLButtonDown(TPoint point) override;
    void evVScroll(int code, ControlId controlId) override;
    void destroy(int result) override;

private:
    // A pane's grid, told to screen readers as a table of days.
    class GridTable : public AccessibleTableSource {
    public:
        GridTable(const PenvoryDlg& dialog, int pane) : dialog_(dialog), pane_(pane) {}
        QString tableName() const override;
        int rowCount() const override { return CalendarWindow::rows; }
        int columnCount() const override { return CalendarWindow::columns; }
        QString columnHeader(int column) const override;
        AccessibleCell cellAt(int row, int column) const override;
        TRect tableRect() const override { return dialog_.gridRect[pane_]; }

    private:
        const PenvoryDlg& dialog_;
        int pane_;
    };

    // How a pane's rebuild differs with the input that moved it.
    enum class Refresh { navigation, monthList, yearEdit, dayList, dayOfYear, today };

    void buildResponseTable();
    void setUpPane(int pane);
    void setMonthStart(int pane, TDate firstOfMonth);
    static constexpr int keepDayOfYear = 0;
    static constexpr int clearDayOfYear = -1;
    void writeEdits(int pane, bool year, int dayOfYear);
    void invalidateGrid(int pane) { invalidateRect(gridRect[pane]); }
    int firstValidDayOf(int pane) const;
    int todayDayOf(int pane) const;
    TDate selectedDate(int pane) const;
    QString titleFor(TDate firstOfMonth) const;
    // The refusal's box, then the focus as the rule says; `typedInto` is the
    // edit whose refused text is selected.
    void refuse(Refusal refusal, TEdit* typedInto = nullptr);
    // Tells a screen reader what the pane shows now: its month, its selected
    // day and the days between.
    void announcePane(int pane, const QString& lead = QString());

    // Commands of the dialog itself.
    void onExit();
    void onToggleStartWith() { toggleStartWith = !toggleStartWith; }
    void enableToggleStartWith(TCommandEnabler& enabler) { enabler.setCheck(toggleStartWith); }
    void onHelp();
    void onAbout();

    // Painting and clicks.
    void paint(TDC& dc, const TRect& rect);
    void selectDay(int pane, int day);
    void updateDaysBetween();

    // Details for tooltips and screen readers (DateDetails.cpp).
    static QString dayDetails(TDate date);
    // The readout's text and its hint: the span told several ways.
    void showDaysBetween(const QString& text);
    void setUpGridToolTips();
    QString cellToolTipAt(TPoint point) const;   // the day's details, or empty off the days

    // Copy and paste (CopyPaste.cpp).
    void setUpCopyAndPaste();
    QString selectedDateText(int pane) const;   // ISO 8601, empty without a selected day
    int focusedPane() const;                    // -1: the focus is in neither pane
    void onCopyKey();
    void onPasteKey();

    // Navigation.
    void refreshPane(int pane, Refresh use, int day = -1);
    void onPrevMonth(int pane);
    void onNextMonth(int pane);
    void onToday(int pane);
    void onMonthListChanged(int pane);
    void onDayListChanged(int pane);
    void onYearSpin(int pane, int code);

    // Typed entry.
    void onYearEditChanged(int pane);
    void onDayOfYearEditChanged(int pane);
    void deselectPaneDay(int pane);

    // Calculation.
    void onDayCountChanged();
    void onCalculate();
    void showCalculationResult(int pane, TDate result);

    // Controls, bound to the template by identifier.
    using C = PenvoryControl;
    TStatic gridPlaceholder[2]{{*this, C::LeftGrid}, {*this, C::RightGrid}};
    TStatic monthTitle[2]{{*this, C::LeftTitle}, {*this, C::RightTitle}};
    RepeatButton prevMonthButton[2]{{*this, C::LeftPrevMonth}, {*this, C::RightPrevMonth}};
    RepeatButton nextMonthButton[2]{{*this, C::LeftNextMonth}, {*this, C::RightNextMonth}};
    TComboBox monthList[2]{{*this, C::LeftMonthList}, {*this, C::RightMonthList}};
    TComboBox dayList[2]{{*this, C::LeftDayList}, {*this, C::RightDayList}};
    TEdit yearEdit[2]{{*this, C::LeftYear, 5, true}, {*this, C::RightYear, 5, true}};
    TScrollBar yearSpin[2]{{*this, C::LeftYearSpin}, {*this, C::RightYearSpin}};
    TEdit dayOfYearEdit[2]{{*this, C::LeftDayOfYear, 4, true}, {*this, C::RightDayOfYear, 4, true}};
    TStatic daysBetweenText{*this, C::DaysBetween};
    TStatic statusText{*this, C::TodayText};
    TGroupBox startWithGroup{*this, C::StartWithGroup};
    TRadioButton startWithButton[2]{{*this, C::StartWithLeft, &startWithGroup}, {*this, C::StartWithRight, &startWithGroup}};
    TGroupBox plusMinusGroup{*this, C::PlusMinusGroup};
    TRadioButton plusButton{*this, C::Plus, &plusMinusGroup};
    TRadioButton minusButton{*this, C::Minus, &plusMinusGroup};
    TEdit daysEdit{*this, C::DayCount, dayCountDigits + 1, true};   // with the terminator
    TButton calculateButton{*this, C::Calculate};

    // Dates.
    TDate today;
    TDate monthStart[2];
    // The month grids and where they lie.
    TRect gridRect[2];
    std::unique_ptr<CalendarWindow> calendar[2];
    int firstWeekday[2] = {0, 0};
    int monthLength[2] = {0, 0};
    QString titleText[2];
    bool daySelected[2] = {false, false};

    GridTable gridTables[2]{{*this, 0}, {*this, 1}};
    HolidaySource holidays{defaultHolidayPath()};

    bool updatingEdits = true;   // the dialog writes year and day-of-year texts itself
    bool toggleStartWith = false;
};

// Empties the list, then fills it with "1" .. count.
void fillDayList(TComboBox& list, int count);
void fillMonthList(TComboBox& list);
