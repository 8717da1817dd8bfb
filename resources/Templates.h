#pragma once
// The program's dialog templates and menu, looked up by name or number.

#include "platform/Template.h"
#include "resources/ControlIds.h"

#include <string_view>

// Case is ignored; an unknown name is a programming error and aborts.
const DialogTemplate& dialogTemplate(std::string_view name);
const MenuTemplate& menuTemplate(MenuId id);

// Qt resource paths of the icon and the About picture.
inline constexpr const char* penvoryIconPath = ":/tarvin/Penvory_Icon.ico";
inline constexpr const char* penvoryBitmapPath = ":/tarvin/Penvory_BMP.bmp";
