#pragma once
// Which way the program's windows run. Right to left where the catalog's
// language is written so, and where Qt's -reverse asks for it: then every
// window of the program is the mirror of its template.

// Sets the application's direction from the catalog (its translation of
// "QT_LAYOUT_DIRECTION" is "RTL", as in Qt's own catalogs); true when the
// windows run right to left.
bool useCatalogDirection();
