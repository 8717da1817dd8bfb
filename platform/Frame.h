#pragma once
// The program's main window: a caption, a menu bar whose commands go to the
// client dialog first and then to the frame, and the client dialog inside.

#include "platform/Dialog.h"
#include "platform/Template.h"
#include "platform/Window.h"

#include <QIcon>
#include <QList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class FrameWidget;

class TFrameWindow : public TWindow {
public:
    // The frame owns its client, and takes its size, fixed.
    TFrameWindow(const QString& caption, std::unique_ptr<TDialog> client);
    ~TFrameWindow() override;

    void assignMenu(const MenuTemplate& menu) { menu_ = &menu; }
    // The icon is loaded once the window is first on the screen: reading its
    // pictures (and the image plug-ins they need) would delay the window.
    void setIcon(std::function<QIcon()> load) { loadIcon_ = std::move(load); }
    void setCreatePosition(int x, int y) { createPosition_ = {x, y}; }

    // Creates the window and runs setupWindow; show() puts it on the screen.
    void create();
    void show();
    // Runs the clean-up once, then destroys the window.
    void destroyFrame();

    void routeCommand(ControlId id);
    // Runs the command enablers of every menu item, as opening its menu does.
    void updateCommandEnablers();
    QAction* menuItem(ControlId id) const;

    TDialog* client() const { return client_.get(); }
    // Top-left corner in screen coordinates, renewed on every move while the
    // window is neither minimized nor maximized.
    TPoint lastPosition() const { return toTPoint(lastPosition_); }
    void moveWindow(int x, int y);
    void setTopmost(bool topmost);
    bool isTopmost() const;
    bool isMainWindow = false;
    // Called once the clean-up is done, before the window goes (the
    // application's way to end the program there).
    std::function<void()> afterCleanup;

    void evClose();
    void evMove();

protected:
    // Creates the client's window and fits the frame around it.
    virtual void setupWindow();
    virtual void cleanupWindow() {}

    ResponseTable responses;

private:
    void buildMenu(FrameWidget* window);
    void enableItems(const QList<QAction*>& actions);

    QString caption_;
    std::unique_ptr<TDialog> client_;
    const MenuTemplate* menu_ = nullptr;
    std::function<QIcon()> loadIcon_;
    QPoint createPosition_{0, 0};
    QPoint lastPosition_{0, 0};
    bool cleanedUp_ = false;
};
