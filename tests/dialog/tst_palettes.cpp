// Light and dark schemes: the dialog follows the scheme as a whole (grid,
// numerals, today and the selection included), and every text in it keeps a
// contrast of at least 4.5:1 against what is behind it; the radio buttons'
// circles stand out 3:1 from the background.
#include "../support/DialogFixture.h"

#include "dialog/AboutDialog.h"
#include "platform/DarkPalette.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTextBrowser>

namespace {
constexpr double readableText = 4.5;
constexpr double visibleEdge = 3.0;

QPalette darkPalette(QColor highlightedText)
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, highlightedText);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

QString describe(const QWidget* w, const QString& text, double ratio)
{
    return QStringLiteral("%1 \"%2\" (%3): %4:1").arg(w->metaObject()->className(), text, w->objectName()).arg(ratio, 0, 'f', 2);
}

QColor colour(const QWidget* w, QPalette::ColorRole role)
{
    return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// The largest contrast of any pixel of the radio button's circle against its background.
double circleContrast(QRadioButton* radio)
{
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect circle = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    const QImage image = radio->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QColor background = radio->palette().color(radio->backgroundRole());
    double best = 1;
    for (int y = circle.top(); y <= circle.bottom(); ++y)
        for (int x = circle.left(); x <= circle.right(); ++x)
            best = std::max(best, contrastRatio(image.pixelColor(QPoint(x, y) * dpr), background));
    return best;
}

// Every text of the window and its controls, with its colour and what is behind it.
void checkTexts(QWidget* window)
{
    int texts = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        // A control that cannot be used has no contrast to keep (WCAG 1.4.3);
        // a disabled static text still shows information, so it is held to it.
        const bool inactiveControl = !w->isEnabled() && !qobject_cast<QLabel*>(w);
        if (inactiveControl)
            continue;
        QString text;
        QColor fg, bg;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            fg = colour(w, w->foregroundRole());
            bg = w->palette().color(w->backgroundRole());
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            text = radio->text();
            fg = colour(w, QPalette::WindowText);
            bg = w->palette().color(w->backgroundRole());
            // What is around the button is the dialog's own background.
            QCOMPARE(bg, window->palette().color(QPalette::Window));
            const double edge = circleContrast(radio);
            QVERIFY2(edge >= visibleEdge, qPrintable(describe(w, text + " circle", edge)));
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            fg = colour(w, QPalette::ButtonText);
            bg = w->palette().color(QPalette::Button);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
            fg = colour(w, QPalette::WindowText);
            bg = w->palette().color(QPalette::Window);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            text = edit->text().isEmpty() ? QStringLiteral("(typed text)") : edit->text();
            fg = colour(w, QPalette::Text);
            bg = w->palette().color(QPalette::Base);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            text = list->currentText();
            fg = colour(w, QPalette::ButtonText);
            bg = w->palette().color(QPalette::Button);
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        ++texts;
        const double ratio = contrastRatio(fg, bg);
        QVERIFY2(ratio >= readableText, qPrintable(describe(w, text, ratio)));
    }
    QVERIFY(texts > 5);
}
}

class TstPalettes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void schemes_data();
    void dialogTexts_data() { schemes_data(); }
    void dialogTexts();
    void gridFollowsTheScheme_data() { schemes_data(); }
    void gridFollowsTheScheme();
    void aboutAndHelp_data() { schemes_data(); }
    void aboutAndHelp();
    void focusedGridIsMarked_data() { schemes_data(); }
    void focusedGridIsMarked();

private:
    QPalette standard;
};

void TstPalettes::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    standard = QApplication::style()->standardPalette();
}

void TstPalettes::cleanup() { QApplication::setPalette(standard); }

void TstPalettes::schemes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark, black on the highlight") << darkPalette(Qt::black);
    QTest::newRow("dark, white on the highlight") << darkPalette(Qt::white);
    QPalette buttons = darkPalette(Qt::white);   // buttons of another grey than the window, as qt6ct's "darker"
    buttons.setColor(QPalette::Window, QColor(34, 32, 32));
    buttons.setColor(QPalette::Button, QColor(66, 66, 69));
    QTest::newRow("dark, buttons lighter than the window") << buttons;
    QTest::newRow("the program's own dark, for a desktop that asks for dark") << darkPalette();
}

void TstPalettes::dialogTexts()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    DialogFixture f({21, 12, 1999});
    QVERIFY(!f.control(PenvoryControl::TodayText)->isEnabled());   // the status line keeps its grey look
    checkTexts(f.dialog->widget());
}

// The numerals, today and the selection keep 4.5:1 against their fills, the
// grid is drawn in them, and it is light or dark as the scheme is: numerals
// lighter than their fill exactly when the dialog's text is lighter than its
// background.
void TstPalettes::gridFollowsTheScheme()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    DialogFixture f({21, 12, 1999});
    f.clickDay(0, 10);   // today, the 21st, is no longer the selected day
    const QImage shot = f.dialog->widget()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const CellDrawingSet& set = *MonthGrid::drawingSet();
    struct Look {
        const char* name;
        int day;
        QColor fill, numeral;
    };
    const Look looks[] = {{"plain", 3, set.gridBrush.color(), set.numeralColor},
                          {"today", 21, set.todayBrush.color(), set.todayNumeralColor},
                          {"selected", 10, set.selectionBrush.color(), set.selectionNumeralColor}};
    const bool darkScheme = palette.color(QPalette::WindowText).lightnessF() > palette.color(QPalette::Window).lightnessF();
    for (const Look& look : looks) {
        const double ratio = contrastRatio(look.numeral, look.fill);
        QVERIFY2(ratio >= readableText, qPrintable(QStringLiteral("%1: %2:1").arg(look.name).arg(ratio)));
        for (const DayCell& cell : f.dialog->calendarOf(0).cells())
            if (cell.day == look.day)
                QCOMPARE(shot.pixelColor(QPoint(cell.left + 1, cell.top + 13) * dpr), look.fill);
    }
    QCOMPARE(set.numeralColor.lightnessF() > set.gridBrush.color().lightnessF(), darkScheme);
    QCOMPARE(set.gridBrush.color().lightnessF() < 0.5, darkScheme);
    if (!darkScheme) {
        // The design's own look.
        QCOMPARE(set.gridBrush.color(), QColor(192, 192, 192));
        QCOMPARE(set.selectionBrush.color(), QColor(255, 255, 128));
        QCOMPARE(set.numeralColor, QColor(0, 0, 0));
        QCOMPARE(set.todayNumeralColor, QColor(255, 255, 255));
    }
}

// The focused grid has a mark all round it that stands out 3:1 from the
// background; the other grid has none.
void TstPalettes::focusedGridIsMarked()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    DialogFixture f({21, 12, 1999});
    f.control(C::RightGrid)->setFocus();
    const QImage shot = f.dialog->widget()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QColor background = palette.color(QPalette::Window);
    for (int pane : {0, 1}) {
        const TRect r = f.dialog->gridRectOf(pane);
        // A pixel just outside each side of the grid, and one at a corner.
        const QPoint outside[] = {{r.left + 50, r.top - 1}, {r.left + 50, r.bottom}, {r.left - 1, r.top + 40},
                                  {r.right, r.top + 40}, {r.left - 2, r.top - 2}};
        for (QPoint p : outside) {
            const double ratio = contrastRatio(shot.pixelColor(p * dpr), background);
            if (pane == 1)
                QVERIFY2(ratio >= visibleEdge, qPrintable(QStringLiteral("(%1, %2): %3:1").arg(p.x()).arg(p.y()).arg(ratio)));
            else
                QCOMPARE(shot.pixelColor(p * dpr), background);
        }
    }
}

void TstPalettes::aboutAndHelp()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    AboutDialog about(nullptr);
    about.create(nullptr, true);
    about.widget()->show();
    checkTexts(about.widget());
    DialogFixture f({21, 12, 1999});
    f.dialog->routeCommand(MenuCommand::Help);
    QWidget* help = f.dialog->widget()->findChild<QWidget*>(QStringLiteral("help"));
    QVERIFY(help);
    auto* browser = help->findChild<QTextBrowser*>();
    // The page's text and its links, on the page's background.
    const QColor base = browser->palette().color(QPalette::Base);
    QList<QColor> colours{browser->palette().color(QPalette::Text)};
    static const QRegularExpression textColour(QStringLiteral("(?<![-\\w])color:(#[0-9a-fA-F]{6})"));
    for (const QRegularExpressionMatch& m : textColour.globalMatch(browser->toHtml()))
        colours << QColor(m.captured(1));
    QVERIFY(colours.size() > 1);   // the links have theirs
    for (const QColor& c : colours)
        QVERIFY2(contrastRatio(c, base) >= readableText, qPrintable(c.name() + " on " + base.name()));
}

QTEST_MAIN(TstPalettes)
#include "tst_palettes.moc"
