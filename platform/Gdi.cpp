#include "platform/Gdi.h"

#include "platform/Exception.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cstdint>
#include <cstdlib>

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

TFont::TFont(const QString& face, int height, int weight, bool italic) : font_(face), height_(height)
{
    font_.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    font_.setItalic(italic);
    font_.setStyleStrategy(QFont::PreferAntialias);
    // The window system's positive height is the whole character cell
    // (ascent plus descent); Qt's pixel size is the em. Shrink the em until
    // the cell fits.
    int pixelSize = height;
    font_.setPixelSize(pixelSize);
    while (pixelSize > 1 && QFontMetrics(font_).height() > height) {
        --pixelSize;
        font_.setPixelSize(pixelSize);
    }
}

int screenLogPixelsY()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

const TPen& TDC::stockBlackPen()
{
    static const TPen pen(Qt::black, 1, TPen::Style::Solid);
    return pen;
}

const TBrush& TDC::stockWhiteBrush()
{
    static const TBrush brush(Qt::white);
    return brush;
}

const TFont& TDC::stockSystemFont()
{
    static const TFont font(QStringLiteral("Liberation Sans"), 16, 700);
    return font;
}

TDC::TDC(QPainter& painter)
    : painter_(painter), pen_(&stockBlackPen()), brush_(&stockWhiteBrush()), font_(&stockSystemFont())
{
}

TDC::~TDC() = default;

void TDC::rectangle(int left, int top, int right, int bottom)
{
    if (pen_->style() == TPen::Style::Null) {
        painter_.fillRect(QRect(left, top, right - left - 1, bottom - top - 1), brush_->color());
        return;
    }
    painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_->color());
    const QColor color = pen_->color();
    if (pen_->style() == TPen::Style::Solid) {
        painter_.setPen(QPen(color, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        return;
    }
    // Dotted: every other pixel along the border, starting at the top-left.
    int step = 0;
    auto dot = [&](int x, int y) {
        if (step++ % 2 == 0)
            painter_.fillRect(QRect(x, y, 1, 1), color);
    };
    for (int x = left; x < right - 1; ++x) dot(x, top);
    for (int y = top; y < bottom - 1; ++y) dot(right - 1, y);
    for (int x = right - 1; x > left; --x) dot(x, bottom - 1);
    for (int y = bottom - 1; y > top; --y) dot(left, y);
}

const QStaticText& TFont::laidOut(const QString& text) const
{
    auto it = layouts_.find(text);
    if (it == layouts_.end()) {
        if (layouts_.size() > 512)
            layouts_.clear();
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font_);
        it = layouts_.insert(text, laid);
    }
    return *it;
}

void TDC::drawTextCentered(const QString& text, const TRect& rect)
{
    const QFont& font = font_->font();
    const QStaticText& laid = font_->laidOut(text);
    const QSizeF size = laid.size();
    const QPointF at(rect.left + (rect.width() - size.width()) / 2, rect.top);
    painter_.setFont(font);
    painter_.setPen(textColor_);
    if (bkMode_ == BkMode::Opaque)
        painter_.fillRect(QRectF(at, size), Qt::white);
    // Clipped to the rectangle, as the window system draws such text. The
    // painter of a paint event has no clip of its own to keep.
    const bool clipped = painter_.hasClipping();
    const QRegion outer = clipped ? painter_.clipRegion() : QRegion();
    painter_.setClipRect(QRect(rect.left, rect.top, rect.width(), rect.height()), clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    painter_.drawStaticText(at, laid);
    if (clipped)
        painter_.setClipRegion(outer);
    else
        painter_.setClipping(false);
}

TDib::TDib(const QString& resourcePath) : image_(resourcePath)
{
    if (image_.isNull())
        throw TXOwl("Unable to load bitmap " + resourcePath.toStdString());
}

void TDC::stretchDIBits(const TRect& destination, const TDib& dib)
{
    painter_.drawImage(QRect(destination.left, destination.top, destination.width(), destination.height()),
                       dib.image());
}
