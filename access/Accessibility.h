#pragma once
// Makes the layer's controls known to screen readers as what they stand for:
// every dialog with its painted tables, the edits, readouts, drop-down
// lists, radio groups, spin arrows and menu items. Called before the first
// window is made; calling it again does nothing.

void installAccessibility();
