// The main frame's menu bar, 32382.
#include "resources/TemplateData.h"

namespace {
constexpr MenuItemTemplate items[] = {
    {"&File", "&Exit", 1125},
    {"&Options", "&Always On Top", 1126},
    {"&Options", "&Toggle 'Start With' After Calculation", 1127},
    {"&Help", "&Help...", 1128},
    {"&Help", "&About...", 1129},
};
}

const MenuTemplate penvoryMenu{32382, items};
