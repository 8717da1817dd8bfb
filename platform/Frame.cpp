#include "platform/Frame.h"

#include "platform/TemplateText.h"
#include "platform/WindowSystem.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <utility>

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(TFrameWindow& frame) : frame_(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();   // the frame decides, and destroys its window itself
        frame_.evClose();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QMainWindow::moveEvent(event);
        frame_.evMove();
    }

private:
    TFrameWindow& frame_;
};

namespace {
// Sets a window's icon after the window is first exposed, once the events
// of that moment (the first paint among them) are handled; then goes.
class IconOnFirstExposure : public QObject {
public:
    IconOnFirstExposure(QWidget* window, std::function<QIcon()> load)
        : QObject(window), window_(window), load_(std::move(load))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !setPending_) {
            setPending_ = true;
            QTimer::singleShot(0, this, [this] {
                window_->setWindowIcon(load_());
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<QIcon()> load_;
    bool setPending_ = false;
};
}

TFrameWindow::TFrameWindow(const QString& caption, std::unique_ptr<TDialog> client)
    : caption_(caption), client_(std::move(client))
{
}

TFrameWindow::~TFrameWindow() { destroyFrame(); }

void TFrameWindow::create()
{
    auto* window = new FrameWidget(*this);
    attach(window);
    window->setObjectName(QStringLiteral("frame"));
    window->setWindowTitle(caption_);
    window->setAccessibleName(caption_);
    // The frame keeps its client's size: it has no maximize button.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (menu_)
        buildMenu(window);
    window->move(createPosition_);
    lastPosition_ = createPosition_;
    setupWindow();
}

void TFrameWindow::setupWindow()
{
    auto* window = static_cast<QMainWindow*>(widget());
    if (client_) {
        client_->create(window);
        window->setCentralWidget(client_->widget());
    }
    window->adjustSize();
    window->setFixedSize(window->sizeHint());
}

void TFrameWindow::show()
{
    QWidget* w = widget();
    if (!w)
        return;
    // Some window systems place a window that was moved before it was shown
    // by its client area; put its frame where it was asked to be.
    const QPoint wanted = lastPosition_;
    w->show();
    if (w->pos() != wanted)
        w->move(wanted);
    lastPosition_ = wanted;
    if (loadIcon_ && w->windowHandle())
        w->windowHandle()->installEventFilter(new IconOnFirstExposure(w, std::exchange(loadIcon_, {})));
}

void TFrameWindow::destroyFrame()
{
    if (!hasWindow())
        return;
    if (!cleanedUp_) {
        cleanedUp_ = true;
        cleanupWindow();
        if (afterCleanup)
            afterCleanup();
    }
    destroyWindow();
    if (isMainWindow)
        QCoreApplication::exit(0);
}

void TFrameWindow::evClose() { destroyFrame(); }

void TFrameWindow::evMove()
{
    // Wayland tells a client nothing of where its window is: what Qt reports
    // there is no position, so the record keeps the last one the program set.
    if (!windowSystemReportsPositions())
        return;
    const QWidget* w = widget();
    if (w && !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        lastPosition_ = w->pos();
}

void TFrameWindow::moveWindow(int x, int y)
{
    if (QWidget* w = widget()) {
        w->move(x, y);
        if (windowSystemReportsPositions())
            evMove();   // the record follows at once, shown or not
        else
            lastPosition_ = {x, y};
    }
}

void TFrameWindow::setTopmost(bool topmost)
{
    QWidget* w = widget();
    if (!w || isTopmost() == topmost)
        return;
    Qt::WindowFlags flags = w->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    // QWidget::setWindowFlags would throw the native window away and make a
    // new one (unmapped, moved, without the focus). Tell the existing window
    // instead: on X11 Qt asks the window manager for its "above" state
    // (a _NET_WM_STATE client message to the root window), and keeps the flag
    // for any later mapping; the widget's record follows without a re-creation.
    w->overrideWindowFlags(flags);
    if (QWindow* window = w->windowHandle())
        window->setFlags(flags);
}

bool TFrameWindow::isTopmost() const
{
    const QWidget* w = widget();
    return w && (w->windowFlags() & Qt::WindowStaysOnTopHint);
}
void TFrameWindow::buildMenu(FrameWidget* window)
{
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(objectNameOf(menu_->id));
    QMenu* current = nullptr;
    QString currentTitle;
    for (const MenuItemTemplate& item : menu_->items) {
        const QString popup = templateText(item.popup);
        if (!current || popup != currentTitle) {
            current = bar->addMenu(popup);
            current->setToolTipsVisible(true);   // the hint of an item that cannot be chosen
            currentTitle = popup;
            QObject::connect(current, &QMenu::aboutToShow, window, [this, current] { enableItems(current->actions()); });
        }
        QAction* action = current->addAction(templateText(item.text));
        action->setObjectName(objectNameOf(item.command));
        if (item.accelerator)
            action->setShortcut(QKeySequence(QString::fromUtf8(item.accelerator)));
        const ControlId id = item.command;
        QObject::connect(action, &QAction::triggered, window, [this, id] { routeCommand(id); });
    }
    // An item with a check mark is told as checkable, and its state, before its menu first opens.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        enableItems(menu->actions());
    // F10 opens the first menu, as in the desktop's other programs; Qt gives
    // the menu bar no key of its own on Linux.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
}

void TFrameWindow::routeCommand(ControlId id)
{
    if (client_ && client_->routeCommand(id))
        return;
    responses.dispatch(Notification::Command, id);
}

void TFrameWindow::enableItems(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        TCommandEnabler enabler(action->objectName().toInt());
        const bool answered = (client_ && client_->enableCommand(enabler)) || responses.enable(enabler);
        if (!answered)
            continue;
        action->setCheckable(true);
        action->setChecked(enabler.checked());
        action->setEnabled(enabler.enabled());
        // The hint shows as the item's tooltip (none without one) and in the status tip.
        action->setToolTip(enabler.hint());
        action->setStatusTip(enabler.hint());
    }
}

void TFrameWindow::updateCommandEnablers()
{
    if (auto* window = qobject_cast<QMainWindow*>(widget()))
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
            enableItems(menu->actions());
}

QAction* TFrameWindow::menuItem(ControlId id) const
{
    return widget() ? widget()->findChild<QAction*>(objectNameOf(id)) : nullptr;
}
