#pragma once
// A template's words in the user's language. The templates mark their texts
// with N_ for the catalog; the layer looks each up in the program's catalog
// (the text domain the program set) as it makes the control. A text the
// catalog lacks, or an empty one, stays as it is.

#include <QString>

QString templateText(const char* text);

// A control's or a menu item's text as it reads, without the "&" that marks
// its mnemonic ("&&" stands for "&" itself).
QString withoutMnemonic(QString text);

// The property that holds, on each control a group box's mnemonic moves the
// focus to, that mnemonic's key ("Alt+Y"): screen readers tell it as the
// control's key binding.
inline constexpr char mnemonicKeyProperty[] = "mnemonicKey";
