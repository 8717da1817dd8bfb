#pragma once
// The program's catalogs for a test program: the user's locale from the
// environment, and the catalogs compiled into the build tree.
#include "core/Translate.h"

inline void useBuiltTranslations()
{
    startTranslations("");
    ::bindtextdomain(textDomain, TARVIN_BUILD_LOCALE_DIR);
}
