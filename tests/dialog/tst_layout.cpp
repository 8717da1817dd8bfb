// The main dialog's and About's layouts hold in this run's language (LC_ALL), scale and
// fonts (CTest runs it once for each; tests/dialog/CMakeLists.txt): every control
// stands where the template puts it, mirrored in a language written from
// right to left; every text a control can show lies inside the part of the
// control that shows it, clear of every other control; the grids' cells
// follow the dialog's units; every numeral of the grids leaves its pixels
// inside its cell.
#include "../support/DialogFixture.h"
#include "../support/Translations.h"
#include "dialog/AboutDialog.h"
#include "platform/PaintedAreaWidget.h"
#include "platform/RadioGroupWidget.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOption>

#include <clocale>
#include <cmath>
#include <string_view>

namespace {
// A text as a control draws it: aligned in the rectangle `drawnIn` (the
// dialog's coordinates) in the control's font, to be seen inside `area`.
struct PlacedText {
    QWidget* control;
    QString text;
    QRectF area;
    Qt::Alignment alignment;
    std::optional<QRectF> drawnIn = {};   // where it is aligned, when not in `area`
    int flags = 0;                        // Qt::TextShowMnemonic where "&" marks a mnemonic
};

QRectF inDialog(QWidget* w, const QRect& r, QWidget* dialog)
{
    return QRectF(r.translated(w->mapTo(dialog, QPoint(0, 0))));
}

QStyleOptionButton buttonOption(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

QString widestDigits(const QFont& font, int count)
{
    const QFontMetricsF metrics(font);
    QChar widest = QLatin1Char('0');
    for (char digit = '0'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    return QString(count, widest);
}

// Every text each control can show, where its style draws it.
std::vector<PlacedText> placedTexts(QWidget* dialog)
{
    std::vector<PlacedText> placed;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QStyle* style = w->style();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty())
                placed.push_back({w, label->text(), inDialog(w, label->contentsRect(), dialog), label->alignment(), {},
                                  label->buddy() ? int(Qt::TextShowMnemonic) : 0});
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QStyleOptionButton option = buttonOption(button);
            placed.push_back({w, button->text(),
                              inDialog(w, style->subElementRect(QStyle::SE_PushButtonContents, &option, w), dialog),
                              Qt::AlignCenter, {}, Qt::TextShowMnemonic});
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            const QStyleOptionButton option = buttonOption(radio);
            placed.push_back({w, radio->text(),
                              inDialog(w, style->subElementRect(QStyle::SE_RadioButtonContents, &option, w), dialog),
                              QStyle::visualAlignment(w->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter), {},
                              Qt::TextShowMnemonic});
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            // Drawn from the top left of the label's place, inside the box.
            const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            placed.push_back({w, box->title(), inDialog(w, box->rect(), dialog), Qt::AlignLeft | Qt::AlignTop,
                              inDialog(w, label, dialog), Qt::TextShowMnemonic});
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.frame = list->hasFrame();
            option.subControls = QStyle::SC_All;
            // As the style writes the closed list's text: a pixel in from its field, clipped to it.
            const QRectF field = inDialog(
                w, style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list), dialog);
            for (int i = 0; i < list->count(); ++i)
                placed.push_back({w, list->itemText(i), field, Qt::AlignLeft | Qt::AlignVCenter,
                                  field.adjusted(1, 0, -1, 0)});
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
            // As QLineEdit lays out its text: two pixels in across, one down.
            const QRect text = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins())
                                   .adjusted(2, 1, -2, -1);
            // The widest text it takes: as many of the widest digit as it holds.
            const QString widest = edit->maxLength() < 32767 ? widestDigits(edit->font(), edit->maxLength()) : edit->text();
            placed.push_back({w, widest, inDialog(w, text, dialog), edit->alignment()});
        }
    }
    return placed;
}

// The pixels the text inks, as its control draws it: drawn the same way at
// the screen's resolution, with nothing clipped, and looked at.
QRectF inkOf(const PlacedText& p)
{
    const QRectF in = p.drawnIn.value_or(p.area);
    const qreal scale = p.control->devicePixelRatioF();
    const QFontMetricsF metrics(p.control->font());
    // Whole device pixels at any of the scales (1, 1.5, 2): a multiple of four.
    const qreal margin = 4 * std::ceil((metrics.height() + metrics.horizontalAdvance(p.text)) / 4);
    QImage image(((in.size() + QSizeF(2 * margin, 2 * margin)) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(p.control->font());
        painter.setLayoutDirection(p.control->layoutDirection());
        painter.setPen(Qt::black);
        painter.drawText(QRectF(QPointF(margin, margin), in.size()), int(p.alignment) | p.flags | Qt::TextDontClip,
                         p.text);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 224) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    // In the dialog's pixels, as far as whole device pixels reach.
    const QPointF shift = in.topLeft() - QPointF(margin, margin);
    return QRectF(QPointF(left, top) / scale, QPointF(right + 1, bottom + 1) / scale).translated(shift);
}

// Whether the ink lies in the area, to the device pixel: a control's edge
// between two device pixels shows in both.
bool insideOf(const QRectF& ink, const QRectF& area, qreal scale)
{
    return ink.left() * scale >= std::floor(area.left() * scale) && ink.top() * scale >= std::floor(area.top() * scale)
        && ink.right() * scale <= std::ceil(area.right() * scale)
        && ink.bottom() * scale <= std::ceil(area.bottom() * scale);
}

bool overlaps(const QRectF& a, const QRectF& b, qreal scale)
{
    auto device = [scale](qreal v) { return std::round(v * scale); };
    return device(a.left()) < device(b.right()) && device(b.left()) < device(a.right())
        && device(a.top()) < device(b.bottom()) && device(b.top()) < device(a.bottom());
}

// The controls a text must keep clear of: every other one that shows
// something, but the boxes and groupings drawn around others.
bool surroundsOthers(QWidget* w)
{
    return qobject_cast<QGroupBox*>(w) || qobject_cast<RadioGroupWidget*>(w);
}

QString describe(const PlacedText& p)
{
    return QStringLiteral("\"%1\" of control %2 (%3)").arg(p.text, p.control->objectName(), p.control->metaObject()->className());
}

double generalFontSize() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(); }

// The desktop font's size this run sets, if it sets one; the offscreen
// platform's own is the platform's default.
double desktopFontSize()
{
    const QByteArray size = qgetenv("TARVIN_DESKTOP_FONT_SIZE");
    return size.isEmpty() ? 9 : size.toDouble();
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}
}

class TstLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsStandWhereTheTemplateSays();
    void textsInsideTheirControls_data();
    void textsInsideTheirControls();
    void aboutTextsInsideTheirControls();
    void gridCellsFollowTheUnits();
    void numeralsHaveTheirPixels();
    void scalesWithTheDesktopFont();
};

void TstLayout::initTestCase()
{
    const char* name = std::getenv("LC_ALL");
    useBuiltTranslations();
    if (name && std::setlocale(LC_MESSAGES, nullptr) != std::string_view(name))
        QSKIP("the C library has no such locale: run tools/deps.sh");
    // Runs with a desktop font of their own set it through qt6ct's file.
    const QByteArray desktopSize = qgetenv("TARVIN_DESKTOP_FONT_SIZE");
    if (!desktopSize.isEmpty() && generalFontSize() != desktopSize.toDouble())
        QSKIP(qPrintable(QStringLiteral("the desktop's font is %1 pt, not the %2 pt its settings give: the platform theme "
                                        "qt6ct is missing (run tools/deps.sh)")
                             .arg(generalFontSize()).arg(QString::fromLatin1(desktopSize))));
    DialogFixture f({30, 9, 2026});
    const QFont font = f.dialog->widget()->font();
    qInfo("%s: dialog font %s %dpt, units %d x %d, scale %.2f, fonts of %s", name ? name : "", qPrintable(QFontInfo(font).family()),
          font.pointSize(), f.dialog->units().baseWidth, f.dialog->units().baseHeight,
          f.dialog->widget()->devicePixelRatioF(), qPrintable(QString::fromUtf8(qgetenv("FONTCONFIG_FILE"))));
}

namespace {
// The languages of the catalogs whose windows run right to left.
bool writtenRightToLeft()
{
    const std::string_view name = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    return name.starts_with("he") || name.starts_with("ar");
}

// Every control of the template stands at its place: its left edge at the
// template's x, or in a mirrored window its right edge at the window's
// width less that x (x' = width - x - w), and its top at the template's y.
// A painted place's frame reaches a mark's width further out, on both sides.
void verifyPlacedAsTheTemplateSays(const TDialog& dialog, const DialogTemplate& placed)
{
    QWidget* window = dialog.widget();
    const DialogUnits& units = dialog.units();
    const bool mirrored = window->isRightToLeft();
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (const ControlTemplate& control : placed.controls) {
        const int outward = control.kind == ControlKind::BlackFrame ? PaintedAreaWidget::markWidth : 0;
        const int edge = mirrored ? window->width() - units.x(control.x) + outward : units.x(control.x) - outward;
        const int top = units.y(control.y) - outward;
        const auto standsThere = [&](const QWidget* w) {
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            return (mirrored ? r.left() + r.width() : r.left()) == edge && r.top() == top;
        };
        const QString where = QStringLiteral("control %1 of %2 at %3, %4 (units %5, %6), %7")
                                  .arg(control.id.value()).arg(QString::fromUtf8(placed.name)).arg(edge).arg(top)
                                  .arg(control.x).arg(control.y).arg(mirrored ? "its right edge" : "its left edge");
        if (control.id == unnamedControl) {
            QVERIFY2(std::any_of(all.begin(), all.end(), [&](const QWidget* w) {
                         return w->objectName() == objectNameOf(unnamedControl) && standsThere(w);
                     }),
                     qPrintable(QStringLiteral("no ") + where));
        } else if (const QWidget* w = dialog.controlWidget(control.id); w && w->isVisible()) {
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            QVERIFY2(standsThere(w), qPrintable(where + QStringLiteral(": it stands at ") + rectText(r)));
        }
    }
}
}

// In this run's language: mirrored where it is written from right to left.
// Left to right, every control stands where it always stood.
void TstLayout::controlsStandWhereTheTemplateSays()
{
    DialogFixture f({30, 9, 2026});
    QCOMPARE(f.dialog->widget()->isRightToLeft(), writtenRightToLeft());
    verifyPlacedAsTheTemplateSays(*f.dialog, dialogTemplate("penvory"));
    if (QTest::currentTestFailed())
        return;
    AboutDialog about(f.dialog.get());
    about.create();
    QCOMPARE(about.widget()->isRightToLeft(), writtenRightToLeft());
    verifyPlacedAsTheTemplateSays(about, dialogTemplate("About"));
    // The picture from its placeholder's outer top corner: the left, or mirrored the right.
    const ControlTemplate& picture = *std::find_if(dialogTemplate("About").controls.begin(), dialogTemplate("About").controls.end(),
                                                   [](const ControlTemplate& c) { return c.id == ControlId(AboutControl::Picture); });
    const int edge = writtenRightToLeft() ? about.widget()->width() - about.units().x(picture.x) : about.units().x(picture.x);
    QCOMPARE(writtenRightToLeft() ? about.pictureRect.right : about.pictureRect.left, edge);
}

void TstLayout::textsInsideTheirControls_data()
{
    QTest::addColumn<int>("month");
    // The titles of every month; the status line of the longest English date.
    for (int month = 1; month <= 12; ++month)
        QTest::addRow("%s", qPrintable(TDate::monthName(month))) << month;
}

// What a text keeps a pixel of room to: every other control (the main
// dialog spaces its controls), or, where the template sets controls edge to
// edge (About's lines, a label beside its figure), the other texts' ink and
// the controls that show no text.
enum class Room { toControls, toTexts };

// Every text of the dialog's controls inside its control, with a pixel of
// room to the others.
static void verifyTextsFit(QWidget* dialog, Room kept)
{
    const QList<QWidget*> controls = dialog->findChildren<QWidget*>();
    const qreal scale = dialog->devicePixelRatioF();
    std::vector<std::pair<PlacedText, QRectF>> inked;
    std::vector<QWidget*> unseen;   // texts this run's fonts have no letters for: nothing shows
    for (const PlacedText& p : placedTexts(dialog))
        if (const QRectF ink = inkOf(p); !ink.isEmpty())
            inked.emplace_back(p, ink);
        else
            unseen.push_back(p.control);
    for (const auto& [p, ink] : inked) {
        QVERIFY2(insideOf(ink, p.area, scale), qPrintable(QStringLiteral("%1 is clipped: its ink %2 outside %3")
                                                      .arg(describe(p), rectText(ink), rectText(p.area))));
        const QRectF room = ink.adjusted(-1, -1, 1, 1);
        for (QWidget* other : controls) {
            if (other == p.control || !other->isVisible() || surroundsOthers(other) || other->isAncestorOf(p.control))
                continue;
            std::vector<QRectF> there;
            for (const auto& [q, otherInk] : inked)
                if (q.control == other)
                    there.push_back(otherInk);
            if (kept == Room::toTexts && there.empty() && qobject_cast<QLabel*>(other)
                && std::find(unseen.begin(), unseen.end(), other) != unseen.end())
                continue;   // a line of text that shows nothing here
            if (kept == Room::toControls || there.empty())
                there = {inDialog(other, other->rect(), dialog)};
            for (const QRectF& r : there)
                QVERIFY2(!overlaps(room, r, scale),
                         qPrintable(QStringLiteral("%1, inked at %2, touches control %3 (%4) at %5")
                                        .arg(describe(p), rectText(ink), other->objectName(),
                                             other->metaObject()->className(), rectText(r))));
        }
    }
}

void TstLayout::textsInsideTheirControls()
{
    QFETCH(int, month);
    DialogFixture f({30, 9, 2026});
    f.choose(C::LeftMonthList, month - 1);
    f.choose(C::RightMonthList, month - 1);
    verifyTextsFit(f.dialog->widget(), Room::toControls);
}

// About's texts, its figures among them, in this run's language: this
// machine's figures, then the widest each figure can be: four digits of
// any unit About chooses, and 100 percent.
void TstLayout::aboutTextsInsideTheirControls()
{
    AboutDialog about(nullptr);
    about.create();
    QWidget* box = about.widget();
    box->show();
    verifyTextsFit(box, Room::toTexts);
    if (QTest::currentTestFailed())
        return;
    const QFontMetrics metrics(box->font());
    QString widestMemory;
    for (int shift : {20, 30, 40}) {   // 9999 of each unit, as About would write it
        const QString figure = about.memoryFigure(9999ul << shift);
        if (metrics.horizontalAdvance(figure) > metrics.horizontalAdvance(widestMemory))
            widestMemory = figure;
    }
    qobject_cast<QLabel*>(about.controlWidget(AboutControl::MemoryAvailable))->setText(widestMemory);
    qobject_cast<QLabel*>(about.controlWidget(AboutControl::MemoryFree))->setText(resourcesText(100));
    verifyTextsFit(box, Room::toTexts);
}

// Seven columns under the weekday headings, six rows between the grey lines
// above and below; 15-pixel cells in the template's own units.
void TstLayout::gridCellsFollowTheUnits()
{
    DialogFixture f({30, 9, 2026});
    QWidget* dialog = f.dialog->widget();
    const DialogUnits& units = f.dialog->units();
    for (int pane : {0, 1}) {
        const TRect grid = f.dialog->gridRectOf(pane);
        const MonthGrid& calendar = f.dialog->calendarOf(pane);
        const int cellWidth = calendar.cellWidth(), cellHeight = calendar.cellHeight();
        QCOMPARE(grid.width(), cellWidth * MonthGrid::columns);
        QCOMPARE(grid.height(), cellHeight * MonthGrid::rows);
        if (units.baseWidth == 6 && units.baseHeight == 13) {
            QCOMPARE(cellWidth, DayCell::size);
            QCOMPARE(cellHeight, DayCell::size);
        }
        std::vector<QRect> lines;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            const QRect r = w->geometry();
            if (r.right() < grid.left || r.left() >= grid.right)
                continue;
            if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) && r.height() <= units.y(2) + 1)
                lines.push_back(r);
        }
        // Each weekday over its column's cells: the first at the left, or mirrored at the right.
        for (int column = 0; column < MonthGrid::columns; ++column) {
            const int centre = f.control(weekdayHeadingId(pane, column))->geometry().center().x();
            const DayCell& cell = calendar.cells()[column];
            QVERIFY2(cell.left <= centre && centre < cell.right,
                     qPrintable(QStringLiteral("pane %1: heading %2 at %3 is not over its column, from %4 to %5")
                                    .arg(pane).arg(column).arg(centre).arg(cell.left).arg(cell.right)));
            QCOMPARE(cell.left, writtenRightToLeft() ? grid.right - (column + 1) * cellWidth : grid.left + column * cellWidth);
        }
        QCOMPARE(int(lines.size()), 2);
        std::sort(lines.begin(), lines.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        QVERIFY2(grid.top > lines[0].bottom(), qPrintable(QString::number(grid.top)));
        QVERIFY2(grid.bottom <= lines[1].top(),
                 qPrintable(QStringLiteral("pane %1: the grid runs to %2, past the line at %3")
                                .arg(pane).arg(grid.bottom).arg(lines[1].top())));
    }
}

// Each day's numeral leaves ink in its cell, none on the cell's edge: the
// grid drawn at the screen's resolution, September (today, selected) on the
// right and October (31 days) on the left.
void TstLayout::numeralsHaveTheirPixels()
{
    DialogFixture f({30, 9, 2026});
    f.choose(C::LeftMonthList, 9);
    QWidget* dialog = f.dialog->widget();
    const QImage shot = dialog->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    for (int pane : {0, 1}) {
        const TRect grid = f.dialog->gridRectOf(pane);
        // Between the cells the dialog shows through.
        const QRgb background = shot.pixel(int((grid.left - 2) * scale), int((grid.top + 2) * scale));
        for (const DayCell& cell : f.dialog->calendarOf(pane).cells()) {
            if (cell.day == 0)
                continue;
            const int left = std::ceil(cell.left * scale), top = std::ceil(cell.top * scale);
            const int right = std::floor(cell.right * scale), bottom = std::floor(cell.bottom * scale);
            const QRgb fill = shot.pixel(left + int(scale), top + int(scale));   // inside a selected cell's dotted outline
            const int edge = int(std::ceil(scale));   // the cell's outermost logical pixel
            int ink = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (std::abs(qGray(c.rgb()) - qGray(fill)) < 40 || c.rgb() == background)
                        continue;
                    const bool onEdge = x < left + edge || y < top + edge || x >= right - edge || y >= bottom - edge;
                    if (onEdge && cell.isSelected)
                        continue;   // the outline's dots
                    QVERIFY2(!onEdge, qPrintable(QStringLiteral("pane %1: %2 inks the edge of its cell at %3, %4")
                                                     .arg(pane).arg(cell.day).arg(x - left).arg(y - top)));
                    ++ink;
                }
            QVERIFY2(ink >= 6 * scale * scale,
                     qPrintable(QStringLiteral("pane %1: %2 shows %3 pixels").arg(pane).arg(cell.day).arg(ink)));
        }
    }
}

// The dialog grows with a desktop font larger than the platform's default,
// its units, grids and the About box's picture with it; at the default
// size or below it is as designed, to the pixel.
void TstLayout::scalesWithTheDesktopFont()
{
    const double scale = std::max(1.0, desktopFontSize() / 9);
    DialogFixture f({30, 9, 2026});
    const DialogTemplate& penvory = dialogTemplate("penvory");
    QFont designed(installedFace(QString::fromUtf8(penvory.fontFace)));
    designed.setPointSize(penvory.pointSize);
    const DialogUnits atDesign = DialogUnits::forFont(designed);
    const DialogUnits& units = f.dialog->units();
    QWidget* dialog = f.dialog->widget();
    QCOMPARE(dialog->font().pointSizeF(), penvory.pointSize * scale);
    QCOMPARE(dialog->size(), QSize(units.x(penvory.cx), units.y(penvory.cy)));
    const QSize designedSize(atDesign.x(penvory.cx), atDesign.y(penvory.cy));
    if (scale == 1.0) {
        QCOMPARE(units.baseWidth, atDesign.baseWidth);
        QCOMPARE(units.baseHeight, atDesign.baseHeight);
        QCOMPARE(dialog->size(), designedSize);
    } else {
        // Not in proportion: a line's height is rounded to whole pixels.
        QVERIFY2(dialog->width() > designedSize.width() && dialog->height() > designedSize.height(),
                 qPrintable(QStringLiteral("%1 x %2, designed %3 x %4").arg(dialog->width()).arg(dialog->height())
                                .arg(designedSize.width()).arg(designedSize.height())));
        QVERIFY(f.dialog->calendarOf(0).cellWidth() > DayCell::size);
    }
    AboutDialog about(f.dialog.get());
    about.create();
    QCOMPARE(about.pictureRect.width(), int(std::lround(AboutDialog::pictureSize * scale)));
    QCOMPARE(about.pictureRect.height(), about.pictureRect.width());
}

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
