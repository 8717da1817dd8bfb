#pragma once
// How the window tells a refusal of the rules: the message box's icon and
// where the focus goes afterwards. The text is the refusal's own
// (refusalText); the caption is always "Error".

#include "core/Refusal.h"

enum class RefusalFocus {
    unchanged,           // the focus stays where it was
    startWithLeft,       // to "<--"
    plus,                // to " + "
    dayCount,            // to the day-count edit
    dayCountSelected,    // the calculation goes on to its end, which selects the day count
    typedTextSelected,   // the typed text is selected once the box has closed
};

struct RefusalMessage {
    const char* text;
    // The text as screen readers say it: a quoted symbol in the words of
    // its control's spoken name.
    const char* spoken;
    unsigned icon;   // MB_ICON... value
    RefusalFocus focus;
};

RefusalMessage refusalMessage(Refusal refusal);
