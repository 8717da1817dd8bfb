// The main dialog, "penvory". Coordinates are dialog units; the rows are the
// tab order.
#include "resources/TemplateData.h"

using namespace style;
using K = ControlKind;

namespace {
constexpr unsigned EDIT = ES_MULTILINE | WS_BORDER | WS_TABSTOP;

constexpr ControlTemplate controls[] = {
    {120, K::GroupBox, "Start With", 88, 17, 47, 23, WS_GROUP, nullptr},
    {121, K::AutoRadioButton, "<--", 90, 27, 19, 9, WS_TABSTOP | BS_LEFTTEXT, "Start with the left calendar"},
    {122, K::AutoRadioButton, "-->", 113, 27, 19, 9, WS_TABSTOP, "Start with the right calendar"},
    {123, K::GroupBox, "Plus/Minus", 88, 43, 47, 22, WS_GROUP, nullptr},
    {124, K::AutoRadioButton, " + ", 90, 53, 19, 9, WS_TABSTOP | BS_LEFTTEXT, "Plus"},
    {125, K::AutoRadioButton, " - ", 113, 53, 19, 9, WS_TABSTOP, "Minus"},
    {126, K::Edit, "", 95, 76, 33, 12, ES_RIGHT | EDIT, "Number of days"},
    {127, K::PushButton, "Calculate", 92, 95, 40, 12, WS_TABSTOP, nullptr},
    {102, K::PushButton, "<<", 10, 100, 13, 12, WS_TABSTOP, "Previous month, left calendar"},
    {103, K::PushButton, "Today", 28, 100, 34, 12, WS_TABSTOP, "Today, left calendar"},
    {104, K::PushButton, ">>", 67, 100, 13, 12, WS_TABSTOP, "Next month, left calendar"},
    {105, K::DropDownList, "", 10, 118, 33, 130, WS_VSCROLL | WS_TABSTOP, "Month, left calendar"},
    {106, K::DropDownList, "", 46, 118, 25, 150, WS_VSCROLL | WS_TABSTOP, "Day, left calendar"},
    {107, K::Edit, "", 74, 118, 21, 12, ES_RIGHT | EDIT, "Year, left calendar"},
    {108, K::VScrollBar, "", 94, 118, 9, 12, WS_TABSTOP, "Year up or down, left calendar"},
    {109, K::Edit, "", 20, 147, 30, 12, ES_CENTER | EDIT, "Day of year, left calendar"},
    {112, K::PushButton, "<<", 144, 100, 13, 12, WS_TABSTOP, "Previous month, right calendar"},
    {113, K::PushButton, "Today", 162, 100, 34, 12, WS_TABSTOP, "Today, right calendar"},
    {114, K::PushButton, ">>", 201, 100, 13, 12, WS_TABSTOP, "Next month, right calendar"},
    {115, K::DropDownList, "", 121, 118, 33, 130, WS_VSCROLL | WS_TABSTOP, "Month, right calendar"},
    {116, K::DropDownList, "", 157, 118, 25, 150, WS_VSCROLL | WS_TABSTOP, "Day, right calendar"},
    {117, K::Edit, "", 185, 118, 21, 12, ES_RIGHT | EDIT, "Year, right calendar"},
    {118, K::VScrollBar, "", 205, 118, 9, 12, WS_TABSTOP, "Year up or down, right calendar"},
    {119, K::Edit, "", 174, 147, 30, 12, ES_CENTER | EDIT, "Day of year, right calendar"},
    {-1, K::GroupBox, "", 84, 10, 56, 102, 0, "Calculation"},
    // The weekday headings, left and right alternating.
    {-1, K::CenteredText, "S", 10, 20, 10, 10, WS_GROUP, "Sunday"},
    {-1, K::CenteredText, "S", 144, 20, 10, 10, 0, "Sunday"},
    {-1, K::CenteredText, "M", 20, 20, 10, 10, WS_GROUP, "Monday"},
    {-1, K::CenteredText, "M", 154, 20, 10, 10, 0, "Monday"},
    {-1, K::CenteredText, "T", 30, 20, 10, 10, WS_GROUP, "Tuesday"},
    {-1, K::CenteredText, "T", 164, 20, 10, 10, 0, "Tuesday"},
    {-1, K::CenteredText, "W", 40, 20, 10, 10, WS_GROUP, "Wednesday"},
    {-1, K::CenteredText, "W", 174, 20, 10, 10, 0, "Wednesday"},
    {-1, K::CenteredText, "T", 50, 20, 10, 10, WS_GROUP, "Thursday"},
    {-1, K::CenteredText, "T", 184, 20, 10, 10, 0, "Thursday"},
    {-1, K::CenteredText, "F", 60, 20, 10, 10, WS_GROUP, "Friday"},
    {-1, K::CenteredText, "F", 194, 20, 10, 10, 0, "Friday"},
    {-1, K::CenteredText, "S", 70, 20, 10, 10, WS_GROUP, "Saturday"},
    {-1, K::CenteredText, "S", 204, 20, 10, 10, 0, "Saturday"},
    {101, K::BlackFrame, "", 10, 34, 70, 60, 0, "Days of the month, left calendar"},
    {111, K::BlackFrame, "", 144, 34, 70, 60, 0, "Days of the month, right calendar"},
    {100, K::CenteredText, "", 10, 7, 70, 8, WS_GROUP, "Month shown, left calendar"},
    {110, K::CenteredText, "", 144, 7, 70, 8, WS_GROUP, "Month shown, right calendar"},
    {-1, K::GrayFrame, "", 10, 30, 70, 2, WS_BORDER | WS_GROUP, "Line"},
    {-1, K::GrayFrame, "", 10, 92, 70, 2, WS_BORDER | WS_GROUP, "Line"},
    {-1, K::GrayFrame, "", 144, 30, 70, 2, WS_BORDER | WS_GROUP, "Line"},
    {-1, K::GrayFrame, "", 144, 92, 70, 2, WS_BORDER | WS_GROUP, "Line"},
    {128, K::CenteredText, "", 87, 147, 50, 8, WS_GROUP, "Days between"},
    {-1, K::GroupBox, "Day of Year", 10, 138, 50, 25, 0, nullptr},
    {-1, K::GroupBox, "Days Between", 82, 138, 60, 21, 0, nullptr},
    {-1, K::GroupBox, "Day of Year", 164, 138, 50, 25, 0, nullptr},
    {-1, K::GroupBox, "Days", 92, 66, 40, 25, 0, nullptr},
    {129, K::CenteredText, "", 35, 167, 154, 8, WS_GROUP, "Today's date"},
};
}

const DialogTemplate penvoryTemplate{"penvory", nullptr, "MS Sans Serif", 8, 6, 15, 226, 182, controls};
