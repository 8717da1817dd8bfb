#pragma once
// The main dialog: two month calendars side by side, each with its own
// navigation and readouts, and between them the calculator.

#include "calendar/MonthGrid.h"
#include "calendar/PaneModel.h"
#include "calendar/PaneMoves.h"
#include "date/TDate.h"
#include "core/Calculation.h"
#include "core/DateArithmetic.h"
#include "core/HolidayFile.h"
#include "core/HolidaySource.h"
#include "dialog/RefusalBox.h"
#include "platform/AccessibleTable.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "system/FileWatch.h"
#include "resources/ControlIds.h"
#include "dialog/RepeatButton.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// How a pane shows its next state.
struct ShowOptions {
    const TEdit* typedInto = nullptr;   // the edit whose typed text moved the pane: its text stays as typed
    bool announced = true;              // told to screen readers as it is shown
};

class PenvoryDlg : public TDialog {
public:
    explicit PenvoryDlg(TWindow* parent);
    ~PenvoryDlg() override;

    // Read-only views for the program's own tests and tools.
    const MonthGrid& calendarOf(int pane) const { return *panes[pane].grid; }
    TRect gridRectOf(int pane) const { return panes[pane].gridRect; }
    const PaneState& stateOf(int pane) const { return panes[pane].state; }
    bool paneHasSelectedDay(int pane) const { return panes[pane].state.selectedDay.has_value(); }
    TDate monthStartOf(int pane) const { return panes[pane].state.monthStart; }
    bool toggleStartWithIsOn() const { return toggleStartWith; }

    // The day the left calendar shows selected at start instead of today,
    // written YYYY-MM-DD (`tarvin show DATE`). False, and today kept, when
    // the text names no day of the range.
    bool startOn(std::string_view isoDate);

protected:
    void setupWindow() override;
    void evPaint(TDC& dc, const TRect& rect) override;
    void evLButtonDown(TPoint point) override;
    void evVScroll(int code, ControlId controlId) override;
    void evNavigationKey(ControlId area, NavigationKey key) override;
    void destroy(int result) override;

private:
    // A pane's grid, told to screen readers as a table of days.
    class GridTable : public AccessibleTableSource {
    public:
        GridTable(const PenvoryDlg& dialog, int pane) : dialog_(dialog), pane_(pane) {}
        QString tableName() const override;
        int rowCount() const override { return MonthGrid::rows; }
        int columnCount() const override { return MonthGrid::columns; }
        QString columnHeader(int column) const override;
        AccessibleCell cellAt(int row, int column) const override;
        TRect tableRect() const override { return dialog_.panes[pane_].gridRect; }
        ControlId focusArea() const override { return paneControls[pane_].grid; }

    private:
        const PenvoryDlg& dialog_;
        int pane_;
    };

    void setUpWeekdayHeadings();
    void buildResponseTable();
    // The one way a pane changes: it takes the state and writes every control
    // of the pane whose text or selection differs from the state's view, the
    // grid, and the days between.
    void show(int pane, const PaneState& next, ShowOptions options = {});
    // The move's refusal, if any, then its state shown.
    void apply(int pane, const PaneMove& move);
    void writeEdit(TEdit& edit, const std::string& text, const ShowOptions& options);
    TRect gridArea(const TRect& placeholder) const;
    // The refusal's box, then the focus as the rule says; `typedInto` is the
    // edit whose refused text is selected.
    void refuse(Refusal refusal, TEdit* typedInto = nullptr);
    // Tells a screen reader what the pane shows now: which calendar, its
    // selected day and the days between; `after` follows them.
    void announcePane(int pane, const QString& after = QString());
    static QString calendarName(int pane);   // "Left calendar"

    // Commands of the dialog itself.
    void onExit();
    void onToggleStartWith();
    void enableToggleStartWith(TCommandEnabler& enabler) { enabler.setCheck(toggleStartWith); }
    void onHelp();
    void onAbout();

    // Painting and clicks.
    void paint(TDC& dc, const TRect& rect);

    // Details for tooltips and screen readers (DateDetails.cpp).
    QString dayDetails(TDate date) const;
    static QString longDateText(TDate date);   // in the locale's form: "Tuesday, December 21, 1999"
    // The readout's text and its hint: the span told several ways.
    void showDaysBetween(const QString& text);
    void setUpGridToolTips();
    QString cellToolTipAt(TPoint point) const;   // the day's details, or empty off the days

    // The user's holiday files (HolidayMarks.cpp): read again when one changes,
    // their days off marked in the grids.
    void followHolidayFiles();
    void followTheClock();
    void showStatusLine();
    void holidaysRead();

    // Copy and paste (CopyPaste.cpp).
    void setUpCopyAndPaste();
    QString selectedDateText(int pane) const;   // ISO 8601, empty without a selected day
    int focusedPane() const;                    // -1: the focus is in neither pane
    void onCopyKey();
    void onPasteKey();
    std::optional<TDate> startDate;

    // Navigation.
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

    // The controls the dialog reads or changes, bound to the template by
    // identifier; the year's arrows report through evVScroll and the group
    // boxes only frame, so neither needs an object.
    using C = PenvoryControl;
    TStatic gridPlaceholder[2]{{*this, C::LeftGrid}, {*this, C::RightGrid}};
    TStatic monthTitle[2]{{*this, C::LeftTitle}, {*this, C::RightTitle}};
    std::unique_ptr<TStatic> weekdayHeading[2][7];   // above each grid's columns, left to right
    RepeatButton prevMonthButton[2]{{*this, C::LeftPrevMonth}, {*this, C::RightPrevMonth}};
    RepeatButton nextMonthButton[2]{{*this, C::LeftNextMonth}, {*this, C::RightNextMonth}};
    TComboBox monthList[2]{{*this, C::LeftMonthList}, {*this, C::RightMonthList}};
    TComboBox dayList[2]{{*this, C::LeftDayList}, {*this, C::RightDayList}};
    // Each edit's text length counts the terminator.
    TEdit yearEdit[2]{{*this, C::LeftYear, yearDigits + 1, EditFilter::typedDigits},
                      {*this, C::RightYear, yearDigits + 1, EditFilter::typedDigits}};
    TEdit dayOfYearEdit[2]{{*this, C::LeftDayOfYear, dayOfYearDigits + 1, EditFilter::typedDigits},
                           {*this, C::RightDayOfYear, dayOfYearDigits + 1, EditFilter::typedDigits}};
    TStatic daysBetweenText{*this, C::DaysBetween};
    TStatic statusText{*this, C::TodayText};
    TRadioButton startWithButton[2]{{*this, C::StartWithLeft}, {*this, C::StartWithRight}};
    TRadioButton plusButton{*this, C::Plus};
    TRadioButton minusButton{*this, C::Minus};
    TEdit daysEdit{*this, C::DayCount, dayCountDigits + 1, EditFilter::digitsOnly};
    TButton calculateButton{*this, C::Calculate};

    // The clock's date, or the range's nearer end when the clock lies
    // outside it; then no day is marked as today.
    TDate today = TDate::today();
    bool clockInRange = todayInRange().has_value();
    std::optional<TDate> todayMarked() const { return clockInRange ? std::optional(today) : std::nullopt; }
    const CalendarLocale calendarLocale;   // the week and words the panes are shown in
    // One calendar: the state it shows, the view of it last shown, and its
    // grid and where that lies.
    struct Pane {
        PaneState state;
        PaneView view;
        TRect gridRect;
        std::unique_ptr<MonthGrid> grid;
    };
    Pane panes[2];

    GridTable gridTables[2]{{*this, 0}, {*this, 1}};
    HolidaySource holidays{defaultHolidayPath()};
    FileWatch holidayWatch{[this] { followHolidayFiles(); }};
    // Midnight, a resume from suspend, a new time zone: looked for every
    // two seconds, so that today moves within a few.
    QTimer clockWatch;
    bool holidaysLoading = false;
    // Held by the work that reads large holiday files, so that its end finds no dialog once it is gone.
    std::shared_ptr<PenvoryDlg*> self = std::make_shared<PenvoryDlg*>(this);

    bool updatingEdits = true;   // the dialog writes year and day-of-year texts itself
    bool toggleStartWith = false;
};

// Empties the list, then fills it with "1" .. count.
void fillDayList(TComboBox& list, int count);
void fillMonthList(TComboBox& list);
