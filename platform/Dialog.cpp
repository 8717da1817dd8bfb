#include "platform/Dialog.h"

#include "platform/AccessibleTable.h"
#include "platform/DesktopFont.h"
#include "platform/DropDownWidget.h"
#include "platform/EditWidget.h"
#include "platform/LayoutDirection.h"
#include "platform/PaintedAreaWidget.h"
#include "platform/RadioGroupWidget.h"
#include "platform/RadioWidget.h"
#include "platform/SpinArrows.h"
#include "platform/StaticWidget.h"
#include "platform/MessageBox.h"
#include "platform/Style.h"
#include "platform/TemplateText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>

// ---- response table ----

void ResponseTable::on(Notification notification, ControlId id, std::function<void()> handler)
{
    handlers_.try_emplace({notification, id.value()}, std::move(handler));
}

void ResponseTable::onEnable(ControlId id, std::function<void(TCommandEnabler&)> handler)
{
    enablers_.try_emplace(id.value(), std::move(handler));
}

bool ResponseTable::dispatch(Notification notification, ControlId id) const
{
    const auto handler = handlers_.find({notification, id.value()});
    if (handler == handlers_.end())
        return false;
    handler->second();
    return true;
}

bool ResponseTable::enable(TCommandEnabler& enabler) const
{
    const auto handler = enablers_.find(enabler.id().value());
    if (handler == enablers_.end())
        return false;
    handler->second(enabler);
    return true;
}

// ---- units ----

DialogUnits DialogUnits::forFont(const QFont& font)
{
    // As the window system measures a dialog font: the mean width of the 52
    // letters, rounded, and the height of a line, its ascent and its descent
    // each rounded up to whole pixels.
    const QFontMetricsF metrics(font);
    const int letters = int(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    return {(letters / 26 + 1) / 2, int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()))};
}

// ---- the dialog's widget ----

class DialogWidget : public QWidget, public AccessibleTableOwner {
public:
    DialogWidget(TDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {}
    const std::vector<const AccessibleTableSource*>& accessibleTables() const override
    {
        return dialog_.accessibleTables();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        TDC dc(painter);
        dialog_.evPaint(dc, toTRect(event->rect()));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            dialog_.evLButtonDown(toTPoint(event->position().toPoint()));
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            dialog_.pressEnter();
            return;
        case Qt::Key_Escape:
            dialog_.dispatchNotification(Notification::Command, IDCANCEL);
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The dialog decides: its close handling destroys the window.
        event->ignore();
        dialog_.evClose();
    }

private:
    TDialog& dialog_;
};

// ---- the dialog ----

void TDialog::addAccessibleTable(const AccessibleTableSource& source) { accessibleTables_.push_back(&source); }

TDialog::TDialog(TWindow* parent, const DialogTemplate& dialogTemplate)
    : parent_(parent), template_(dialogTemplate), mirrored_(useCatalogDirection())
{
    for (const ControlTemplate& control : template_.controls)
        if (control.kind == ControlKind::DefPushButton) {
            defaultId_ = control.id;
            break;
        }
}

TDialog::~TDialog() { destroyWindow(); }

namespace {
// The control's widget, with its text as translated.
QWidget* makeWidget(const ControlTemplate& control, const QString& text, QWidget* window)
{
    switch (control.kind) {
    case ControlKind::LeftText:
    case ControlKind::CenteredText: {
        auto* label = new StaticWidget(text, window);
        // A text runs from the window's start, whatever its own letters: Qt
        // would align a figure ("6.4") of a mirrored window to the left.
        const Qt::Alignment start = window->isRightToLeft() ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
        label->setAlignment((control.kind == ControlKind::CenteredText ? Qt::AlignHCenter : start) | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::BlackFrame:   // where the dialog paints
        return new PaintedAreaWidget(window);
    case ControlKind::GrayFrame: {
        auto* frame = new QFrame(window);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
        frame->setPalette(palette);
        return frame;
    }
    case ControlKind::WhiteRect: {
        auto* rect = new QFrame(window);
        QPalette palette = rect->palette();
        palette.setColor(QPalette::Window, Qt::white);
        rect->setPalette(palette);
        return rect;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, window);
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return button;
    }
    case ControlKind::AutoRadioButton: {
        auto* radio = new RadioWidget(text, window);
        // Its text on the other side of its circle: as in a window that runs the other way.
        if (control.styles & style::BS_LEFTTEXT)
            radio->setLayoutDirection(window->isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
        return radio;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(text, window);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case ControlKind::DropDownList:
        return new DropDownWidget(window);
    case ControlKind::Edit: {
        auto* edit = new EditWidget(window);
        if (control.styles & style::ES_RIGHT)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else if (control.styles & style::ES_CENTER)
            edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        edit->setFrame(control.styles & style::WS_BORDER);
        edit->setContextMenuPolicy(Qt::DefaultContextMenu);
        return edit;
    }
    case ControlKind::VScrollBar:
        return new SpinArrows(window);
    }
    return new QWidget(window);
}

bool takesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::AutoRadioButton:
    case ControlKind::DropDownList:
    case ControlKind::Edit:
    case ControlKind::BlackFrame:     // a place the dialog paints
    case ControlKind::CenteredText:   // a readout one can stop at and read
        return true;
    default:
        return false;
    }
}
}

void TDialog::create(QWidget* parentWidget, bool modalWindow)
{
    useWindowStyle();
    auto* window = new DialogWidget(*this, parentWidget);
    attach(window);
    if (modalWindow) {
        // A window of its own over its parent, before set-up places it.
        window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window->setWindowModality(Qt::ApplicationModal);
    }
    desktopScale_ = desktopFontScale();
    QFont font(installedFace(QString::fromUtf8(template_.fontFace)));
    font.setPointSizeF(template_.pointSize * desktopScale_);
    window->setFont(font);
    window->setLayoutDirection(mirrored_ ? Qt::RightToLeft : Qt::LeftToRight);
    units_ = DialogUnits::forFont(font);
    window->setAutoFillBackground(true);
    window->setObjectName(QString::fromUtf8(template_.name));
    window->setFixedSize(units_.x(template_.cx), units_.y(template_.cy));
    if (template_.caption)
        window->setWindowTitle(templateText(template_.caption));
    buildControls(window);
    for (TControl* control : controls())
        control->bind(controlWidget(control->id()));
    setupWindow();
}

void TDialog::buildControls(QWidget* window)
{
    QButtonGroup* radioGroup = nullptr;
    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& control : template_.controls) {
        // Qt lays out a text of symbols alone ("<<", "<--") the way the
        // application runs: mirrored, it reads as its mirror image (">>"),
        // pointing the way the mirrored window runs.
        const QString text = templateText(control.text);
        QWidget* w = makeWidget(control, text, window);
        w->setObjectName(objectNameOf(control.id));
        // Before the name: what a screen reader is told of a control can depend on whether it takes the focus.
        w->setFocusPolicy(takesFocus(control.kind) && (control.styles & style::WS_TABSTOP) ? Qt::StrongFocus
                                                                                           : Qt::NoFocus);
        const QString name = withoutMnemonic(text).trimmed();
        const char* description = descriptionOf(control);
        w->setAccessibleName(description ? templateText(description) : name);
        if (w->accessibleName().isEmpty())
            markAsDecoration(w);
        int width = units_.x(control.cx);
        int height = units_.y(control.cy);
        if (control.kind == ControlKind::DropDownList)
            height = units_.y(12) + 2;   // the closed box; the list drops below it
        if (control.kind == ControlKind::AutoRadioButton)
            width = std::max(width, w->sizeHint().width());   // this style's circle is wider
        const int left = units_.x(control.x);
        w->setGeometry(mirrored_ ? window->width() - left - width : left, units_.y(control.y), width, height);
        if (control.kind == ControlKind::GroupBox)
            groupBoxes.push_back(w);
        else if (!qobject_cast<PaintedAreaWidget*>(w)) {
            w->setAutoFillBackground(true);   // repaints of a control stay the control's own
            // Around a button's or a list's face is the dialog's background,
            // not the face's colour (a scheme may make them differ).
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
                w->setBackgroundRole(QPalette::Window);
        }

        if (control.styles & style::WS_GROUP)
            radioGroup = nullptr;
        if (control.kind == ControlKind::AutoRadioButton) {
            if (!radioGroup)
                radioGroup = new QButtonGroup(window);
            radioGroup->addButton(static_cast<QRadioButton*>(w));
        }

        const ControlId id = control.id;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            QObject::connect(button, &QAbstractButton::clicked, window,
                             [this, id] { dispatchNotification(Notification::Command, id); });
        else if (auto* list = qobject_cast<QComboBox*>(w))
            QObject::connect(list, &QComboBox::activated, window,
                             [this, id] { dispatchNotification(Notification::SelChange, id); });
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            QObject::connect(edit, &QLineEdit::textChanged, window,
                             [this, id] { dispatchNotification(Notification::EditChange, id); });
        else if (auto* spin = qobject_cast<SpinArrows*>(w))
            QObject::connect(spin, &SpinArrows::scrolled, window, [this, id](int code) { evVScroll(code, id); });
        else if (auto* area = qobject_cast<PaintedAreaWidget*>(w))
            QObject::connect(area, &PaintedAreaWidget::navigationKey, window,
                             [this, id](int key) { evNavigationKey(id, NavigationKey(key)); });
        if (auto* edit = qobject_cast<EditWidget*>(w))
            QObject::connect(edit, &EditWidget::stepped, window, [this, id](int code) { evVScroll(code, id); });
    }
    keepEditTextsClear(window);
    // Group boxes lie behind the controls they surround, and a box behind
    // the boxes inside it, whose frames its own would cover: lowered from
    // the smallest to the largest, the largest is the last and lowest.
    std::vector<QWidget*> smallestFirst = groupBoxes;
    std::stable_sort(smallestFirst.begin(), smallestFirst.end(), [](const QWidget* a, const QWidget* b) {
        return a->width() * a->height() < b->width() * b->height();
    });
    for (QWidget* box : smallestFirst)
        box->lower();
    groupRadioButtons(window, groupBoxes);
}

const char* TDialog::descriptionOf(const ControlTemplate& control) const
{
    if (!mirrored_)
        return control.description;
    for (const auto& [first, second] : twins_)
        if (control.id == first || control.id == second) {
            const ControlId twin = control.id == first ? second : first;
            for (const ControlTemplate& other : template_.controls)
                if (other.id == twin)
                    return other.description;
        }
    return control.description;
}

namespace {
// A group box's mnemonic moves the focus to the first control it frames
// that takes the focus, or to the checked one of a radio pair, as the
// desktop's dialogs do. (Qt's group box looks only among its own children,
// and the template's boxes only lie behind their controls.)
class GroupMnemonic : public QObject {
public:
    explicit GroupMnemonic(QGroupBox* box) : QObject(box), box_(box) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        QWidget* first = nullptr;
        QWidget* checked = nullptr;
        for (QWidget* w : framedControls(box_)) {
            if (!w->isEnabled())
                continue;
            if (!first)
                first = w;
            if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->isChecked())
                checked = w;
        }
        if (QWidget* target = checked ? checked : first)
            target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

    // The controls inside the box that take the focus, in the tab order
    // (the focus chain's).
    static std::vector<QWidget*> framedControls(const QGroupBox* box)
    {
        QWidget* window = box->parentWidget();
        std::vector<QWidget*> framed;
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus && window->isAncestorOf(w)
                && box->geometry().contains(w->mapTo(window, w->rect().center())))
                framed.push_back(w);
        return framed;
    }

private:
    QGroupBox* box_;
};
}

// The template lays the year's spin arrows over the right end of its edit
// (the left end, mirrored), as the window system draws a scroll bar over a
// border; the edit's text keeps clear of what they cover beyond the border.
void TDialog::keepEditTextsClear(QWidget* window)
{
    const QList<SpinArrows*> arrows = window->findChildren<SpinArrows*>(Qt::FindDirectChildrenOnly);
    for (auto* edit : window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        for (const SpinArrows* spin : arrows)
            if (const QRect overlap = edit->geometry() & spin->geometry(); !overlap.isEmpty()) {
                const int covered = overlap.width() - edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
                QMargins margins = edit->textMargins();
                if (overlap.left() > edit->geometry().left())
                    margins.setRight(std::max(margins.right(), covered));
                else
                    margins.setLeft(std::max(margins.left(), covered));
                edit->setTextMargins(margins);
            }
}

// The radio buttons inside a titled group box become one group for screen
// readers, named by its title; the box itself then only decorates. The tab
// order stays the template's.
void TDialog::groupRadioButtons(QWidget* window, const std::vector<QWidget*>& groupBoxes)
{
    const QObjectList children = window->children();   // a copy: the loop moves some away
    std::vector<QWidget*> tabOrder;
    for (QObject* object : children)
        if (auto* w = qobject_cast<QWidget*>(object); w && w->focusPolicy() != Qt::NoFocus)
            tabOrder.push_back(w);
    for (QWidget* widget : groupBoxes)
        if (auto* box = static_cast<QGroupBox*>(widget); box->title().contains(QLatin1Char('&'))) {
            new GroupMnemonic(box);
            const QString key = QKeySequence::mnemonic(box->title()).toString(QKeySequence::NativeText);
            for (QWidget* control : GroupMnemonic::framedControls(box))
                control->setProperty(mnemonicKeyProperty, key);
        }
    // Each button belongs to the smallest titled box around it.
    std::map<QGroupBox*, std::vector<QWidget*>> radiosOf;
    for (QObject* object : children) {
        auto* radio = qobject_cast<QRadioButton*>(object);
        if (!radio)
            continue;
        QGroupBox* inner = nullptr;
        for (QWidget* widget : groupBoxes) {
            auto* box = static_cast<QGroupBox*>(widget);
            const QRect r = box->geometry();
            if (!box->title().isEmpty() && r.contains(radio->geometry().center())
                && (!inner || r.width() * r.height() < inner->width() * inner->height()))
                inner = box;
        }
        if (inner)
            radiosOf[inner].push_back(radio);
    }
    for (QWidget* widget : groupBoxes) {
        auto* box = static_cast<QGroupBox*>(widget);
        const auto found = radiosOf.find(box);
        if (found == radiosOf.end())
            continue;
        const std::vector<QWidget*>& radios = found->second;
        QRect area = box->geometry();
        for (QWidget* radio : radios)
            area |= radio->geometry();
        auto* group = new RadioGroupWidget(withoutMnemonic(box->title()), window);
        group->setGeometry(area);
        group->stackUnder(radios.front());   // where the buttons were, for the order screen readers tell
        for (QWidget* radio : radios) {
            const QRect inGroup = radio->geometry().translated(-area.topLeft());
            radio->setParent(group);
            radio->setGeometry(inGroup);
        }
        markAsDecoration(box);
    }
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QWidget* TDialog::controlWidget(ControlId id) const
{
    if (!widget())
        return nullptr;
    return widget()->findChild<QWidget*>(objectNameOf(id));
}

void TDialog::dispatchNotification(Notification notification, ControlId id)
{
    if (responses.dispatch(notification, id))
        return;
    // Without a handler of its own, a dialog ends on OK and Cancel.
    if (notification == Notification::Command && (id == IDOK || id == IDCANCEL))
        destroy(id.value());
}

void TDialog::setDefaultId(ControlId id)
{
    if (auto* old = qobject_cast<QPushButton*>(controlWidget(defaultId_)))
        old->setDefault(false);
    defaultId_ = id;
    if (auto* button = qobject_cast<QPushButton*>(controlWidget(id)))
        button->setDefault(true);
}

void TDialog::pressEnter()
{
    // A push button with the focus is the default one while it has it.
    QWidget* focus = widget() ? widget()->focusWidget() : nullptr;
    if (auto* button = qobject_cast<QPushButton*>(focus); button && button->parentWidget() == widget()) {
        button->click();
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(controlWidget(defaultId_))) {
        if (button->isEnabled())
            dispatchNotification(Notification::Command, defaultId_);
        return;
    }
    dispatchNotification(Notification::Command, defaultId_);
}

void TDialog::execute()
{
    create(parent_ && parent_->widget() ? parent_->widget()->window() : nullptr, true);
    QWidget* window = widget();
    window->show();
    window->activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void TDialog::destroy(int result)
{
    if (modalLoop_)
        modalLoop_->exit(result);
    destroyWindow();
}
