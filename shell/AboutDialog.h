#pragma once
// The About box: the product line, the program's picture at twice its size,
// and four figures about the machine.

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "resources/ControlIds.h"

#include <QString>

#include <memory>

class AboutDialog : public TDialog {
public:
    explicit AboutDialog(TWindow* parent, QString bitmapPath = {});
    ~AboutDialog() override;

    TRect pictureRect;
    std::unique_ptr<TDib> pictureDib;   // null when the picture could not be loaded

protected:
    void setupWindow() override;
    void evPaint(TDC& dc, bool erase, const TRect& rect) override;

private:
    void onOk() { evClose(); }

    TStatic picture{*this, AboutControl::Picture};
    TStatic windowsVersionText{*this, AboutControl::ToolkitVersion};
    TStatic dosVersionText{*this, AboutControl::KernelVersion};
    TStatic memoryText{*this, AboutControl::MemoryAvailable};
    TStatic resourcesText{*this, AboutControl::ResourcesFree};
    QString bitmapPath_;
};

// The figures as the box writes them.
QString versionText(int major, int minor);             // "%d.%d"
QString memoryText(unsigned long bytes);               // whole KB, "%lu KB"
QString resourcesText(unsigned percent);               // "%u%% Free"
// Where a box of that size is centred on a screen of that size; may be negative.
TPoint centredPosition(int screenWidth, int screenHeight, int width, int height);
