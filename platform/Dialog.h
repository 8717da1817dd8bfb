#pragma once
// A dialog built from a template: its window, the controls the template
// names, and the response table that routes their notifications.

#include "platform/CommandIds.h"
#include "platform/ControlId.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/NavigationKey.h"
#include "platform/Template.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class AccessibleTableSource;
class DialogWidget;
class QEventLoop;

// The menu's view of one command: the handler sets the check mark.
class TCommandEnabler {
public:
    explicit TCommandEnabler(ControlId id) : id_(id) {}
    ControlId id() const { return id_; }
    void setCheck(bool checked) { checked_ = checked; }
    bool checked() const { return checked_; }
    // A command that cannot be given here is shown greyed, with the hint saying why.
    void enable(bool enabled, const QString& hint = {})
    {
        enabled_ = enabled;
        hint_ = hint;
    }
    bool enabled() const { return enabled_; }
    const QString& hint() const { return hint_; }

private:
    ControlId id_;
    bool checked_ = false;
    bool enabled_ = true;
    QString hint_;
};

class ResponseTable {
public:
    void on(Notification notification, ControlId id, std::function<void()> handler);
    void onCommand(ControlId id, std::function<void()> handler) { on(Notification::Command, id, std::move(handler)); }
    void onEnable(ControlId id, std::function<void(TCommandEnabler&)> handler);
    bool dispatch(Notification notification, ControlId id) const;   // false: nothing answers
    bool enable(TCommandEnabler& enabler) const;

private:
    // The first handler given for a notification and identifier answers it.
    std::map<std::pair<Notification, int>, std::function<void()>> handlers_;
    std::map<int, std::function<void(TCommandEnabler&)>> enablers_;
};

// Pixels of a template's dialog units, from its font as the window system
// measures it.
struct DialogUnits {
    int baseWidth;    // average character width
    int baseHeight;   // character height
    int x(int units) const { return mulDiv(units, baseWidth, 4); }
    int y(int units) const { return mulDiv(units, baseHeight, 8); }
    static DialogUnits forFont(const QFont& font);
};

class TDialog : public ControlOwner {
public:
    TDialog(TWindow* parent, const DialogTemplate& dialogTemplate);
    ~TDialog() override;

    // Builds the window from the template, as a child of parentWidget (or a
    // window of its own without one, or a modal window over it), binds the
    // control objects, then runs setupWindow.
    void create(QWidget* parentWidget = nullptr, bool modalWindow = false);
    // Runs the dialog as a modal window of its own, until it is destroyed.
    void execute();

    void dispatchNotification(Notification notification, ControlId id) override;
    bool routeCommand(ControlId id) { return responses.dispatch(Notification::Command, id); }
    bool enableCommand(TCommandEnabler& enabler) const { return responses.enable(enabler); }

    // DM_SETDEFID: the command Enter sends; a control of that id shows as the default.
    void setDefaultId(ControlId id);
    ControlId defaultId() const { return defaultId_; }

    QWidget* controlWidget(ControlId id) const;
    const DialogUnits& units() const { return units_; }
    // The window runs right to left (LayoutDirection.h): each control stands
    // where the template's mirror image puts it, its symbols mirrored too.
    bool isMirrored() const { return mirrored_; }
    // How much larger than designed the desktop's font makes the dialog: its
    // font, and so its units, and what it draws in pixels grow by it.
    double desktopScale() const { return desktopScale_; }

    // Two controls that stand in each other's place once the window is
    // mirrored: there each is described as the template describes the
    // other ("…, left calendar"). Given before the window is made.
    void describeAsTwins(ControlId first, ControlId second) { twins_.emplace_back(first, second); }

    // Tables the dialog paints itself, for screen readers; the sources live as long as the dialog.
    void addAccessibleTable(const AccessibleTableSource& source);
    const std::vector<const AccessibleTableSource*>& accessibleTables() const { return accessibleTables_; }

    // Window events, reached from the dialog's widget.
    virtual void evPaint(TDC&, const TRect& /*rect*/) {}
    virtual void evLButtonDown(TPoint) {}
    // A line up or down from spin arrows, or from the Up and Down keys in an edit.
    virtual void evVScroll(int code, ControlId controlId) { Q_UNUSED(code); Q_UNUSED(controlId); }
    // A navigation key in a painted place that has the focus.
    virtual void evNavigationKey(ControlId area, NavigationKey key) { Q_UNUSED(area); Q_UNUSED(key); }
    // WM_CLOSE: by default ends the dialog with IDCANCEL.
    virtual void evClose() { destroy(IDCANCEL); }

protected:
    virtual void setupWindow() {}
    // Destroys the dialog's window, which ends its modal run if it has one.
    virtual void destroy(int result);

    ResponseTable responses;

private:
    friend class DialogWidget;
    void buildControls(QWidget* window);
    const char* descriptionOf(const ControlTemplate& control) const;
    static void groupRadioButtons(QWidget* window, const std::vector<QWidget*>& groupBoxes);
    static void keepEditTextsClear(QWidget* window);
    void pressEnter();

    TWindow* parent_;
    const DialogTemplate& template_;
    bool mirrored_;
    DialogUnits units_{6, 13};
    double desktopScale_ = 1;
    ControlId defaultId_ = IDOK;
    std::vector<const AccessibleTableSource*> accessibleTables_;
    std::vector<std::pair<ControlId, ControlId>> twins_;
    QEventLoop* modalLoop_ = nullptr;
};
