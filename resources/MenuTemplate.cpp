// The main frame's menu bar.
#include "resources/ControlIds.h"
#include "resources/TemplateData.h"

namespace {
using M = MenuCommand;

constexpr MenuItemTemplate items[] = {
    {"&File", "&Exit", M::Exit, "Ctrl+Q"},
    {"&Options", "&Always On Top", M::AlwaysOnTop},
    {"&Options", "&Toggle 'Start With' After Calculation", M::ToggleStartWith},
    {"&Help", "&Help...", M::Help, "F1"},
    {"&Help", "&About...", M::About},
};
}

const MenuTemplate penvoryMenu{MenuId::Penvory, items};
