#pragma once
// The main dialog: two month calendars side by side, each with its own
// navigation and readouts, and between them the calculator. The window is a
// value of model/Window.h: each event of a control is one move of it
// (PenvoryDlg.cpp), and present() writes what the move changed
// (PresentMove.cpp).

#include "calendar/MonthGrid.h"
#include "model/Window.h"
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

class PenvoryDlg : public TDialog {
public:
    // Each typed digit moves the pane; what it shows is told to screen
    // readers once, when typing pauses this long, or not at all when a
    // refusal's box says why.
    static constexpr int typingPauseMs = 700;

    explicit PenvoryDlg(TWindow* parent);
    ~PenvoryDlg() override;

    // Read-only views for the program's own tests and tools.
    const MonthGrid& calendarOf(int pane) const { return *panes[pane].grid; }
    TRect gridRectOf(int pane) const { return panes[pane].gridRect; }
    const PaneState& stateOf(int pane) const { return model.panes[pane]; }
    bool paneHasSelectedDay(int pane) const { return model.panes[pane].selectedDay.has_value(); }
    TDate monthStartOf(int pane) const { return model.panes[pane].monthStart; }
    bool toggleStartWithIsOn() const { return model.calculator.toggleStartWith; }
    bool readingHolidays() const { return holidaysLoading; }   // the worker has not yet answered

    // The day the left calendar shows selected at start instead of today
    // (`tarvin show DATE`, read by the window's program).
    void startOn(TDate date);

    // The holidays counted with (Options > Holidays..., kept in the
    // settings): read at once, or at the start when the window is not yet made.
    void useHolidays(HolidayChoice choice);
    const HolidayChoice& holidayChoice() const { return holidays.choice(); }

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
    void nameCalendarsWhereTheyStand();
    // Each event of a control, bound to its move of the model.
    void buildResponseTable();
    void bindRadioButtons();
    TRect gridArea(const TRect& placeholder) const;

    // The one way the window changes (PresentMove.cpp): the move's refusal
    // told, its state taken, every control that differs from the state's
    // view written, the focus moved and the move told to screen readers, in
    // the order the move says.
    void present(const WindowMove& move);
    void writeView(const WindowMove& move);
    void writePane(int pane, const PaneView& view, const TEdit* typedInto);
    void writeEdit(TEdit& edit, const std::string& text, const TEdit* typedInto);
    void writeCalculator(const WindowView& view);
    void showStatusLine(const WindowView& view);
    TEdit* editOf(int pane, PaneEdit edit);
    // The refusal's box, then the focus as the rule says; `typedInto` is the
    // edit whose refused text is selected.
    void refuse(Refusal refusal, TEdit* typedInto = nullptr);
    void tell(const Announcement& announcement);
    // A typed entry's announcement waits for the pause (typingPauseMs); a
    // newer one takes its place, a refusal drops it.
    void tellWhenTypingPauses(const Announcement& announcement);
    QTimer typingPause;
    Announcement typedAnnouncement;

    // Commands of the dialog itself.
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

    // The user's holiday files (HolidayMarks.cpp): read on a worker at the
    // start and when the watch sees a change, their days off marked in the grids.
    void followHolidayFiles();
    void followTheClock();
    void holidaysRead();
    void onHolidays();   // Options > Holidays...

    // Copy and paste (CopyPaste.cpp).
    void setUpCopyAndPaste();
    QString selectedDateText(int pane) const;   // ISO 8601, empty without a selected day
    QString daysBetweenCopied() const;          // the readout's number in 0-9, empty without one
    int focusedPane() const;                    // -1: the focus is in neither pane
    void onCopyKey();
    void onPasteKey();
    std::optional<TDate> startDate;

    // The controls the dialog reads or changes, bound to the template by
    // identifier; the year's arrows report through evVScroll and the group
    // boxes only frame, so neither needs an object.
    using C = PenvoryControl;
    // One calendar: its controls, the view of it last shown, and its grid
    // and where that lies.
    struct Pane {
        Pane(ControlOwner& dialog, int pane);
        TStatic gridPlaceholder;
        TStatic monthTitle;
        std::unique_ptr<TStatic> weekdayHeading[7];   // above the grid's columns, left to right
        RepeatButton prevMonthButton;
        RepeatButton nextMonthButton;
        TComboBox monthList;
        TComboBox dayList;
        // Each edit's text length counts the terminator.
        TEdit yearEdit;
        TEdit dayOfYearEdit;
        TRadioButton startWithButton;
        PaneView view;
        TRect gridRect;
        std::unique_ptr<MonthGrid> grid;
    };
    Pane panes[2]{{*this, 0}, {*this, 1}};
    TStatic daysBetweenText{*this, C::DaysBetween};
    TStatic statusText{*this, C::TodayText};
    TRadioButton plusButton{*this, C::Plus};
    TRadioButton minusButton{*this, C::Minus};
    TEdit daysEdit{*this, C::DayCount, dayCountDigits + 1, EditFilter::digitsOnly};
    TButton calculateButton{*this, C::Calculate};

    // The window as a value: both calendars on today at first (the clock is
    // followed from then on: followTheClock).
    WindowState model = windowOn(TDate::today(), todayInRange().has_value());
    const CalendarLocale calendarLocale;   // the week, words and digits the panes are shown in

    GridTable gridTables[2]{{*this, 0}, {*this, 1}};
    HolidaySource holidays{defaultHolidayPath()};
    FileWatch holidayWatch{[this] { followHolidayFiles(); }};
    // Midnight, a resume from suspend, a new time zone: looked for every
    // two seconds, so that today moves within a few.
    QTimer clockWatch;
    bool holidaysLoading = false;
    bool holidaysAgain = false;   // a change seen while the files were read
    // Held by the work that reads large holiday files, so that its end finds no dialog once it is gone.
    std::shared_ptr<PenvoryDlg*> self = std::make_shared<PenvoryDlg*>(this);

    bool updatingEdits = true;   // the dialog writes year and day-of-year texts itself
};

