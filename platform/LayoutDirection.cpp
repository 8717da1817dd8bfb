#include "platform/LayoutDirection.h"

#include <QGuiApplication>

#include <libintl.h>

bool useCatalogDirection()
{
    // Translators: "RTL" where your language is written from right to left (the windows are then mirrored), else "LTR".
    if (QByteArrayView(::gettext("QT_LAYOUT_DIRECTION")) == "RTL")
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Otherwise left as Qt chose it: left to right, unless -reverse was given.
    return QGuiApplication::isRightToLeft();
}
