/*
 * Fills the About box as it is set up: the picture's placeholder gives way to a rectangle that
 * evPaint later draws into, the figures go into their static texts, and the box is centred on the
 * primary screen.
 */
#include "shell/AboutDialog.h"

#include "platform/Exception.h"
#include "platform/MessageBox.h"
#include "platform/SystemInfo.h"
#include "resources/Templates.h"

#include <QGuiApplication>
#include <QScreen>

QString versionText(int major, int minor) { return QString::asprintf("%d.%d", major, minor); }
// The shift divides by 1024 and drops the rest: 2047 bytes give "1 KB".
QString memoryText(unsigned long bytes) { return QString::asprintf("%lu KB", bytes >> 10); }
QString resourcesText(unsigned percent) { return QString::asprintf("%u%% Free", percent); }

TPoint centredPosition(int screenWidth, int screenHeight, int width, int height)
{
    // A box of 400 x 300 on a screen of 640 x 480 goes to (120, 90).
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

AboutDialog::AboutDialog(TWindow* parent, QString bitmapPath)
    : TDialog(parent, ::dialogTemplate("About")),
      bitmapPath_(bitmapPath.isEmpty() ? QString::fromUtf8(penvoryBitmapPath) : std::move(bitmapPath))
{
    responses.onCommand(AboutControl::Ok, [this] { onOk(); });
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setupWindow()
{
    // The picture is 64 x 64 pixels from the placeholder's corner, whatever
    // size the placeholder has.
    const TRect placeholder = picture.windowRect();
    // The placeholder's rectangle is read above, while its window still exists.
    picture.destroyWindow();
    const TPoint topLeft = screenToClient(placeholder.topLeft());
    pictureRect = {topLeft.x, topLeft.y, topLeft.x + 64, topLeft.y + 64};

    try {
        // If this throws, pictureDib stays null: the user gets a message, the set-up goes on, and
        // evPaint draws nothing.
        pictureDib = std::make_unique<TDib>(bitmapPath_);
    } catch (const TXOwl&) {
        messageBox(this, QStringLiteral("Unable to load bitmap"), QString(), MB_OK);
    }

    const SystemFigures figures = systemFigures();
    windowsVersionText.setWindowText(versionText(figures.toolkitMajor, figures.toolkitMinor));
    dosVersionText.setWindowText(versionText(figures.kernelMajor, figures.kernelMinor));
    // The leading :: picks the free function; inside the class the plain name is the static text.
    memoryText.setWindowText(::memoryText(figures.availableBytes));
    resourcesText.setWindowText(::resourcesText(figures.availablePercent));

    QWidget* box = widget();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = box->frameGeometry().size();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(640, 480);
    const TPoint at = centredPosition(screenSize.width(), screenSize.height(), size.width(), size.height());
    box->move(at.x, at.y);
}

void AboutDialog::evPaint(TDC& dc, bool, const TRect&)
{
    if (pictureDib)
        dc.stretchDIBits(pictureRect, *pictureDib);
}
