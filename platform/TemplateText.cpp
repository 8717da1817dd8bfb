#include "platform/TemplateText.h"

#include <libintl.h>

QString templateText(const char* text)
{
    // gettext of the empty text would be the catalog's header.
    if (!text || !*text)
        return QString();
    return QString::fromUtf8(::gettext(text));
}
