#include "dialog/PenvoryDlg.h"

#include "access/Accessibility.h"
#include "core/DateForms.h"
#include "access/Announcement.h"
#include "platform/Application.h"
#include "platform/PaintedAreaWidget.h"
#include "platform/SpinArrows.h"
#include "help/Help.h"
#include "platform/MessageBox.h"
#include "resources/Templates.h"
#include "dialog/AboutDialog.h"
#include "dialog/WindowLocale.h"
#include "system/TimeLocale.h"
#include "core/Translate.h"

#include <QAbstractButton>

PenvoryDlg::Pane::Pane(ControlOwner& dialog, int pane)
    : gridPlaceholder(dialog, paneControls[pane].grid),
      monthTitle(dialog, paneControls[pane].title),
      prevMonthButton(dialog, paneControls[pane].prevMonth),
      nextMonthButton(dialog, paneControls[pane].nextMonth),
      monthList(dialog, paneControls[pane].monthList),
      dayList(dialog, paneControls[pane].dayList),
      yearEdit(dialog, paneControls[pane].year, yearDigits + 1, EditFilter::typedDigits),
      dayOfYearEdit(dialog, paneControls[pane].dayOfYear, dayOfYearDigits + 1, EditFilter::typedDigits),
      startWithButton(dialog, pane == 0 ? C::StartWithLeft : C::StartWithRight)
{
}

PenvoryDlg::PenvoryDlg(TWindow* parent)
    : TDialog(parent, ::dialogTemplate("penvory")), calendarLocale(calendarLocaleOf(TimeLocale::user(), isMirrored()))
{
    installAccessibility();
    nameCalendarsWhereTheyStand();
    for (int pane : {0, 1})
        for (int column = 0; column < MonthGrid::columns; ++column)
            panes[pane].weekdayHeading[column] = std::make_unique<TStatic>(*this, weekdayHeadingId(pane, column));
    buildResponseTable();
    addAccessibleTable(gridTables[0]);
    addAccessibleTable(gridTables[1]);
    QObject::connect(&clockWatch, &QTimer::timeout, [this] { followTheClock(); });
    clockWatch.start(2000);
    typingPause.setSingleShot(true);
    typingPause.setInterval(typingPauseMs);
    QObject::connect(&typingPause, &QTimer::timeout, [this] { tell(typedAnnouncement); });
}

PenvoryDlg::~PenvoryDlg() { waitForBackgroundWork(); }

void PenvoryDlg::buildResponseTable()
{
    ResponseTable& r = responses;
    r.onCommand(IDCANCEL, [] {});
    r.onCommand(IDOK, [] {});
    r.onCommand(MenuCommand::Exit, [this] { evClose(); });
    r.onCommand(MenuCommand::ToggleStartWith, [this] { present(startWithToggled(model)); });
    r.onEnable(MenuCommand::ToggleStartWith, [this](TCommandEnabler& e) { e.setCheck(model.calculator.toggleStartWith); });
    r.onCommand(MenuCommand::Help, [this] { onHelp(); });
    r.onCommand(MenuCommand::About, [this] { onAbout(); });
    r.onCommand(MenuCommand::Holidays, [this] { onHolidays(); });
    for (int pane : {0, 1}) {
        const PaneControls& ids = paneControls[pane];
        r.onCommand(ids.prevMonth, [this, pane] { present(paneButtonPressed(model, pane, PaneButton::previousMonth)); });
        r.onCommand(ids.today, [this, pane] { present(paneButtonPressed(model, pane, PaneButton::today)); });
        r.onCommand(ids.nextMonth, [this, pane] { present(paneButtonPressed(model, pane, PaneButton::nextMonth)); });
        r.on(Notification::SelChange, ids.monthList,
             [this, pane] { present(monthChosen(model, pane, panes[pane].monthList.selIndex() + 1)); });
        r.on(Notification::SelChange, ids.dayList,
             [this, pane] { present(dayChosen(model, pane, panes[pane].dayList.selIndex() + 1)); });
        // The dialog's own writing of the edits is no typing.
        r.on(Notification::EditChange, ids.year, [this, pane] {
            if (!updatingEdits)
                present(yearTyped(model, pane, calendarLocale.latinDigits(panes[pane].yearEdit.windowText().toStdU16String())));
        });
        r.on(Notification::EditChange, ids.dayOfYear, [this, pane] {
            if (!updatingEdits)
                present(dayOfYearTyped(model, pane,
                                       calendarLocale.latinDigits(panes[pane].dayOfYearEdit.windowText().toStdU16String())));
        });
    }
    r.on(Notification::EditChange, C::DayCount,
         [this] {
             const QString typed = QString::fromStdU16String(calendarLocale.latinDigits(daysEdit.windowText().toStdU16String()));
             present(dayCountTyped(model, typed.toLatin1().toStdString()));
         });
    r.onCommand(C::Calculate, [this] { present(calculate(model)); });
}

// A radio button is chosen when it becomes checked, however that came: a
// click, an arrow key, or a screen reader's toggle, which clicks nothing.
void PenvoryDlg::bindRadioButtons()
{
    const auto onChecked = [this](TRadioButton& button, auto choose) {
        if (auto* widget = qobject_cast<QAbstractButton*>(button.widget()))
            QObject::connect(widget, &QAbstractButton::toggled, widget, [this, choose](bool checked) {
                if (checked)
                    present(choose(model));
            });
    };
    onChecked(panes[0].startWithButton, [](const WindowState& s) { return startSideChosen(s, StartSide::left); });
    onChecked(panes[1].startWithButton, [](const WindowState& s) { return startSideChosen(s, StartSide::right); });
    onChecked(plusButton, [](const WindowState& s) { return directionChosen(s, Direction::plus); });
    onChecked(minusButton, [](const WindowState& s) { return directionChosen(s, Direction::minus); });
}

// The year's arrows, and Up and Down in the year.
void PenvoryDlg::evVScroll(int code, ControlId controlId)
{
    for (int pane : {0, 1})
        if (controlId == paneControls[pane].yearSpin || controlId == paneControls[pane].year) {
            if (code == SpinArrows::lineUp)
                present(paneButtonPressed(model, pane, PaneButton::yearUp));
            else if (code == SpinArrows::lineDown)
                present(paneButtonPressed(model, pane, PaneButton::yearDown));
        }
}

void PenvoryDlg::setupWindow()
{
    setUpWeekdayHeadings();
    followHolidayFiles();
    for (Pane& pane : panes) {
        // The grid goes where its placeholder was, at the grid's own size;
        // the placeholder stays round it as the grid's keyboard stop.
        const TRect grid = gridArea(pane.gridPlaceholder.windowRect());
        pane.gridRect = grid;
        constexpr int mark = PaintedAreaWidget::markWidth;
        pane.gridPlaceholder.moveWindow({grid.left - mark, grid.top - mark, grid.right + mark, grid.bottom + mark});
        fillMonthList(pane.monthList);
    }
    present(shownAgain(model));
    statusText.enableWindow(false);
    setDefaultId(IDOK);
    calculateButton.enableWindow(false);
    setUpGridToolTips();
    setUpCopyAndPaste();
    bindRadioButtons();
    updatingEdits = false;
    if (startDate)
        present(startedOn(model, *startDate));
}

// The columns start on the locale's first day of the week.
void PenvoryDlg::setUpWeekdayHeadings()
{
    const TimeLocale& locale = TimeLocale::user();
    for (int pane : {0, 1})
        for (int column = 0; column < MonthGrid::columns; ++column) {
            const int weekday = locale.weekdayOfColumn(column);
            panes[pane].weekdayHeading[column]->setText(locale.dayLetter(weekday), locale.dayName(weekday));
        }
}

// The template names the first calendar's controls "left" and the second's
// "right"; mirrored, each pane's controls stand where the other pane's stood
// and take their names.
void PenvoryDlg::nameCalendarsWhereTheyStand()
{
    const PaneControls& first = paneControls[0];
    const PaneControls& second = paneControls[1];
    for (const auto& [one, other] :
         {std::pair{first.title, second.title}, {first.grid, second.grid}, {first.prevMonth, second.prevMonth},
          {first.today, second.today}, {first.nextMonth, second.nextMonth}, {first.monthList, second.monthList},
          {first.dayList, second.dayList}, {first.year, second.year}, {first.yearSpin, second.yearSpin},
          {first.dayOfYear, second.dayOfYear}, {C::StartWithLeft, C::StartWithRight}})
        describeAsTwins(one, other);
}

// The grid's cells follow the dialog's units: seven columns across the
// placeholder, under the weekday headings, and six rows down to the grey
// line along its foot (15 by 15 pixels in the template's own units). The
// grid starts at the placeholder's left edge, or mirrored at its right.
TRect PenvoryDlg::gridArea(const TRect& placeholder) const
{
    constexpr int lineUnits = 2;
    const TPoint topLeft = screenToClient(placeholder.topLeft());
    const int cellWidth = placeholder.width() / MonthGrid::columns;
    const int left = isMirrored() ? topLeft.x + placeholder.width() - cellWidth * MonthGrid::columns : topLeft.x;
    return MonthGrid::area({left, topLeft.y}, cellWidth, (placeholder.height() - units().y(lineUnits)) / MonthGrid::rows);
}

// Today moves with the clock; the panes keep what they show and select, and
// only their marks of today change.
void PenvoryDlg::followTheClock()
{
    if (widget())
        present(todayChanged(model, TDate::today(), todayInRange().has_value()));
}

void PenvoryDlg::startOn(TDate date) { startDate = date; }

// ---- commands ----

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
    for (TComboBox* list : {&panes[0].monthList, &panes[0].dayList, &panes[1].monthList, &panes[1].dayList})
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
    static const std::pair<NavigationKey, GridKey> keys[] = {
        {NavigationKey::left, GridKey::left},         {NavigationKey::right, GridKey::right},
        {NavigationKey::up, GridKey::up},             {NavigationKey::down, GridKey::down},
        {NavigationKey::pageUp, GridKey::pageUp},     {NavigationKey::pageDown, GridKey::pageDown},
        {NavigationKey::home, GridKey::home},         {NavigationKey::end, GridKey::end},
    };
    // Left and Right move as the eye sees: mirrored, Left is the next day.
    if (isMirrored() && (key == NavigationKey::left || key == NavigationKey::right))
        key = key == NavigationKey::left ? NavigationKey::right : NavigationKey::left;
    for (int pane : {0, 1})
        if (area == paneControls[pane].grid)
            for (const auto& [navigation, gridKey] : keys)
                if (key == navigation)
                    present(gridKeyPressed(model, pane, gridKey));
}

void PenvoryDlg::evLButtonDown(TPoint point)
{
    for (int pane : {0, 1}) {
        if (panes[pane].gridRect.contains(point)) {
            if (const int day = panes[pane].grid->dayAt(point); day > 0)
                present(dayClicked(model, pane, day));
            return;
        }
    }
}
