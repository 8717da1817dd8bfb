#include "platform/Style.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

#include <functional>

namespace {
// An icon made by the function the first time it is drawn or measured.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};
}

namespace {
// As the window system makes a closed list's arrow button: as wide as a
// vertical scroll bar, within the box's frame.
int arrowButtonWidth(const QStyleOptionComplex* option, const QWidget* widget)
{
    const QStyle* style = QApplication::style();
    return style->pixelMetric(QStyle::PM_ScrollBarExtent, option, widget)
        + style->pixelMetric(QStyle::PM_ComboBoxFrameWidth, option, widget);
}
}

namespace {
// Drawing on whole pixels, without antialiasing, while it lives; the
// painter's own setting comes back after.
class WholePixels {
public:
    explicit WholePixels(QPainter* painter)
        : painter_(painter), antialiased_(painter->testRenderHint(QPainter::Antialiasing))
    {
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    ~WholePixels() { painter_->setRenderHint(QPainter::Antialiasing, antialiased_); }
    WholePixels(const WholePixels&) = delete;
    WholePixels& operator=(const WholePixels&) = delete;

private:
    QPainter* painter_;
    bool antialiased_;
};

// The four sides of a box one pixel wide, without its corners' pixels; on a
// screen of twice the density or more the quarter of each corner pixel
// towards the inside goes in too, for a rounded corner.
void fillSides(QPainter* painter, const QRect& box, const QColor& color)
{
    const int across = box.width() - 2, down = box.height() - 2;
    painter->fillRect(QRect(box.left() + 1, box.top(), across, 1), color);
    painter->fillRect(QRect(box.left() + 1, box.bottom(), across, 1), color);
    painter->fillRect(QRect(box.left(), box.top() + 1, 1, down), color);
    painter->fillRect(QRect(box.right(), box.top() + 1, 1, down), color);
    if (painter->deviceTransform().m11() >= 2) {
        const qreal left = box.left() + 0.5, top = box.top() + 0.5, right = box.right(), bottom = box.bottom();
        for (const QPointF corner : {QPointF(left, top), QPointF(right, top), QPointF(left, bottom), QPointF(right, bottom)})
            painter->fillRect(QRectF(corner, QSizeF(0.5, 0.5)), color);
    }
}

// Black at the alpha over the window's colour, as the one opaque colour the
// blend gives, rounded as Qt's raster engine rounds it. An opaque colour is
// filled straight into the picture; a translucent one is blended line by
// line, and a fill of 96 lines or more is handed to Qt's thread pool, which
// the first paint would start for it (three threads, their stacks and heaps).
QColor shadeOfWindow(const QPalette& palette, int alpha)
{
    const QBrush& window = palette.window();
    if (window.style() != Qt::SolidPattern || window.color().alpha() != 255)
        return QColor(0, 0, 0, alpha);
    const auto shade = [alpha](int channel) {
        const int t = channel * (255 - alpha);
        return (t + (t >> 8) + 0x80) >> 8;
    };
    const QColor colour = window.color();
    return QColor(shade(colour.red()), shade(colour.green()), shade(colour.blue()));
}

// Fusion's colours (its private helpers, as Qt 6.4 works them out).
QColor fusionOutline(const QPalette& palette)
{
    return palette.window().style() == Qt::TexturePattern ? QColor(0, 0, 0, 160) : palette.window().color().darker(140);
}

QColor fusionHighlightedOutline(const QPalette& palette)
{
    QColor outline = palette.highlight().color().darker(125);
    if (outline.value() > 160)
        outline.setHsl(outline.hue(), outline.saturation(), 160);
    return outline;
}

QColor fusionButtonColor(const QPalette& palette)
{
    QColor color = palette.button().color();
    color = color.lighter(100 + std::max(1, (180 - qGray(color.rgb())) / 6));
    color.setHsv(color.hue(), int(color.saturation() * 0.75), color.value());
    return color;
}

QColor mixed(const QColor& a, const QColor& b, int percentOfA)
{
    auto mix = [percentOfA](int x, int y) { return (x * percentOfA) / 100 + (y * (100 - percentOfA)) / 100; };
    QColor color = a;
    color.setRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), a.alpha());
    return color;
}

// Fusion's push button panel in its colours, gradient and states, filled on
// whole pixels: Fusion strokes three antialiased rounded outlines into a
// picture for each size of button, some 0.1 M instructions a button.
void drawButtonPanel(const QStyleOption* option, QPainter* painter)
{
    const QRect box = option->rect;
    if (box.width() < 4 || box.height() < 4)
        return;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton) && enabled;
    const bool down = option->state & (QStyle::State_Sunken | QStyle::State_On);
    const bool keyboardFocus = (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
    const QPalette& palette = option->palette;
    QColor face = fusionButtonColor(palette);
    QColor edge = keyboardFocus || isDefault ? fusionHighlightedOutline(palette) : fusionOutline(palette);
    if (isDefault)
        face = mixed(face, fusionHighlightedOutline(palette).lighter(130), 90);
    if (!enabled)
        edge = edge.lighter(115);
    const WholePixels wholePixels(painter);
    if (down) {
        painter->fillRect(box.adjusted(1, 1, -1, -1), face.darker(110));
    } else {
        const QColor top = enabled && (option->state & QStyle::State_MouseOver) ? face : face.darker(104);
        QLinearGradient gradient(0, box.top(), 0, box.bottom());
        gradient.setColorAt(0, top.lighter(124));
        gradient.setColorAt(1, top.lighter(102));
        painter->fillRect(box.adjusted(1, 1, -1, -1), gradient);
    }
    fillSides(painter, box, edge);
    fillSides(painter, box.adjusted(1, 1, -1, -1), QColor(255, 255, 255, 30));
}

// Fusion's frame of a line edit in its colours, drawn on whole pixels: its
// antialiased rounded outline cost some 70 000 instructions an edit.
void drawLineEditFrame(const QStyleOption* option, QPainter* painter)
{
    const QRect box = option->rect;
    if (box.width() < 4 || box.height() < 4)
        return;
    const bool focus = option->state & QStyle::State_HasFocus;
    const QColor highlighted = fusionHighlightedOutline(option->palette);
    const WholePixels wholePixels(painter);
    fillSides(painter, box, focus ? highlighted : fusionOutline(option->palette));
    if (focus) {
        QColor soft = highlighted;
        soft.setAlpha(40);
        fillSides(painter, box.adjusted(1, 1, -1, -1), soft);
    }
    // The inner shadow below the top.
    painter->fillRect(QRect(box.left() + 2, box.top() + 1, box.width() - 4, 1), QColor(0, 0, 0, 18));
}
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const
{
    // A box without a check box has none to place: Fusion measures the
    // title for it all the same, at every paint.
    if (control == CC_GroupBox && subControl == SC_GroupBoxCheckBox && !(option->subControls & SC_GroupBoxCheckBox))
        return {};
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel) {
        // Half a character in, while the title still fits.
        const int indent = option->fontMetrics.averageCharWidth() / 2;
        const QRect inLeftToRight = visualRect(option->direction, option->rect, rect);
        if (inLeftToRight.right() + indent <= option->rect.right())
            rect = visualRect(option->direction, option->rect, inLeftToRight.translated(indent, 0));
    }
    if (control == CC_ComboBox && (subControl == SC_ComboBoxArrow || subControl == SC_ComboBoxEditField)) {
        // Worked out left to right, mirrored back where the text runs the other way.
        auto leftToRight = [option](const QRect& r) { return visualRect(option->direction, option->rect, r); };
        const QRect arrow = leftToRight(QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget));
        const int narrower = std::max(0, arrow.width() - arrowButtonWidth(option, widget));
        if (subControl == SC_ComboBoxArrow)
            return leftToRight(arrow.adjusted(narrower, 0, 0, 0));
        return leftToRight(leftToRight(rect).adjusted(0, 0, narrower, 0));
    }
    return rect;
}

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const bool rightToLeft = (option ? option->direction : QApplication::layoutDirection()) == Qt::RightToLeft;
        return QIcon(new LazyIconEngine([base = baseStyle(), icon, rightToLeft] {
            QStyleOption mirrored;
            mirrored.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
            return base->standardIcon(icon, &mirrored, nullptr);
        }));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const bool overFusion = baseStyle()->name() == QLatin1String("fusion");
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (overFusion && element == PE_PanelButtonCommand && !(button && (button->features & QStyleOptionButton::Flat))) {
        drawButtonPanel(option, painter);
        return;
    }
    if (overFusion && element == PE_FrameLineEdit) {
        drawLineEditFrame(option, painter);
        return;
    }
    if (element != PE_FrameGroupBox || !overFusion) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's look, a box a shade darker than the window, below the title
    // when there is one; filled on whole pixels, without antialiasing, which
    // costs a fraction of a rounded outline's.
    constexpr int marginAboveFrame = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
    const int top = marginAboveFrame
        + (titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height()) : 0);
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    if (frame.width() < 2 || frame.height() < 2)
        return;
    const WholePixels wholePixels(painter);
    painter->fillRect(frame.adjusted(1, 1, -1, -1), shadeOfWindow(option->palette, 10));
    fillSides(painter, frame, shadeOfWindow(option->palette, 40));
}

void useWindowStyle()
{
    // Asked before the application has a style, QApplication::style() would make one only to be replaced.
    static const QStyle* installed = nullptr;
    if (installed && QApplication::style() == installed)
        return;
    auto* style = new WindowStyle;
    QApplication::setStyle(style);
    installed = style;
}
