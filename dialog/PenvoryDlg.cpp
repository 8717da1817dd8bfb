#include "dialog/PenvoryDlg.h"

#include "access/Accessibility.h"
#include "core/DateForms.h"
#include "access/Announcement.h"
#include "platform/Application.h"
#include "platform/PaintedAreaWidget.h"
#include "help/Help.h"
#include "platform/MessageBox.h"
#include "resources/Templates.h"
#include "dialog/AboutDialog.h"
#include "system/TimeLocale.h"
#include "core/Translate.h"

namespace {
CalendarLocale calendarLocaleOf(const TimeLocale& locale)
{
    CalendarLocale words{locale.firstWeekday(), {}, locale.titleSeparator().toStdString()};
    for (int month = 1; month <= 12; ++month)
        words.monthNames[month - 1] = locale.monthName(month).toStdString();
    return words;
}
}

void fillMonthList(TComboBox& list)
{
    const TimeLocale& locale = TimeLocale::user();
    QStringList shown, spoken;
    for (int month = 1; month <= 12; ++month) {
        shown << locale.monthAbbreviation(month);
        spoken << locale.monthName(month);
    }
    list.resetStrings(shown);
    list.setSpokenTexts(spoken);
}

void fillDayList(TComboBox& list, int count)
{
    static const QStringList allDays = [] {
        QStringList days;
        for (int day = 1; day <= 31; ++day)
            days.push_back(QString::number(day));
        return days;
    }();
    list.resetStrings(allDays.mid(0, count));
}

PenvoryDlg::PenvoryDlg(TWindow* parent)
    : TDialog(parent, ::dialogTemplate("penvory")), calendarLocale(calendarLocaleOf(TimeLocale::user()))
{
    installAccessibility();
    for (int pane : {0, 1})
        for (int column = 0; column < MonthGrid::columns; ++column)
            weekdayHeading[pane][column] = std::make_unique<TStatic>(*this, weekdayHeadingId(pane, column));
    // Both calendars start on today (the clock is followed from then on: followTheClock).
    panes[0].state = panes[1].state = paneOn(today);
    buildResponseTable();
    addAccessibleTable(gridTables[0]);
    addAccessibleTable(gridTables[1]);
    QObject::connect(&clockWatch, &QTimer::timeout, [this] { followTheClock(); });
    clockWatch.start(2000);
}

PenvoryDlg::~PenvoryDlg() { waitForBackgroundWork(); }

void PenvoryDlg::buildResponseTable()
{
    ResponseTable& r = responses;
    r.onCommand(IDCANCEL, [] {});
    r.onCommand(IDOK, [] {});
    r.onCommand(MenuCommand::Exit, [this] { onExit(); });
    r.onCommand(MenuCommand::ToggleStartWith, [this] { onToggleStartWith(); });
    r.onEnable(MenuCommand::ToggleStartWith, [this](TCommandEnabler& e) { enableToggleStartWith(e); });
    r.onCommand(MenuCommand::Help, [this] { onHelp(); });
    r.onCommand(MenuCommand::About, [this] { onAbout(); });
    for (int pane : {0, 1}) {
        const PaneControls& ids = paneControls[pane];
        r.onCommand(ids.prevMonth, [this, pane] { onPrevMonth(pane); });
        r.onCommand(ids.today, [this, pane] { onToday(pane); });
        r.onCommand(ids.nextMonth, [this, pane] { onNextMonth(pane); });
        r.on(Notification::SelChange, ids.monthList, [this, pane] { onMonthListChanged(pane); });
        r.on(Notification::SelChange, ids.dayList, [this, pane] { onDayListChanged(pane); });
        r.on(Notification::EditChange, ids.year, [this, pane] { onYearEditChanged(pane); });
        r.on(Notification::EditChange, ids.dayOfYear, [this, pane] { onDayOfYearEditChanged(pane); });
    }
    r.on(Notification::EditChange, C::DayCount, [this] { onDayCountChanged(); });
    r.onCommand(C::Calculate, [this] { onCalculate(); });
}

void PenvoryDlg::setupWindow()
{
    setUpWeekdayHeadings();
    followHolidayFiles();
    for (int pane : {0, 1}) {
        // The grid goes where its placeholder was, at the grid's own size;
        // the placeholder stays round it as the grid's keyboard stop.
        const TRect grid = gridArea(gridPlaceholder[pane].windowRect());
        panes[pane].gridRect = grid;
        constexpr int mark = PaintedAreaWidget::markWidth;
        gridPlaceholder[pane].moveWindow({grid.left - mark, grid.top - mark, grid.right + mark, grid.bottom + mark});
        fillMonthList(monthList[pane]);
        show(pane, panes[pane].state, {.announced = false});
    }
    showStatusLine();
    statusText.enableWindow(false);
    setDefaultId(IDOK);
    calculateButton.enableWindow(false);
    setUpGridToolTips();
    setUpCopyAndPaste();
    updatingEdits = false;
    if (startDate)
        show(0, paneOn(*startDate));
}

// The columns start on the locale's first day of the week.
void PenvoryDlg::setUpWeekdayHeadings()
{
    const TimeLocale& locale = TimeLocale::user();
    for (int pane : {0, 1})
        for (int column = 0; column < MonthGrid::columns; ++column) {
            const int weekday = locale.weekdayOfColumn(column);
            weekdayHeading[pane][column]->setText(locale.dayLetter(weekday), locale.dayName(weekday));
        }
}

// The grid's cells follow the dialog's units: seven columns across the
// placeholder, under the weekday headings, and six rows down to the grey
// line along its foot (15 by 15 pixels in the template's own units).
TRect PenvoryDlg::gridArea(const TRect& placeholder) const
{
    constexpr int lineUnits = 2;
    return MonthGrid::area(screenToClient(placeholder.topLeft()), placeholder.width() / MonthGrid::columns,
                           (placeholder.height() - units().y(lineUnits)) / MonthGrid::rows);
}

// Today's date, told as today; or, with the clock outside the range, the
// sentence that says so, which is no day and is told as it reads.
void PenvoryDlg::showStatusLine()
{
    if (clockInRange) {
        statusText.setWindowText(longDateText(today));
        return;
    }
    const QString outside = QString::fromUtf8(_("The system clock's date lies outside the range this program can show."));
    statusText.setText(outside, outside);
}

// Today moves with the clock; the panes keep what they show and select, and
// only their marks of today change.
void PenvoryDlg::followTheClock()
{
    const TDate now = TDate::today();
    const bool inRange = todayInRange().has_value();
    if (!widget() || (now == today && inRange == clockInRange))
        return;
    today = now;
    clockInRange = inRange;
    for (int pane : {0, 1})
        show(pane, panes[pane].state, {.announced = false});
    showStatusLine();
}

bool PenvoryDlg::startOn(std::string_view isoDate)
{
    const Result<TDate> date = readDate(isoDate);
    if (date)
        startDate = *date;
    return date.has_value();
}

void PenvoryDlg::show(int pane, const PaneState& next, ShowOptions options)
{
    followHolidayFiles();
    Pane& p = panes[pane];
    p.state = next;
    p.view = paneView(next, todayMarked(), calendarLocale);
    if (holidays.hasFile())
        markDaysOff(p.view.cells, next.monthStart, [this](TDate day) { return holidays.current().isHoliday(day); });
    const PaneView& view = p.view;
    if (!p.grid || p.grid->marks() != view.cells) {
        p.grid = std::make_unique<MonthGrid>(p.gridRect, view.cells);
        invalidateRect(p.gridRect);
        tellFocusedCell(gridPlaceholder[pane].widget());
    }
    if (const QString title = QString::fromStdString(view.title); monthTitle[pane].windowText() != title)
        monthTitle[pane].setWindowText(title);
    if (monthList[pane].selIndex() != view.monthIndex)
        monthList[pane].setSelIndex(view.monthIndex);
    if (dayList[pane].count() != view.dayCount)
        fillDayList(dayList[pane], view.dayCount);
    if (dayList[pane].selIndex() != view.dayIndex)
        dayList[pane].setSelIndex(view.dayIndex);
    writeEdit(yearEdit[pane], view.yearText, options);
    writeEdit(dayOfYearEdit[pane], view.dayOfYearText, options);
    showDaysBetween(QString::fromStdString(daysBetweenReadout(panes[0].state, panes[1].state)));
    if (options.announced)
        announcePane(pane);
}

// Writes an edit's text without the checks that typing it runs.
void PenvoryDlg::writeEdit(TEdit& edit, const std::string& text, const ShowOptions& options)
{
    const QString written = QString::fromStdString(text);
    if (&edit == options.typedInto || edit.windowText() == written)
        return;
    const bool outer = updatingEdits;
    updatingEdits = true;
    edit.setWindowText(written);
    updatingEdits = outer;
}

void PenvoryDlg::apply(int pane, const PaneMove& move)
{
    if (move.refusal)
        refuse(*move.refusal);
    show(pane, move.next);
}

void PenvoryDlg::refuse(Refusal refusal, TEdit* typedInto)
{
    const RefusalMessage message = refusalMessage(refusal);
    messageBox(this, QString::fromUtf8(message.text), QString::fromUtf8(_("Error")), message.icon, QString::fromUtf8(message.spoken));
    switch (message.focus) {
    case RefusalFocus::startWithLeft: startWithButton[0].setFocus(); break;
    case RefusalFocus::plus: plusButton.setFocus(); break;
    case RefusalFocus::dayCount: daysEdit.setFocus(); break;
    case RefusalFocus::typedTextSelected:
        if (typedInto)
            typedInto->postSelectAll();
        break;
    case RefusalFocus::unchanged:
    case RefusalFocus::dayCountSelected: break;
    }
}

// ---- commands ----

void PenvoryDlg::onExit() { evClose(); }

void PenvoryDlg::onToggleStartWith()
{
    toggleStartWith = !toggleStartWith;
    announce(widget(), QString::fromUtf8(toggleStartWith ? _("Toggle 'Start With' After Calculation: on")
                                                         : _("Toggle 'Start With' After Calculation: off")));
}

void PenvoryDlg::destroy(int result)
{
    if (TApplication* app = TApplication::instance())
        app->endModal(result);
    TDialog::destroy(result);
}

void PenvoryDlg::onHelp() { winHelp(*this, QString::fromUtf8(helpPagePath)); }

void PenvoryDlg::onAbout()
{
    AboutDialog about(this);
    about.execute();
}

// ---- painting and clicks ----

void PenvoryDlg::evPaint(TDC& dc, const TRect& rect)
{
    // Every list of the template drops down.
    for (TComboBox* list : {&monthList[0], &dayList[0], &monthList[1], &dayList[1]})
        list->closeDropDown();
    paint(dc, rect);
}

void PenvoryDlg::paint(TDC& dc, const TRect& rect)
{
    // A grid outside the area being painted would be clipped away whole.
    for (const Pane& pane : panes)
        if (pane.gridRect.intersects(rect))
            pane.grid->paintCells(dc);
}

void PenvoryDlg::evNavigationKey(ControlId area, NavigationKey key)
{
    for (int pane : {0, 1}) {
        if (area != paneControls[pane].grid)
            continue;
        const PaneState& state = panes[pane].state;
        switch (key) {
        case NavigationKey::left: apply(pane, moveSelection(state, -1)); break;
        case NavigationKey::right: apply(pane, moveSelection(state, +1)); break;
        case NavigationKey::up: apply(pane, moveSelection(state, -gridColumns)); break;
        case NavigationKey::down: apply(pane, moveSelection(state, +gridColumns)); break;
        case NavigationKey::pageUp: apply(pane, moveSelectionByMonths(state, -1)); break;
        case NavigationKey::pageDown: apply(pane, moveSelectionByMonths(state, +1)); break;
        case NavigationKey::home: show(pane, firstDayOfMonth(state)); break;
        case NavigationKey::end: show(pane, lastDayOfMonth(state)); break;
        }
    }
}

void PenvoryDlg::evLButtonDown(TPoint point)
{
    for (int pane : {0, 1}) {
        if (panes[pane].gridRect.contains(point)) {
            if (const int day = panes[pane].grid->dayAt(point); day > 0)
                show(pane, withDay(panes[pane].state, day));
            return;
        }
    }
}
