#pragma once
// The About box: the product line, the program's picture at twice its size,
// and four figures about the machine.

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "resources/ControlIds.h"

#include <QString>

#include <functional>
#include <memory>

class AboutDialog : public TDialog {
public:
    static constexpr int pictureSize = 64;   // pixels square, at the designed size

    explicit AboutDialog(TWindow* parent, QString bitmapPath = {});
    ~AboutDialog() override;

    // The memory figure as the box shows it: in the smallest unit whose text
    // stays inside the "System Information" group box.
    QString memoryFigure(unsigned long bytes) const;
    // Pixels of the box's client area that the figures may use, from a figure's left edge.
    int figureRoom() const;

    TRect pictureRect;
    std::unique_ptr<TDib> pictureDib;   // null when the picture could not be loaded

protected:
    void setupWindow() override;
    void evPaint(TDC& dc, const TRect& rect) override;

private:
    void onOk() { evClose(); }

    TStatic picture{*this, AboutControl::Picture};
    TStatic qtVersionText{*this, AboutControl::ToolkitVersion};
    TStatic kernelVersionText{*this, AboutControl::KernelVersion};
    TStatic memoryText{*this, AboutControl::MemoryAvailable};
    TStatic memoryFreeText{*this, AboutControl::MemoryFree};
    QString bitmapPath_;
};

// The figures as the box writes them.
QString versionText(int major, int minor);             // "%d.%d"
QString memoryText(unsigned long bytes);               // whole KB, "%lu KB" in the user's words
// The first of "%lu KB", "%lu MB", "%lu GB", "%lu TB" (whole units) that fits.
QString memoryText(unsigned long bytes, const std::function<bool(const QString&)>& fits);
QString resourcesText(unsigned percent);               // "%u%% Free" in the user's words
// The figure as spoken: its leading digits in groups of three, "19 097 MB".
QString spokenFigure(const QString& figure);
// Where a box of that size is centred on a screen of that size; may be negative.
TPoint centredPosition(int screenWidth, int screenHeight, int width, int height);
