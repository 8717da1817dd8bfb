#include "platform/TemplateText.h"

#include <libintl.h>

QString templateText(const char* text)
{
    // gettext of the empty text would be the catalog's header.
    if (!text || !*text)
        return QString();
    return QString::fromUtf8(::gettext(text));
}

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}
