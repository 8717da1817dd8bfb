#pragma once
// Dialog and menu templates: tables of controls in dialog units, as the
// program's resources describe them.

#include "platform/ControlId.h"

#include <span>

// Marks a template's text for the program's catalog; the layer translates it
// as it makes the control (templateText).
#ifndef N_
#define N_(text) text
#endif

namespace style {
constexpr unsigned WS_GROUP = 0x00020000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_BORDER = 0x00800000;
constexpr unsigned WS_VSCROLL = 0x00200000;
constexpr unsigned BS_LEFTTEXT = 0x00000020;
constexpr unsigned ES_CENTER = 0x0001;
constexpr unsigned ES_RIGHT = 0x0002;
constexpr unsigned ES_MULTILINE = 0x0004;
}

enum class ControlKind {
    LeftText,        // static text, left-aligned
    CenteredText,    // static text, centred
    BlackFrame,      // static frame, black: a place the dialog paints itself
    GrayFrame,       // static frame, grey
    WhiteRect,       // static rectangle, white
    PushButton,
    DefPushButton,
    AutoRadioButton,
    GroupBox,
    DropDownList,    // combo box that only chooses from its list
    Edit,
    VScrollBar,
};

struct ControlTemplate {
    ControlId id;               // unnamedControl for a control the program never names
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;           // dialog units
    unsigned styles;            // beyond the kind's own
    // The name screen readers hear when the text does not say it all; for a
    // static text the template leaves empty (a readout), what its text is.
    // Without text or description a control only decorates.
    const char* description;
};

struct DialogTemplate {
    const char* name;
    const char* caption;        // null: no caption
    const char* fontFace;
    int pointSize;
    int x, y, cx, cy;           // dialog units
    std::span<const ControlTemplate> controls;
};

struct MenuItemTemplate {
    const char* popup;          // the menu bar entry the item belongs to
    const char* text;
    ControlId command;
    const char* accelerator = nullptr;   // a key that gives the command too, "F1"
};

struct MenuTemplate {
    ControlId id;
    std::span<const MenuItemTemplate> items;
};
