#pragma once
// Every identifier of the program's templates and menu, by name: the
// templates, the dialogs and the tests use these and no bare numbers.

// The main dialog, "penvory". Each pane's controls take ten numbers, the
// left pane's from 100 and the right pane's from 110.
enum class PenvoryControl {
    LeftTitle = 100,
    LeftGrid = 101,          // the placeholder the left grid is drawn over
    LeftPrevMonth = 102,
    LeftToday = 103,
    LeftNextMonth = 104,
    LeftMonthList = 105,
    LeftDayList = 106,
    LeftYear = 107,
    LeftYearSpin = 108,
    LeftDayOfYear = 109,
    RightTitle = 110,
    RightGrid = 111,
    RightPrevMonth = 112,
    RightToday = 113,
    RightNextMonth = 114,
    RightMonthList = 115,
    RightDayList = 116,
    RightYear = 117,
    RightYearSpin = 118,
    RightDayOfYear = 119,
    StartWithGroup = 120,
    StartWithLeft = 121,
    StartWithRight = 122,
    PlusMinusGroup = 123,
    Plus = 124,
    Minus = 125,
    DayCount = 126,
    Calculate = 127,
    DaysBetween = 128,
    TodayText = 129,
    // The headings above the grids' seven columns, left to right: 130..136
    // over the left grid, 140..146 over the right.
    LeftWeekdayHeadings = 130,
    RightWeekdayHeadings = 140,
};

// The heading above a grid's column, 0 the first.
constexpr int weekdayHeadingId(int pane, int column)
{
    return static_cast<int>(pane == 0 ? PenvoryControl::LeftWeekdayHeadings : PenvoryControl::RightWeekdayHeadings) + column;
}

// One pane's controls, for code that does the same in either pane.
struct PaneControls {
    PenvoryControl title, grid, prevMonth, today, nextMonth, monthList, dayList, year, yearSpin, dayOfYear;
};

inline constexpr PaneControls paneControls[2] = {
    {PenvoryControl::LeftTitle, PenvoryControl::LeftGrid, PenvoryControl::LeftPrevMonth, PenvoryControl::LeftToday,
     PenvoryControl::LeftNextMonth, PenvoryControl::LeftMonthList, PenvoryControl::LeftDayList, PenvoryControl::LeftYear,
     PenvoryControl::LeftYearSpin, PenvoryControl::LeftDayOfYear},
    {PenvoryControl::RightTitle, PenvoryControl::RightGrid, PenvoryControl::RightPrevMonth, PenvoryControl::RightToday,
     PenvoryControl::RightNextMonth, PenvoryControl::RightMonthList, PenvoryControl::RightDayList,
     PenvoryControl::RightYear, PenvoryControl::RightYearSpin, PenvoryControl::RightDayOfYear},
};

// The About box, "About".
enum class AboutControl {
    Ok = 201,
    Picture = 202,            // the placeholder the picture is drawn over
    ToolkitVersion = 203,
    KernelVersion = 204,
    MemoryAvailable = 205,
    MemoryFree = 206,          // the share of memory that is available
};

// The main frame's menu and its commands.
enum class MenuId {
    Penvory = 32382,
};

enum class MenuCommand {
    Exit = 1125,
    AlwaysOnTop = 1126,
    ToggleStartWith = 1127,
    Help = 1128,
    About = 1129,
    Holidays = 1130,
};
