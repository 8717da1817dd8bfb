// The main dialog, "penvory". Coordinates are dialog units; the rows are the
// tab order: each calendar's grid and its controls, the days between, the
// calculator. The year's arrows are no stop of their own: Up and Down in the
// year step it. A name for screen readers starts with the control's visible
// text, or says a symbol in words ("<--" is "Start with the left calendar"),
// so that the program's messages use words the listener heard; a readout's
// is what its text is. Lines and the empty frame have none. The letters
// after "&" (with the menu bar's F, O and H) are the window's mnemonics,
// no two alike: a group's moves the focus to the control it frames.
#include "resources/ControlIds.h"
#include "resources/TemplateData.h"

using namespace style;
using K = ControlKind;
using C = PenvoryControl;

namespace {
constexpr unsigned EDIT = ES_MULTILINE | WS_BORDER | WS_TABSTOP;

constexpr ControlTemplate controls[] = {
    {C::LeftGrid, K::BlackFrame, "", 10, 34, 70, 60, WS_TABSTOP, N_("Days of the month, left calendar")},
    {C::LeftPrevMonth, K::PushButton, "<<", 10, 100, 13, 12, WS_TABSTOP, N_("Previous month, left calendar")},
    {C::LeftToday, K::PushButton, N_("&Today"), 28, 100, 34, 12, WS_TABSTOP, N_("Today, left calendar")},
    {C::LeftNextMonth, K::PushButton, ">>", 67, 100, 13, 12, WS_TABSTOP, N_("Next month, left calendar")},
    {C::LeftMonthList, K::DropDownList, "", 10, 118, 33, 130, WS_VSCROLL | WS_TABSTOP, N_("Month, left calendar")},
    {C::LeftDayList, K::DropDownList, "", 46, 118, 25, 150, WS_VSCROLL | WS_TABSTOP, N_("Day, left calendar")},
    {C::LeftYear, K::Edit, "", 74, 118, 21, 12, ES_RIGHT | EDIT, N_("Year, left calendar")},
    {C::LeftYearSpin, K::VScrollBar, "", 94, 118, 9, 12, 0, N_("Year up or down, left calendar")},
    {C::LeftDayOfYear, K::Edit, "", 20, 147, 30, 12, ES_CENTER | EDIT, N_("Day of Year (julian day), left calendar")},
    {C::RightGrid, K::BlackFrame, "", 144, 34, 70, 60, WS_TABSTOP, N_("Days of the month, right calendar")},
    {C::RightPrevMonth, K::PushButton, "<<", 144, 100, 13, 12, WS_TABSTOP, N_("Previous month, right calendar")},
    {C::RightToday, K::PushButton, N_("Tod&ay"), 162, 100, 34, 12, WS_TABSTOP, N_("Today, right calendar")},
    {C::RightNextMonth, K::PushButton, ">>", 201, 100, 13, 12, WS_TABSTOP, N_("Next month, right calendar")},
    {C::RightMonthList, K::DropDownList, "", 121, 118, 33, 130, WS_VSCROLL | WS_TABSTOP, N_("Month, right calendar")},
    {C::RightDayList, K::DropDownList, "", 157, 118, 25, 150, WS_VSCROLL | WS_TABSTOP, N_("Day, right calendar")},
    {C::RightYear, K::Edit, "", 185, 118, 21, 12, ES_RIGHT | EDIT, N_("Year, right calendar")},
    {C::RightYearSpin, K::VScrollBar, "", 205, 118, 9, 12, 0, N_("Year up or down, right calendar")},
    {C::RightDayOfYear, K::Edit, "", 174, 147, 30, 12, ES_CENTER | EDIT, N_("Day of Year (julian day), right calendar")},
    {C::DaysBetween, K::CenteredText, "", 87, 147, 50, 8, WS_GROUP | WS_TABSTOP, N_("days between")},
    {C::StartWithGroup, K::GroupBox, N_("&Start With"), 88, 17, 47, 23, WS_GROUP, nullptr},
    {C::StartWithLeft, K::AutoRadioButton, "<--", 90, 27, 19, 9, WS_TABSTOP | BS_LEFTTEXT, N_("Start with the left calendar")},
    {C::StartWithRight, K::AutoRadioButton, "-->", 113, 27, 19, 9, WS_TABSTOP, N_("Start with the right calendar")},
    {C::PlusMinusGroup, K::GroupBox, N_("&Plus/Minus"), 88, 43, 47, 22, WS_GROUP, nullptr},
    {C::Plus, K::AutoRadioButton, " + ", 90, 53, 19, 9, WS_TABSTOP | BS_LEFTTEXT, N_("Plus, add days")},
    {C::Minus, K::AutoRadioButton, " - ", 113, 53, 19, 9, WS_TABSTOP, N_("Minus, subtract days")},
    {C::DayCount, K::Edit, "", 95, 76, 33, 12, ES_RIGHT | EDIT, N_("Days, number of days to add or subtract")},
    {C::Calculate, K::PushButton, N_("&Calculate"), 92, 95, 40, 12, WS_TABSTOP, nullptr},
    {unnamedControl, K::GroupBox, "", 84, 10, 56, 102, 0, nullptr},
    // The weekday headings, left and right alternating; the dialog names
    // them for the locale's week.
    {weekdayHeadingId(0, 0), K::CenteredText, "S", 10, 20, 10, 10, WS_GROUP, "Sunday"},
    {weekdayHeadingId(1, 0), K::CenteredText, "S", 144, 20, 10, 10, 0, "Sunday"},
    {weekdayHeadingId(0, 1), K::CenteredText, "M", 20, 20, 10, 10, WS_GROUP, "Monday"},
    {weekdayHeadingId(1, 1), K::CenteredText, "M", 154, 20, 10, 10, 0, "Monday"},
    {weekdayHeadingId(0, 2), K::CenteredText, "T", 30, 20, 10, 10, WS_GROUP, "Tuesday"},
    {weekdayHeadingId(1, 2), K::CenteredText, "T", 164, 20, 10, 10, 0, "Tuesday"},
    {weekdayHeadingId(0, 3), K::CenteredText, "W", 40, 20, 10, 10, WS_GROUP, "Wednesday"},
    {weekdayHeadingId(1, 3), K::CenteredText, "W", 174, 20, 10, 10, 0, "Wednesday"},
    {weekdayHeadingId(0, 4), K::CenteredText, "T", 50, 20, 10, 10, WS_GROUP, "Thursday"},
    {weekdayHeadingId(1, 4), K::CenteredText, "T", 184, 20, 10, 10, 0, "Thursday"},
    {weekdayHeadingId(0, 5), K::CenteredText, "F", 60, 20, 10, 10, WS_GROUP, "Friday"},
    {weekdayHeadingId(1, 5), K::CenteredText, "F", 194, 20, 10, 10, 0, "Friday"},
    {weekdayHeadingId(0, 6), K::CenteredText, "S", 70, 20, 10, 10, WS_GROUP, "Saturday"},
    {weekdayHeadingId(1, 6), K::CenteredText, "S", 204, 20, 10, 10, 0, "Saturday"},
    {C::LeftTitle, K::CenteredText, "", 10, 7, 70, 10, WS_GROUP, N_("left calendar")},
    {C::RightTitle, K::CenteredText, "", 144, 7, 70, 10, WS_GROUP, N_("right calendar")},
    {unnamedControl, K::GrayFrame, "", 10, 30, 70, 2, WS_BORDER | WS_GROUP, nullptr},
    {unnamedControl, K::GrayFrame, "", 10, 92, 70, 2, WS_BORDER | WS_GROUP, nullptr},
    {unnamedControl, K::GrayFrame, "", 144, 30, 70, 2, WS_BORDER | WS_GROUP, nullptr},
    {unnamedControl, K::GrayFrame, "", 144, 92, 70, 2, WS_BORDER | WS_GROUP, nullptr},
    {unnamedControl, K::GroupBox, N_("Day of &Year"), 10, 138, 50, 25, 0, nullptr},
    {unnamedControl, K::GroupBox, N_("Days &Between"), 82, 138, 60, 21, 0, nullptr},
    {unnamedControl, K::GroupBox, N_("Day of Yea&r"), 164, 138, 50, 25, 0, nullptr},
    {unnamedControl, K::GroupBox, N_("&Days"), 92, 66, 40, 25, 0, nullptr},
    {C::TodayText, K::CenteredText, "", 35, 167, 154, 10, WS_GROUP, N_("today")},
};
}

const DialogTemplate penvoryTemplate{"penvory", nullptr, "MS Sans Serif", 8, 6, 15, 226, 182, controls};
