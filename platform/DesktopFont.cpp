#include "platform/DesktopFont.h"

#include <QFontDatabase>
#include <QFontInfo>

double desktopFontScale()
{
    // A font given in pixels has its size in points from QFontInfo.
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const double general = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return general > platformDefaultPointSize ? general / platformDefaultPointSize : 1.0;
}
