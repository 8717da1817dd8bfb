#pragma once
// The tables themselves, one file each; Templates.cpp looks them up.

#include "platform/Template.h"

extern const DialogTemplate penvoryTemplate;
extern const DialogTemplate aboutTemplate;
extern const MenuTemplate penvoryMenu;
