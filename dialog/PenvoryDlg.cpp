#include "dialog/PenvoryDlg.h"

#include "platform/Application.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "resources/Templates.h"
#include "dialog/AboutDialog.h"

namespace {
const QString errorCaption = QStringLiteral("Error");
}

void fillMonthList(TComboBox& list)
{
    list.addStrings({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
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

PenvoryDlg::PenvoryDlg(TWindow* parent) : TDialog(parent, ::dialogTemplate("penvory"))
{
    // today was read from the clock as the object was built; it stays for the whole run.
    setMonthStart(0, TDate(1, today.month(), today.year()));
    setMonthStart(1, monthStart[0]);
    titleText[0] = titleFor(monthStart[0]);
    titleText[1] = titleText[0];
    daySelected[0] = daySelected[1] = true;
    buildResponseTable();
    addAccessibleTable(gridTables[0]);
    addAccessibleTable(gridTables[1]);
}

PenvoryDlg::~PenvoryDlg() = default;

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

void PenvoryDlg::setMonthStart(int pane, TDate firstOfMonth)
{
    monthStart[pane] = firstOfMonth;
    firstWeekday[pane] = sundayBasedWeekday(firstOfMonth);
    monthLength[pane] = daysInMonth(firstOfMonth);
}

QString PenvoryDlg::titleFor(TDate firstOfMonth) const
{
    const CivilDate c = firstOfMonth.civil();
    return QString::asprintf("%s, %i", TDate::monthName(c.month), c.year);
}

void PenvoryDlg::setupWindow()
{
    for (int pane : {0, 1})
        setUpPane(pane);
    showDaysBetween(QStringLiteral("0"));
    const CivilDate t = today.civil();
    statusText.setWindowText(
        QString::asprintf("%s, %s %i, %i", TDate::dayName(today.weekday()), TDate::monthName(t.month), t.day, t.year));
    statusText.enableWindow(false);
    setDefaultId(IDOK);
    calculateButton.enableWindow(false);
    setUpGridToolTips();
    setUpCopyAndPaste();
    updatingEdits = false;
}

// The first screen of one pane: today's month with today marked and selected.
void PenvoryDlg::setUpPane(int pane)
{
    monthTitle[pane].setWindowText(titleText[pane]);
    const TRect placeholder = gridPlaceholder[pane].windowRect();
    const TPoint origin = screenToClient(placeholder.topLeft());
    const int day = today.dayOfMonth();
    calendar[pane] = std::make_unique<CalendarWindow>(origin, firstWeekday[pane], monthLength[pane], day, -1, day);
    gridRect[pane] = {origin.x, origin.y, origin.x + CalendarWindow::width, origin.y + CalendarWindow::height};
    gridPlaceholder[pane].destroyWindow();
    fillMonthList(monthList[pane]);
    monthList[pane].setSelIndex(today.month() - 1);
    fillDayList(dayList[pane], monthLength[pane]);
    dayList[pane].setSelIndex(day - 1);
    writeEdits(pane, true, today.dayOfYear());
    invalidateGrid(pane);
}

// Writes the pane's year text and its day-of-year text (or empties it, or
// leaves it), without the checks that typing them runs.
void PenvoryDlg::writeEdits(int pane, bool year, int dayOfYear)
{
    const bool outer = updatingEdits;
    updatingEdits = true;
    if (year)
        yearEdit[pane].setWindowText(QString::number(monthStart[pane].year()));
    if (dayOfYear > 0)
        dayOfYearEdit[pane].setWindowText(QString::asprintf("%03i", dayOfYear));
    else if (dayOfYear == clearDayOfYear)
        dayOfYearEdit[pane].setWindowText(QString());
    updatingEdits = outer;
}

int PenvoryDlg::todayDayOf(int pane) const
{
    const CivilDate shown = monthStart[pane].civil(), t = today.civil();
    return shown.month == t.month && shown.year == t.year ? t.day : -1;
}

int PenvoryDlg::firstValidDayOf(int pane) const
{
    const CivilDate shown = monthStart[pane].civil(), earliest = earliestDate.civil();
    return shown.month == earliest.month && shown.year == earliest.year ? earliest.day : -1;
}

TDate PenvoryDlg::selectedDate(int pane) const
{
    const CivilDate shown = monthStart[pane].civil();
    return TDate(static_cast<std::uint16_t>(dayList[pane].selIndex() + 1), shown.month, shown.year);
}

void PenvoryDlg::refuse(Refusal refusal, TEdit* typedInto)
{
    const RefusalMessage message = refusalMessage(refusal);
    messageBox(this, QString::fromUtf8(message.text), errorCaption, message.icon);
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

void PenvoryDlg::destroy(int result)
{
    if (TApplication* app = TApplication::instance())
        app->endModal(result);
    TDialog::destroy(result);
}

void PenvoryDlg::onHelp() { winHelp(*this, QString::fromUtf8(helpFilePath)); }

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
        list->showDropDown(false);
    paint(dc, rect);
}

void PenvoryDlg::paint(TDC& dc, const TRect& rect)
{
    // A grid outside the area being painted would be clipped away whole.
    for (int pane : {0, 1})
        if (gridRect[pane].intersects(rect))
            calendar[pane]->paintCells(dc);
}

void PenvoryDlg::evLButtonDown(TPoint point)
{
    for (int pane : {0, 1}) {
        if (gridRect[pane].contains(point)) {
            if (const int day = calendar[pane]->selectDayAt(point); day > 0)
                selectDay(pane, day);
            return;
        }
    }
}

void PenvoryDlg::selectDay(int pane, int day)
{
    dayList[pane].setSelIndex(day - 1);
    const CivilDate shown = monthStart[pane].civil();
    writeEdits(pane, true, TDate(static_cast<std::uint16_t>(day), shown.month, shown.year).dayOfYear());
    daySelected[pane] = true;
    if (daySelected[1 - pane])
        updateDaysBetween();
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::updateDaysBetween()
{
    if (!daySelected[0] || !daySelected[1])
        return;
    const unsigned long difference = daysBetween(selectedDate(0), selectedDate(1));
    showDaysBetween(QString::asprintf("%lu", difference));
}
