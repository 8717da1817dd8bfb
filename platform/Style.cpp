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
    if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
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
    const QColor edge(0, 0, 0, 40), inside(0, 0, 0, 10);
    const int across = frame.width() - 2, down = frame.height() - 2;
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(frame.adjusted(1, 1, -1, -1), inside);
    painter->fillRect(QRect(frame.left() + 1, frame.top(), across, 1), edge);
    painter->fillRect(QRect(frame.left() + 1, frame.bottom(), across, 1), edge);
    painter->fillRect(QRect(frame.left(), frame.top() + 1, 1, down), edge);
    painter->fillRect(QRect(frame.right(), frame.top() + 1, 1, down), edge);
    // Rounded corners: a corner's pixel stays out; on a screen of twice the
    // density or more, its quarter towards the inside goes in.
    if (painter->deviceTransform().m11() >= 2) {
        const qreal left = frame.left() + 0.5, top = frame.top() + 0.5, right = frame.right(), bottom = frame.bottom();
        for (const QPointF corner : {QPointF(left, top), QPointF(right, top), QPointF(left, bottom), QPointF(right, bottom)})
            painter->fillRect(QRectF(corner, QSizeF(0.5, 0.5)), edge);
    }
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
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
