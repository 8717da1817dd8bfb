#pragma once
// What screen readers are told of a menu's items: an item with a check mark
// is a checkable item with its state, and an item's shortcut is told as its
// accelerator ("Help... F1"). Qt's own items tell neither on the desktop's
// bridge.

void installMenuItemAccessibility();
