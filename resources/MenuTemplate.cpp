// The main frame's menu bar.
#include "resources/ControlIds.h"
#include "resources/TemplateData.h"

namespace {
using M = MenuCommand;

constexpr MenuItemTemplate items[] = {
    {N_("&File"), N_("&Exit"), M::Exit, "Ctrl+Q"},
    {N_("&Options"), N_("&Always On Top"), M::AlwaysOnTop},
    {N_("&Options"), N_("&Toggle 'Start With' After Calculation"), M::ToggleStartWith},
    {N_("&Options"), N_("&Holidays..."), M::Holidays},
    {N_("&Help"), N_("&Help..."), M::Help, "F1"},
    {N_("&Help"), N_("&About..."), M::About},
};
}

const MenuTemplate penvoryMenu{MenuId::Penvory, items};
