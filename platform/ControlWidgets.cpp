#include "platform/ControlWidgets.h"

#include "platform/AccessibleTable.h"

#include "platform/PlainText.h"

#include "platform/Gdi.h"
#include "platform/NavigationKey.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOption>

void EditWidget::filterDigits(bool everyInsertion)
{
    digits_ = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    if (!everyInsertion)
        return;
    checksEveryInsertion_ = true;
    setValidator(digits_);
    // Emitted when Qt's check refuses a paste, a drop or an insertion.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (onRefused)
            onRefused();
    });
}

bool EditWidget::textPassesFilter() const
{
    if (!digits_)
        return true;
    QString current = text();
    int position = 0;
    return digits_->validate(current, position) == QValidator::Acceptable;
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        emit stepped(event->key() == Qt::Key_Up ? SpinArrows::lineUp : SpinArrows::lineDown);
        return;
    }
    const QString typed = event->text();
    const bool isCharacter = digits_ && !typed.isEmpty() && typed.at(0).isPrint()
                             && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!isCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString before = text();
    const int start = selectionStart() >= 0 ? selectionStart() : cursorPosition();
    const int length = selectedText().size();
    const int cursor = cursorPosition();
    typing_ = true;
    setValidator(nullptr);
    QLineEdit::keyPressEvent(event);   // the character goes in and the change is reported
    typing_ = false;
    if (!textPassesFilter()) {
        setText(before);
        if (length > 0)
            setSelection(start, length);
        else
            setCursorPosition(cursor);
        if (checksEveryInsertion_ && onRefused)
            onRefused();
    }
    setValidator(checksEveryInsertion_ ? digits_ : nullptr);
}

void EditWidget::focusOutEvent(QFocusEvent* event)
{
    // The selection stays, as the desktop's edits keep it: Qt's line edit
    // drops it while it still has the screen reader's attention, which
    // then says "Text unselected" as the user leaves.
    QFocusEvent keepingSelection(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&keepingSelection);
    // A box or popup that opens takes the focus without the user leaving the edit.
    const Qt::FocusReason reason = event->reason();
    if (typing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!textPassesFilter() && onInvalidLeave) {
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            onInvalidLeave();
        });
    }
}

namespace {
constexpr double readableText = 4.5;      // contrast of a text against its background
constexpr double visibleEdge = 3.0;       // contrast of a control's edge against its background
}

void RadioWidget::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect circle = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const QColor background = palette().color(backgroundRole());
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    const QColor edge = mixWithContrast(text, background, background, visibleEdge);
    // Every button's edge is the same antialiased circle: drawn once for its
    // size, colour and density, and copied.
    QPainter painter(this);
    const qreal scale = painter.deviceTransform().m11();
    const QString key = QStringLiteral("tarvin-radio-edge-%1-%2-%3-%4")
                            .arg(circle.width())
                            .arg(circle.height())
                            .arg(edge.rgba(), 0, 16)
                            .arg(scale);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(circle.size() * scale);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setPen(QPen(edge, 1.2));
        drawing.setBrush(Qt::NoBrush);
        drawing.drawEllipse(QRectF(QPointF(0, 0), circle.size()).adjusted(1, 1, -1, -1));
        drawing.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(circle.topLeft(), picture);
}

namespace {
// A static text one can stop at: told as read-only text, named by what it
// is for, so that a screen reader reads its value once and its description
// (a readout's details) on arrival and on "where am I", which it never
// reads of a label.
class ReadoutAccessible : public QAccessibleWidget, public ReadOnlyTextInterface {
public:
    explicit ReadoutAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::EditableText) {}
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        const QString name = QAccessibleWidget::text(QAccessible::Name);
        const QString shown = label()->text();
        if (t == QAccessible::Name)   // "10, days between" is a readout's name with its text first
            return !shown.isEmpty() && name.startsWith(shown + QStringLiteral(", ")) ? name.mid(shown.size() + 2) : name;
        if (t == QAccessible::Value)
            return shown;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
    QString readText() const override { return label()->text(); }
};

QAccessibleInterface* readoutAccessible(const QString&, QObject* object)
{
    auto* label = qobject_cast<StaticWidget*>(object);
    return label && label->focusPolicy() != Qt::NoFocus ? new ReadoutAccessible(label) : nullptr;
}
}

StaticWidget::StaticWidget(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    static const bool described = (QAccessible::installFactory(readoutAccessible), true);
    Q_UNUSED(described);
    keepGreyReadable();
}

void StaticWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepGreyReadable();
}

void StaticWidget::keepGreyReadable()
{
    const QColor background = palette().color(QPalette::Active, backgroundRole());
    const QColor text = palette().color(QPalette::Active, foregroundRole());
    const QColor grey = mixWithContrast(text, background, background, readableText);
    if (palette().color(QPalette::Disabled, foregroundRole()) == grey)
        return;   // also ends the change event that setting it raises
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, foregroundRole(), grey);
    setPalette(readable);
}

void RadioWidget::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: break;
    }
    const QList<QAbstractButton*> buttons = group() ? group()->buttons() : QList<QAbstractButton*>{};
    if (step == 0 || buttons.size() < 2) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const int count = int(buttons.size());
    for (int i = 1; i < count; ++i) {
        QAbstractButton* next = buttons[((buttons.indexOf(this) + step * i) % count + count) % count];
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::OtherFocusReason);
            if (!next->isChecked())
                next->click();
            break;
        }
    }
}

namespace {
// Named by what it is for; its value, and its read-only text, is its choice
// as spoken (the entry's accessible text, else its text); its list drops down.
class DropDownAccessible : public QAccessibleWidget, public ReadOnlyTextInterface {
public:
    explicit DropDownAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString choice() const
    {
        const QString spoken = box()->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box()->currentText() : spoken;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The choice as text: nothing to select or edit.
    QString readText() const override { return choice(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return choice();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
};

QAccessibleInterface* dropDownAccessible(const QString&, QObject* object)
{
    auto* box = qobject_cast<DropDownWidget*>(object);
    return box ? new DropDownAccessible(box) : nullptr;
}
}

namespace {
class RadioGroupAccessible : public QAccessibleWidget {
public:
    explicit RadioGroupAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}
};

QAccessibleInterface* radioGroupAccessible(const QString&, QObject* object)
{
    auto* group = qobject_cast<RadioGroupWidget*>(object);
    return group ? new RadioGroupAccessible(group) : nullptr;
}
}

RadioGroupWidget::RadioGroupWidget(const QString& title, QWidget* parent) : QWidget(parent)
{
    static const bool described = (QAccessible::installFactory(radioGroupAccessible), true);
    Q_UNUSED(described);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
}

DropDownWidget::DropDownWidget(QWidget* parent) : QComboBox(parent)
{
    static const bool described = (QAccessible::installFactory(dropDownAccessible), true);
    Q_UNUSED(described);
}

namespace {
// Told to screen readers as a spin box whose increase and decrease step the value.
class SpinArrowsAccessible : public QAccessibleWidget {
public:
    explicit SpinArrowsAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        auto* arrows = static_cast<SpinArrows*>(widget());
        if (name == increaseAction())
            arrows->scroll(SpinArrows::lineUp);
        else if (name == decreaseAction())
            arrows->scroll(SpinArrows::lineDown);
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* spinArrowsAccessible(const QString&, QObject* object)
{
    auto* arrows = qobject_cast<SpinArrows*>(object);
    return arrows ? new SpinArrowsAccessible(arrows) : nullptr;
}
}

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent)
{
    static const bool described = (QAccessible::installFactory(spinArrowsAccessible), true);
    Q_UNUSED(described);
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(50);
        step();
    });
}

void SpinArrows::step()
{
    // Arrows that take no focus lose no focus to a box that a step opens: the
    // box stops them instead.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window()) {
        stop();
        return;
    }
    if (held_ >= 0)
        emit scrolled(held_);
}

void SpinArrows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= (held_ == i) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
                               &painter, this);
    }
}

void SpinArrows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    held_ = event->position().y() < height() / 2 ? lineUp : lineDown;
    update();
    step();
    repeat_.start(250);
}

void SpinArrows::mouseReleaseEvent(QMouseEvent*) { stop(); }

void SpinArrows::stop()
{
    repeat_.stop();
    held_ = -1;
    update();
}

void StaticWidget::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

PaintedAreaWidget::PaintedAreaWidget(QWidget* parent) : QWidget(parent) {}

// The focus mark reads against the window's background at 3:1 or more, as
// marks of the interface must: in the scheme's highlight where that does,
// else in its text colour.
void PaintedAreaWidget::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    const QPalette& p = palette();
    const QColor background = p.color(QPalette::Window), highlight = p.color(QPalette::Highlight);
    const QColor mark = contrastRatio(highlight, background) >= 3.0 ? highlight : p.color(QPalette::WindowText);
    QPainter painter(this);
    QPen pen(mark, markWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(markWidth / 2.0, markWidth / 2.0, -markWidth / 2.0, -markWidth / 2.0));
}

void PaintedAreaWidget::keyPressEvent(QKeyEvent* event)
{
    static const std::pair<int, NavigationKey> keys[] = {
        {Qt::Key_Left, NavigationKey::left},       {Qt::Key_Right, NavigationKey::right},
        {Qt::Key_Up, NavigationKey::up},           {Qt::Key_Down, NavigationKey::down},
        {Qt::Key_PageUp, NavigationKey::pageUp},   {Qt::Key_PageDown, NavigationKey::pageDown},
        {Qt::Key_Home, NavigationKey::home},       {Qt::Key_End, NavigationKey::end},
    };
    if (!(event->modifiers() & ~Qt::KeypadModifier))
        for (const auto& [key, navigation] : keys)
            if (event->key() == key) {
                emit navigationKey(int(navigation));
                return;
            }
    QWidget::keyPressEvent(event);
}

// The table the area stands for is told focused as a whole once the focus
// has come; its selected cell then takes it, after that.
void PaintedAreaWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, [this] { tellFocusedCell(this); }, Qt::QueuedConnection);
}

// The press has given the focus already; the click is the dialog's.
void PaintedAreaWidget::mousePressEvent(QMouseEvent* event) { event->ignore(); }
