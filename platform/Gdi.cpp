#include "platform/Gdi.h"

#include "platform/Exception.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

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

namespace {
// A channel's share of the light, from its value from 0 to 1.
constexpr double linear(double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// The shares of the channels of 8 bits that nearly every colour has, worked
// out when the program is compiled: a channel's value as QColor gives it
// (redF(): its 16 bits over 65535, in float).
constexpr auto linearOf8Bits = [] {
    std::array<double, 256> shares{};
    for (int value = 0; value < 256; ++value)
        shares[value] = linear(float(value * 257) / 65535.0f);
    return shares;
}();

double linearChannel(const TColor& c, int value16, float value)
{
    // 257 times a value of 8 bits is that value in 16.
    return c.spec() == TColor::Rgb && value16 % 257 == 0 ? linearOf8Bits[value16 / 257] : linear(value);
}

double relativeLuminance(TColor c)
{
    const QRgba64 rgb = c.rgba64();
    return 0.2126 * linearChannel(c, rgb.red(), c.redF()) + 0.7152 * linearChannel(c, rgb.green(), c.greenF())
        + 0.0722 * linearChannel(c, rgb.blue(), c.blueF());
}
}

double contrastRatio(TColor a, TColor b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor mixColors(TColor from, TColor to, double share)
{
    auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return TColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

TColor mixWithContrast(TColor from, TColor to, TColor background, double ratio)
{
    TColor best = from;
    for (int step = 1; step <= 20; ++step) {
        const TColor candidate = mixColors(from, to, step / 20.0);
        if (contrastRatio(candidate, background) < ratio)
            break;
        best = candidate;
    }
    return best;
}

QString installedFace(const QString& face)
{
    static QHash<QString, QString> resolved;
    if (const auto it = resolved.constFind(face); it != resolved.constEnd())
        return *it;
    const QStringList installed = QFontDatabase::families();
    QString result = face;
    for (const QString& candidate : QStringList{face} + QFont::substitutes(face)) {
        // As the font database spells it (Qt keeps substitutes in lower case).
        const auto match = std::find_if(installed.begin(), installed.end(), [&](const QString& family) {
            return family.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (match != installed.end()) {
            result = *match;
            break;
        }
    }
    resolved.insert(face, result);
    return result;
}

TFont::TFont(const QFont& font, int height) : font_(font), height_(height) {}

TFont::TFont(const QString& face, int height, int weight) : font_(installedFace(face)), height_(height)
{
    font_.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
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

namespace {
// Whether every text, drawn as drawTextCentered draws it into the box, has
// every pixel it touches inside the ink area.
bool textsFit(const QFont& font, const QStringList& texts, const TRect& box, const TRect& inkArea)
{
    const QFontMetricsF metrics(font);
    for (const QString& text : texts) {
        const QRectF ink = metrics.tightBoundingRect(text).translated(
            box.left + (box.width() - metrics.horizontalAdvance(text)) / 2, box.top + metrics.ascent());
        if (std::floor(ink.left()) < inkArea.left || std::ceil(ink.right()) > inkArea.right
            || std::floor(ink.top()) < inkArea.top || std::ceil(ink.bottom()) > inkArea.bottom)
            return false;
    }
    return true;
}

// The ink of all the texts together, each drawn centred across the top of a
// box: left and right of the box's centre, and how far below its top it
// reaches. (A numeral's top lies below the line's: the face's ascent holds
// its accents.)
struct Ink {
    qreal left = 0, right = 0, bottom = 0;
};

Ink inkOf(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    Ink ink;
    for (const QString& text : texts) {
        const QRectF r = metrics.tightBoundingRect(text);
        const qreal half = metrics.horizontalAdvance(text) / 2;
        ink.left = std::min(ink.left, r.left() - half);
        ink.right = std::max(ink.right, r.right() - half);
        ink.bottom = std::max(ink.bottom, metrics.ascent() + r.bottom());
    }
    return ink;
}

// The largest share of a length that keeps `extent` (scaled by the share)
// within `room`; 1 when it fits as it is.
qreal shareWithin(qreal room, qreal extent) { return extent > room && extent > 0 ? room / extent : 1; }

struct FittedSize {
    int pixelSize;
    int stretch;
};

constexpr int narrowestStretch = 75;
}

namespace {
// The pixel size and stretch at which the face's texts fit (TFont::fitting).
FittedSize fitOf(const QString& family, int height, const QStringList& texts, const TRect& box, const TRect& inkArea)
{
    QFont font(family);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(height);
    // One measurement at the cell's height; the ink scales with the size
    // and, across, with the stretch. Narrower before smaller: the height
    // of a numeral reads better than its width.
    const Ink ink = inkOf(font, texts);
    const qreal centre = box.left + box.width() / 2.0;
    const qreal down = shareWithin(inkArea.bottom - box.top, ink.bottom);
    const qreal across = std::min(shareWithin(inkArea.right - centre, ink.right),
                                  shareWithin(centre - inkArea.left, -ink.left));
    // At a size below the measured one, less narrowing is needed.
    auto stretchAt = [&](int pixelSize) {
        return std::clamp(int(across * height / pixelSize * 100), narrowestStretch, 100);
    };
    FittedSize size{std::max(1, int(height * std::min(down, across * 100 / narrowestStretch))), 100};
    size.stretch = stretchAt(size.pixelSize);
    font.setPixelSize(size.pixelSize);
    font.setStretch(size.stretch);
    // Hinting may round a glyph's ink out by a pixel at the new size.
    for (const int computed = size.pixelSize;
         size.pixelSize > computed - 2 && size.pixelSize > 1 && !textsFit(font, texts, box, inkArea);) {
        size.stretch = stretchAt(--size.pixelSize);
        font.setPixelSize(size.pixelSize);
        font.setStretch(size.stretch);
    }
    return size;
}

// The fits worked out, once for each face and set of arguments, and those
// being worked out on threads of their own. Used from the windows' thread
// only; a thread's result is read once it has ended.
class Fits {
public:
    void start(const QString& family, int height, const QStringList& texts, const TRect& box, const TRect& inkArea)
    {
        const QString key = keyOf(family, height, texts, box, inkArea);
        if (!onThreads_ || done_.contains(key) || underWay_.contains(key))
            return;
        auto work = std::make_shared<UnderWay>();
        work->thread.reset(QThread::create([result = work.get(), family, height, texts, box, inkArea] {
            result->size = fitOf(family, height, texts, box, inkArea);
        }));
        work->thread->start();
        underWay_.insert(key, std::move(work));
    }
    FittedSize take(const QString& family, int height, const QStringList& texts, const TRect& box,
                    const TRect& inkArea)
    {
        const QString key = keyOf(family, height, texts, box, inkArea);
        if (const auto work = underWay_.find(key); work != underWay_.end()) {
            (*work)->thread->wait();
            done_.insert(key, (*work)->size);
            underWay_.erase(work);
        }
        auto it = done_.find(key);
        if (it == done_.end())
            it = done_.insert(key, fitOf(family, height, texts, box, inkArea));
        return *it;
    }
    void setOnThreads(bool onThreads)
    {
        if (!onThreads)
            awaitAll();
        onThreads_ = onThreads;
    }
    ~Fits() { awaitAll(); }

private:
    struct UnderWay {
        std::unique_ptr<QThread> thread;
        FittedSize size{};
    };
    static QString keyOf(const QString& family, int height, const QStringList& texts, const TRect& box,
                         const TRect& inkArea)
    {
        return QStringLiteral("%1/%2/%3,%4,%5,%6/%7,%8,%9,%10/%11")
            .arg(family)
            .arg(height)
            .arg(box.left).arg(box.top).arg(box.right).arg(box.bottom)
            .arg(inkArea.left).arg(inkArea.top).arg(inkArea.right).arg(inkArea.bottom)
            .arg(texts.join(QLatin1Char(' ')));
    }
    void awaitAll()
    {
        for (const std::shared_ptr<UnderWay>& work : std::as_const(underWay_))
            work->thread->wait();
        for (auto it = underWay_.cbegin(); it != underWay_.cend(); ++it)
            done_.insert(it.key(), (*it)->size);
        underWay_.clear();
    }

    bool onThreads_ = false;
    QHash<QString, FittedSize> done_;
    QHash<QString, std::shared_ptr<UnderWay>> underWay_;
};

Fits fits;
}

void TFont::fitOnThreads(bool onThreads) { fits.setOnThreads(onThreads); }

void TFont::startFitting(const QString& face, int height, const QStringList& texts, const TRect& box,
                         const TRect& inkArea)
{
    fits.start(installedFace(face), height, texts, box, inkArea);
}

TFont TFont::fitting(const QString& face, int height, const QStringList& texts, const TRect& box,
                     const TRect& inkArea)
{
    const QString family = installedFace(face);
    const FittedSize size = fits.take(family, height, texts, box, inkArea);
    QFont font(family);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(size.pixelSize);
    font.setStretch(size.stretch);
    return TFont(font, height);
}

const TPen& TDC::stockBlackPen()
{
    static const TPen pen(Qt::black, 1, Qt::SolidLine);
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
    : painter_(painter), pen_(&stockBlackPen()), brush_(&stockWhiteBrush())
{
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
    colors_ = {palette.color(QPalette::Window), palette.color(QPalette::WindowText),
               palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
}

TDC::~TDC() = default;

qreal TDC::devicePixelRatio() const
{
    const QPaintDevice* device = painter_.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

void TDC::rectangle(int left, int top, int right, int bottom)
{
    if (pen_->style() == Qt::NoPen) {
        painter_.fillRect(QRect(left, top, right - left - 1, bottom - top - 1), brush_->color());
        return;
    }
    painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_->color());
    const QColor color = pen_->color();
    if (pen_->style() != Qt::DotLine) {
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

const TFont::LaidOutText& TFont::laidOut(const QString& text) const
{
    auto it = layouts_.constFind(text);
    if (it != layouts_.constEnd())
        return *it;
    if (layouts_.size() > 512)
        layouts_.clear();
    QTextLayout layout(text, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setPosition({0, 0});
    layout.endLayout();
    LaidOutText laid;
    laid.width = line.naturalTextWidth();
    laid.glyphs = line.glyphRuns();
    for (QGlyphRun& run : laid.glyphs) {
        // The line's box, which the layout gives each run, is not the ink.
        run.setBoundingRect({});
        laid.ink |= run.boundingRect();
    }
    return *layouts_.insert(text, laid);
}

void TDC::drawTextCentered(const QString& text, const TRect& rect)
{
    const TFont::LaidOutText& laid = font().laidOut(text);
    const QPointF at(rect.left + (rect.width() - laid.width) / 2, rect.top);
    const QRect box = toQRect(rect);
    painter_.setPen(textColor_);
    const auto draw = [&] {
        for (const QGlyphRun& run : laid.glyphs)
            painter_.drawGlyphRun(at, run);
    };
    // Clipped to the rectangle, as the window system draws such text, where
    // the ink, or a pixel of antialiasing round it, would reach out of it.
    if (QRectF(box).contains(laid.ink.translated(at).adjusted(-1, -1, 1, 1))) {
        draw();
        return;
    }
    // The painter of a paint event has no clip of its own to keep.
    const bool clipped = painter_.hasClipping();
    const QRegion outer = clipped ? painter_.clipRegion() : QRegion();
    painter_.setClipRect(box, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    draw();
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
    painter_.drawImage(toQRect(destination), dib.image());
}
