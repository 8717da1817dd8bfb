// The About box, "About".
#include "resources/TemplateData.h"

using namespace style;
using K = ControlKind;

namespace {
constexpr ControlTemplate controls[] = {
    {202, K::WhiteRect, "", 19, 11, 16, 16, 0, "Picture"},
    {-1, K::CenteredText, "Tarvin v1.0", 76, 11, 88, 10, 0, nullptr},
    {-1, K::CenteredText, "A date calculator", 80, 21, 80, 10, 0, nullptr},
    {-1, K::CenteredText, "for days between dates", 80, 31, 80, 10, 0, nullptr},
    {-1, K::CenteredText, "and dates plus days", 80, 41, 80, 10, 0, nullptr},
    {-1, K::GroupBox, "System Information", 5, 62, 163, 58, 0, nullptr},
    {-1, K::LeftText, "Windows Version", 10, 75, 90, 10, 0, nullptr},
    {203, K::LeftText, "", 130, 75, 40, 10, 0, "Windows version"},
    {-1, K::LeftText, "Dos Version", 10, 85, 90, 10, 0, nullptr},
    {204, K::LeftText, "", 130, 85, 40, 10, 0, "Dos version"},
    {-1, K::LeftText, "Phys Mem Avail to Windows", 10, 95, 120, 10, 0, nullptr},
    {205, K::LeftText, "", 130, 95, 40, 10, 0, "Memory available"},
    {-1, K::LeftText, "System Resources", 10, 105, 90, 10, 0, nullptr},
    {206, K::LeftText, "", 130, 105, 40, 10, 0, "System resources"},
    {201, K::DefPushButton, "&OK", 68, 128, 40, 15, WS_TABSTOP, nullptr},
};
}

const DialogTemplate aboutTemplate{"About", "About", "MS Sans Serif", 8, 60, 77, 174, 149, controls};
