#pragma once
// Drawing objects and a device context in the manner of the window system
// the program was designed for: pens, brushes and fonts are selected into a
// context and the ones it held before are put back afterwards.

#include "platform/Geometry.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QString>
#include <QStringList>

class QPainter;

using TColor = QColor;

// Multiply, then divide, rounding half away from zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

// The contrasts the interface keeps: of a text against its background, and
// of a control's edge or a mark against its background.
constexpr double readableTextContrast = 4.5;
constexpr double visibleEdgeContrast = 3.0;

// The contrast of two colours as the Web Content Accessibility Guidelines
// reckon it, from 1 (the same) to 21 (black on white).
double contrastRatio(TColor a, TColor b);
// The colour a share of the way from one colour to the other (0: from, 1: to).
TColor mixColors(TColor from, TColor to, double share);
// The colour closest to `to` on the way from `from` that keeps at least the
// contrast `ratio` against `background` (`from` itself when none does).
TColor mixWithContrast(TColor from, TColor to, TColor background, double ratio);

// A pen is drawn solid (Qt::SolidLine), dotted (Qt::DotLine) or not at all
// (Qt::NoPen); a brush fills with its colour.
using TPen = QPen;
using TBrush = QBrush;

// The face Qt is to be asked for: the named one when it is installed, else
// the first installed of its substitutes (QFont::insertSubstitutions), else
// the name itself. Asked by a name that is not installed, Qt searches
// fontconfig's fallbacks for it before it tries the substitutes; asked by
// an installed face, it searches nothing. Each name is resolved once.
QString installedFace(const QString& face);

class TFont {
public:
    // height > 0: the character cell height in pixels, as the window system
    // reads a positive height; weight 400 is normal, 700 bold.
    TFont(const QString& face, int height, int weight = 400);
    // The font of the face in which each of the texts, drawn centred across
    // the top of `box` (as drawTextCentered draws it), has all its ink inside
    // `inkArea`: at most the pixel size `height`, narrowed to three quarters
    // before it is made smaller. Worked out from one measurement of the
    // texts' ink, once for each installed face and set of arguments.
    static TFont fitting(const QString& face, int height, const QStringList& texts, const TRect& box,
                         const TRect& inkArea);
    // Starts working out, on a thread of its own, what fitting() with the
    // same arguments measures, so that fitting() finds it done or under way;
    // nothing unless fitting on threads is on.
    static void startFitting(const QString& face, int height, const QStringList& texts, const TRect& box,
                             const TRect& inkArea);
    // Off (the start), startFitting() starts nothing; turned off, it waits
    // for the fits under way, which must end before the application does.
    static void fitOnThreads(bool onThreads);
    const QFont& font() const { return font_; }
    int height() const { return height_; }

    // A text laid out in this font: its glyphs placed from its start at the
    // left and the top of its line, the advance it takes, and its ink.
    struct LaidOutText {
        QList<QGlyphRun> glyphs;
        qreal width = 0;
        QRectF ink;
    };
    // The text laid out in this font, kept: a grid draws the same few
    // numerals on every paint.
    const LaidOutText& laidOut(const QString& text) const;

private:
    TFont(const QFont& font, int height);
    QFont font_;
    int height_;
    mutable QHash<QString, LaidOutText> layouts_;
};

// A device-independent bitmap, loaded from the program's resources.
class TDib {
public:
    // Throws TXOwl when the bitmap cannot be loaded.
    explicit TDib(const QString& resourcePath);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// The colours of the window system's scheme that the program draws with
// (GetSysColor), from the palette of the window being painted.
struct SystemColors {
    TColor window, windowText, highlight, highlightText;
    bool operator==(const SystemColors&) const = default;
    // The scheme is dark when its text is lighter than its windows.
    bool isDark() const { return windowText.lightnessF() > window.lightnessF(); }
};

class TDC {
public:
    // On a widget's painter the colours are the widget's, else the application's.
    explicit TDC(QPainter& painter);
    ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    void selectObject(const TPen& pen) { pen_ = &pen; }
    void selectObject(const TBrush& brush) { brush_ = &brush; }
    void selectObject(const TFont& font) { font_ = &font; }

    // Puts back, when it ends, the pen, brush and font the context held
    // when it began.
    class ObjectScope {
    public:
        explicit ObjectScope(TDC& dc) : dc_(dc), pen_(dc.pen_), brush_(dc.brush_), font_(dc.font_) {}
        ~ObjectScope()
        {
            dc_.pen_ = pen_;
            dc_.brush_ = brush_;
            dc_.font_ = font_;
        }
        ObjectScope(const ObjectScope&) = delete;
        ObjectScope& operator=(const ObjectScope&) = delete;

    private:
        TDC& dc_;
        const TPen* pen_;
        const TBrush* brush_;
        const TFont* font_;
    };

    const TPen& pen() const { return *pen_; }
    const TBrush& brush() const { return *brush_; }
    // The stock font is made only when something is drawn in it.
    const TFont& font() const { return font_ ? *font_ : stockSystemFont(); }

    const SystemColors& systemColors() const { return colors_; }
    // Device pixels to a pixel of the drawing: 1, or 1.5 and 2 on a scaled screen.
    qreal devicePixelRatio() const;

    void setTextColor(TColor color) { textColor_ = color; }
    TColor textColor() const { return textColor_; }

    // Fills the inside and outlines it with the pen on its border pixels;
    // with the null pen only the fill is drawn, one pixel short of the right
    // and bottom edges, as the window system does it.
    void rectangle(int left, int top, int right, int bottom);
    // The whole bitmap, stretched into the rectangle.
    void stretchDIBits(const TRect& destination, const TDib& dib);
    // Centred across, at the top of the rectangle, on what lies beneath
    // (the window system's transparent background mode).
    void drawTextCentered(const QString& text, const TRect& rect);

    static const TPen& stockBlackPen();
    static const TBrush& stockWhiteBrush();
    static const TFont& stockSystemFont();

private:
    QPainter& painter_;
    const TPen* pen_;
    const TBrush* brush_;
    const TFont* font_ = nullptr;   // none selected: the stock font
    SystemColors colors_;
    TColor textColor_ = Qt::black;
};
