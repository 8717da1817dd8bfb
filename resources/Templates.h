#pragma once
// The program's dialog templates and menu, looked up by name or number.

#include "platform/Template.h"
#include "resources/ControlIds.h"

#include <QString>

#include <string_view>

// The faces the templates and the grid name, by metric-compatible stand-ins
// (Debian's fonts-liberation) where they are missing. Once, before any
// window is built.
void insertFaceStandIns();

// Case is ignored; an unknown name is a programming error and aborts.
const DialogTemplate& dialogTemplate(std::string_view name);
const MenuTemplate& menuTemplate(MenuId id);

// The program's icon, one picture drawn for each size (the same files as
// the installed hicolor icons); PNG, which Qt reads without extra plugins.
inline constexpr int penvoryIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Qt resource path of the icon's picture at one of those sizes.
QString penvoryIconPath(int size);
// Qt resource path of the About picture.
inline constexpr const char* penvoryBitmapPath = ":/tarvin/Penvory_BMP.bmp";
// The help page the Help command opens (its translations lie beside it).
inline constexpr const char* helpPagePath = ":/tarvin/help/molkar10.html";
