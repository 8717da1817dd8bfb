// The About box, "About".
#include "resources/ControlIds.h"
#include "resources/TemplateData.h"

using namespace style;
using K = ControlKind;
using A = AboutControl;

// Each figure is told with its label before it ("Qt version 6.4"); the
// labels themselves are left to the eye. The product's four lines are told
// as one: a screen reader reading a dialog passes over texts of fewer than
// three words, such as "Tarvin v1.0".
namespace {
constexpr ControlTemplate controls[] = {
    {A::Picture, K::WhiteRect, "", 19, 11, 16, 16, 0, N_("Picture")},
    {unnamedControl, K::CenteredText, "Tarvin v1.0", 76, 11, 88, 10, 0,
     N_("Tarvin v1.0, a date calculator for days between dates and dates plus days")},
    {unnamedControl, K::CenteredText, N_("A date calculator"), 80, 21, 80, 10, 0, ""},
    {unnamedControl, K::CenteredText, N_("for days between dates"), 80, 31, 80, 10, 0, ""},
    {unnamedControl, K::CenteredText, N_("and dates plus days"), 80, 41, 80, 10, 0, ""},
    {unnamedControl, K::GroupBox, N_("System Information"), 5, 62, 163, 58, 0, nullptr},
    {unnamedControl, K::LeftText, N_("Qt Version"), 10, 75, 90, 10, 0, ""},
    {A::ToolkitVersion, K::LeftText, "", 130, 75, 40, 10, 0, N_("Qt version")},
    {unnamedControl, K::LeftText, N_("Kernel Version"), 10, 85, 90, 10, 0, ""},
    {A::KernelVersion, K::LeftText, "", 130, 85, 40, 10, 0, N_("Kernel version")},
    {unnamedControl, K::LeftText, N_("Memory Available"), 10, 95, 120, 10, 0, ""},
    {A::MemoryAvailable, K::LeftText, "", 130, 95, 40, 10, 0, N_("Memory available")},
    {unnamedControl, K::LeftText, N_("Memory Free"), 10, 105, 90, 10, 0, ""},
    {A::MemoryFree, K::LeftText, "", 130, 105, 40, 10, 0, N_("Memory free")},
    {A::Ok, K::DefPushButton, N_("&OK"), 68, 128, 40, 15, WS_TABSTOP, nullptr},
};
}

const DialogTemplate aboutTemplate{"About", N_("About"), "MS Sans Serif", 8, 60, 77, 174, 149, controls};
