#include "dialog/AboutDialog.h"

#include "access/Accessibility.h"
#include "platform/Exception.h"
#include "platform/MessageBox.h"
#include "system/SystemInfo.h"
#include "resources/Templates.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "core/Translate.h"

QString versionText(int major, int minor) { return QString::asprintf("%d.%d", major, minor); }
namespace {
// Translators: the units of memory in About, after the number ("16384 KB"),
// as your language abbreviates kilobytes, megabytes, gigabytes and terabytes.
constexpr const char* memoryUnits[] = {N_("KB"), N_("MB"), N_("GB"), N_("TB")};
}

QString memoryText(unsigned long bytes) { return QString::asprintf("%lu %s", bytes >> 10, _(memoryUnits[0])); }
QString memoryText(unsigned long bytes, const std::function<bool(const QString&)>& fits)
{
    unsigned long amount = bytes >> 10;
    QString text;
    for (const char* unit : memoryUnits) {
        text = QString::asprintf("%lu %s", amount, _(unit));
        if (fits(text))
            break;
        amount >>= 10;
    }
    return text;
}

// Translators: the share of the memory that is free, in About ("88% Free").
QString resourcesText(unsigned percent) { return QString::asprintf(_("%u%% Free"), percent); }

QString spokenFigure(const QString& figure)
{
    QString spoken = figure;
    int end = 0;
    while (end < spoken.size() && spoken[end].isDigit())
        ++end;
    for (int at = end - 3; at > 0; at -= 3)
        spoken.insert(at, QLatin1Char(' '));
    return spoken;
}

TPoint centredPosition(int screenWidth, int screenHeight, int width, int height)
{
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

AboutDialog::AboutDialog(TWindow* parent, QString bitmapPath)
    : TDialog(parent, ::dialogTemplate("About")),
      bitmapPath_(bitmapPath.isEmpty() ? QString::fromUtf8(penvoryBitmapPath) : std::move(bitmapPath))
{
    installAccessibility();
    responses.onCommand(AboutControl::Ok, [this] { onOk(); });
}

AboutDialog::~AboutDialog() = default;

namespace {
// The figures start at x = 130 dialog units; the group box around them ends
// at 5 + 163 = 168, and its frame takes the last two.
constexpr int figureLeft = 130;
constexpr int groupBoxInside = 166;
}

int AboutDialog::figureRoom() const { return units().x(groupBoxInside) - units().x(figureLeft); }

QString AboutDialog::memoryFigure(unsigned long bytes) const
{
    return ::memoryText(bytes, [this](const QString& text) { return memoryText.textExtent(text) <= figureRoom(); });
}

void AboutDialog::setupWindow()
{
    // The picture is 64 x 64 pixels from the placeholder's top left corner
    // (its top right, mirrored), whatever size the placeholder has; more
    // with the desktop's larger font.
    const TRect placeholder = picture.windowRect();
    picture.destroyWindow();
    const TPoint topLeft = screenToClient(placeholder.topLeft());
    const int side = int(std::lround(pictureSize * desktopScale()));
    const int left = isMirrored() ? topLeft.x + placeholder.width() - side : topLeft.x;
    pictureRect = {left, topLeft.y, left + side, topLeft.y + side};

    try {
        pictureDib = std::make_unique<TDib>(bitmapPath_);
    } catch (const TXOwl&) {
        messageBox(this, QString::fromUtf8(_("Unable to load bitmap")), QString(), MB_OK);
    }

    const SystemFigures figures = systemFigures();
    const QString memory = memoryFigure(figures.availableBytes);
    qtVersionText.setWindowText(versionText(figures.toolkitMajor, figures.toolkitMinor));
    kernelVersionText.setWindowText(versionText(figures.kernelMajor, figures.kernelMinor));
    memoryText.setWindowText(memory);
    memoryFreeText.setWindowText(::resourcesText(figures.availablePercent));
    // Told label first: "Qt version 6.4", "Memory free 79 %".
    const auto sayWithLabel = [](TStatic& figure, const QString& spoken) {
        figure.setSpokenText(figure.purpose() + QLatin1Char(' ') + spoken);
    };
    sayWithLabel(qtVersionText, qtVersionText.windowText());
    sayWithLabel(kernelVersionText, kernelVersionText.windowText());
    sayWithLabel(memoryText, spokenFigure(memory));
    sayWithLabel(memoryFreeText, QStringLiteral("%1 %").arg(figures.availablePercent));

    // Centred over the window it belongs to; without one, on the screen.
    QWidget* box = widget();
    const QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = owner ? owner->frameGeometry() : screen ? screen->geometry() : QRect(0, 0, 640, 480);
    const QSize size = box->frameGeometry().size();
    const TPoint at = centredPosition(area.width(), area.height(), size.width(), size.height());
    box->move(area.x() + at.x, area.y() + at.y);
}

void AboutDialog::evPaint(TDC& dc, const TRect&)
{
    if (pictureDib)
        dc.stretchDIBits(pictureRect, *pictureDib);
}
