// In a language written from right to left the window is the mirror image
// of the English one: the first calendar stands at the right, its grid runs
// from right to left with the first weekday at the right, a click picks the
// day drawn under it, Left and Right move as the eye sees, each calendar is
// named by where it stands and the arrows point at the calendar they name;
// the tab order stays the template's. Run in English and with LANGUAGE=he
// and LANGUAGE=ar (tests/dialog/CMakeLists.txt), each run expecting its own.
#include "../support/DialogFixture.h"
#include "../support/Translations.h"
#include "access/Announcement.h"
#include "dialog/AboutDialog.h"

#include <QAccessible>
#include <QStyle>
#include <QStyleOption>

#include <string_view>

namespace {
bool mirroredLanguage()
{
    const std::string_view language = std::getenv("LANGUAGE") ? std::getenv("LANGUAGE") : "";
    return language.starts_with("he") || language.starts_with("ar");
}

// The calendar a pane's controls belong to stands at the left of the window.
bool standsAtLeft(int pane) { return (pane == 0) != mirroredLanguage(); }

QString translated(const char* text) { return QString::fromUtf8(::gettext(text)); }

QString nameOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

// Where an arrow's text points, as its pixels show it: "<--" has the open
// end of its head, where its ink is tallest, in its left half; "<<" is
// tallest at its right end, the open end of its second head.
enum class Points { left, right };

struct InkColumns {
    std::vector<int> height;   // of the ink in each column of the text, left to right
};

InkColumns inkColumns(QWidget* control, const QRect& area)
{
    const QImage shot = control->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QColor background = control->palette().color(control->backgroundRole());
    InkColumns ink;
    for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x) {
        int top = -1, bottom = -1;
        for (int y = int(area.top() * scale); y < int((area.bottom() + 1) * scale); ++y)
            if (std::abs(qGray(shot.pixel(x, y)) - qGray(background.rgb())) > 96) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        if (top >= 0)
            ink.height.push_back(bottom - top + 1);
    }
    return ink;
}

Points arrowOfRadio(QRadioButton* radio)
{
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    const std::vector<int> height = inkColumns(radio, text).height;
    const auto tallest = std::max_element(height.begin(), height.end()) - height.begin();
    return 2 * tallest < std::ptrdiff_t(height.size()) ? Points::left : Points::right;
}

Points arrowOfButton(QWidget* button)
{
    const std::vector<int> height = inkColumns(button, button->rect().adjusted(3, 3, -3, -3)).height;
    return height.back() > height.front() ? Points::left : Points::right;
}
}

class TstMirrored : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aDayIsDrawnAndClickedInItsCell_data();
    void aDayIsDrawnAndClickedInItsCell();
    void leftAndRightMoveAsTheEyeSees_data();
    void leftAndRightMoveAsTheEyeSees();
    void tabOrderStaysTheTemplates();
    void calendarsAreNamedWhereTheyStand_data();
    void calendarsAreNamedWhereTheyStand();
    void gridsAndAnnouncementsNameTheirCalendarWhereItStands();
    void arrowsPointAtTheirCalendar();
    void aboutFiguresStandBesideTheirLabels();
};

void TstMirrored::initTestCase()
{
    useBuiltTranslations();
    DialogFixture f({15, 6, 2026});
    QCOMPARE(f.dialog->widget()->isRightToLeft(), mirroredLanguage());
    QCOMPARE(f.dialog->isMirrored(), mirroredLanguage());
    // The first calendar at the right, mirrored.
    QCOMPARE(f.control(C::LeftTitle)->x() > f.control(C::RightTitle)->x(), mirroredLanguage());
}

void TstMirrored::aDayIsDrawnAndClickedInItsCell_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");   // the week's days from Sunday, as the C locale's week runs
    QTest::newRow("1 March 2026, a Sunday: the first column") << 0 << 2026 << 3 << 1 << 0 << 0;
    QTest::newRow("7 March 2026, a Saturday: the last column") << 1 << 2026 << 3 << 7 << 0 << 6;
    QTest::newRow("31 January 2026, a Saturday in the fifth row") << 0 << 2026 << 1 << 31 << 4 << 6;
    QTest::newRow("15 June 2026, a Monday") << 1 << 2026 << 6 << 15 << 2 << 1;
    QTest::newRow("14 September 1752, the first day of all") << 0 << 1752 << 9 << 14 << 2 << 4;
}

// The cell a date lands in lies where the eye expects that weekday, from
// the right in a mirrored grid; a click there picks that date, and the
// selection is painted there and nowhere else.
void TstMirrored::aDayIsDrawnAndClickedInItsCell()
{
    QFETCH(int, pane);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, row);
    QFETCH(int, column);
    DialogFixture f({15, 6, 2026});
    f.goTo(pane, year, month, 0);
    const TRect grid = f.dialog->gridRectOf(pane);
    const MonthGrid& calendar = f.dialog->calendarOf(pane);
    const int width = calendar.cellWidth(), height = calendar.cellHeight();
    const int seen = mirroredLanguage() ? MonthGrid::columns - 1 - column : column;   // counted from the left
    const TPoint corner{grid.left + seen * width, grid.top + row * height};
    const DayCell& cell = calendar.cells()[row * MonthGrid::columns + column];
    QCOMPARE(int(cell.day), day);
    QCOMPARE(TPoint(cell.left, cell.top), corner);

    f.clickAt({corner.x + width / 2, corner.y + height / 2});
    QCOMPARE(f.gridSelection(pane), day);
    QCOMPARE(f.list(paneControls[pane].dayList)->currentIndex(), day - 1);
    const QImage shot = f.dialog->widget()->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QColor selection = MonthGrid::drawingSet()->selectionBrush.color();
    // Below the numeral, inside the selection's outline.
    const auto fillAt = [&](int left) {
        return shot.pixelColor(int((left + 2) * scale), int((corner.y + height - 3) * scale));
    };
    QCOMPARE(fillAt(corner.x), selection);
    if (seen != column)   // where the English grid has it
        QVERIFY(fillAt(grid.left + column * width) != selection);
}

void TstMirrored::leftAndRightMoveAsTheEyeSees_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("dayThen");   // from Wednesday 17 June 2026
    const bool mirrored = mirroredLanguage();
    QTest::newRow("Left") << 0 << int(Qt::Key_Left) << (mirrored ? 18 : 16);
    QTest::newRow("Right") << 0 << int(Qt::Key_Right) << (mirrored ? 16 : 18);
    QTest::newRow("Left, second calendar") << 1 << int(Qt::Key_Left) << (mirrored ? 18 : 16);
    QTest::newRow("Right, second calendar") << 1 << int(Qt::Key_Right) << (mirrored ? 16 : 18);
    QTest::newRow("Up: a week back either way") << 0 << int(Qt::Key_Up) << 10;
    QTest::newRow("Down: a week on either way") << 1 << int(Qt::Key_Down) << 24;
}

void TstMirrored::leftAndRightMoveAsTheEyeSees()
{
    QFETCH(int, pane);
    QFETCH(int, key);
    QFETCH(int, dayThen);
    DialogFixture f({15, 6, 2026});
    f.goTo(pane, 2026, 6, 17);
    QWidget* grid = f.control(paneControls[pane].grid);
    grid->setFocus();
    const int columnBefore = f.gridSelection(pane);
    QTest::keyClick(grid, Qt::Key(key));
    QVERIFY2(f.boxes.empty(), f.boxes.empty() ? "" : qPrintable(f.boxes[0].text));
    QCOMPARE(columnBefore, 17);
    QCOMPARE(f.gridSelection(pane), dayThen);
    // The selection moved to the cell that the key's arrow points at.
    const auto cellOf = [&](int day) {
        for (const DayCell& cell : f.dialog->calendarOf(pane).cells())
            if (cell.day == day)
                return cell;
        return f.dialog->calendarOf(pane).cells().front();
    };
    const DayCell before = cellOf(17), after = cellOf(dayThen);
    if (key == Qt::Key_Left)
        QVERIFY(after.left < before.left);
    if (key == Qt::Key_Right)
        QVERIFY(after.left > before.left);
}

// Tab runs through the controls in the template's order, the first
// calendar's first, whichever side it stands on.
void TstMirrored::tabOrderStaysTheTemplates()
{
    DialogFixture f({15, 6, 2026});
    f.click(C::StartWithLeft);   // a pair is entered at its checked button
    f.click(C::Plus);
    const QList<C> expected{C::LeftGrid,      C::LeftPrevMonth,  C::LeftToday,     C::LeftNextMonth, C::LeftMonthList,
                            C::LeftDayList,   C::LeftYear,       C::LeftDayOfYear, C::RightGrid,     C::RightPrevMonth,
                            C::RightToday,    C::RightNextMonth, C::RightMonthList, C::RightDayList, C::RightYear,
                            C::RightDayOfYear, C::DaysBetween,   C::StartWithLeft, C::Plus,          C::DayCount};
    f.control(C::DayCount)->setFocus();
    QList<C> order;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        order << C(QApplication::focusWidget()->objectName().toInt());
    }
    QCOMPARE(order, expected);
}

void TstMirrored::calendarsAreNamedWhereTheyStand_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("atLeft");
    QTest::addColumn<QString>("atRight");
    for (int pane : {0, 1}) {
        const PaneControls& ids = paneControls[pane];
        const auto row = [pane](const char* what, ControlId id, const char* atLeft, const char* atRight) {
            QTest::addRow("%s, calendar %d", what, pane + 1) << pane << id.value() << atLeft << atRight;
        };
        row("previous month", ids.prevMonth, "Previous month, left calendar", "Previous month, right calendar");
        row("today", ids.today, "Today, left calendar", "Today, right calendar");
        row("next month", ids.nextMonth, "Next month, left calendar", "Next month, right calendar");
        row("month list", ids.monthList, "Month, left calendar", "Month, right calendar");
        row("day list", ids.dayList, "Day, left calendar", "Day, right calendar");
        row("year", ids.year, "Year, left calendar", "Year, right calendar");
        row("year's arrows", ids.yearSpin, "Year up or down, left calendar", "Year up or down, right calendar");
        row("day of the year", ids.dayOfYear, "Day of Year (julian day), left calendar",
            "Day of Year (julian day), right calendar");
        row("start with", pane == 0 ? ControlId(C::StartWithLeft) : ControlId(C::StartWithRight),
            "Start with the left calendar", "Start with the right calendar");
    }
}

// The spoken name of each calendar's controls says where that calendar
// stands as the eye sees it, in the catalog's words.
void TstMirrored::calendarsAreNamedWhereTheyStand()
{
    QFETCH(int, pane);
    QFETCH(int, control);
    QFETCH(QString, atLeft);
    QFETCH(QString, atRight);
    DialogFixture f({15, 6, 2026});
    const QString left = translated(qPrintable(atLeft)), right = translated(qPrintable(atRight));
    QVERIFY2(left != right, qPrintable(left));
    QCOMPARE(nameOf(f.control(ControlId(control))), standsAtLeft(pane) ? left : right);
    // And it stands on that side.
    const int middle = f.dialog->widget()->width() / 2;
    QCOMPARE(f.control(paneControls[pane].grid)->geometry().center().x() < middle, standsAtLeft(pane));
}

// The grids, told as tables named by their titles, and the sentences a
// screen reader hears after a click say the same.
void TstMirrored::gridsAndAnnouncementsNameTheirCalendarWhereItStands()
{
    DialogFixture f({15, 6, 2026});
    QList<QAccessibleInterface*> tables;
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(f.dialog->widget());
    for (int i = 0; i < dialog->childCount(); ++i)
        if (dialog->child(i)->role() == QAccessible::Table)
            tables << dialog->child(i);
    QCOMPARE(tables.size(), 2);
    for (int pane : {0, 1}) {
        QVERIFY(tables[pane]->text(QAccessible::Name)
                    .endsWith(translated(standsAtLeft(pane) ? ", left calendar" : ", right calendar")));
        f.clickDay(pane, 20);
        const QString said = lastAnnouncement(f.dialog->widget());
        const QString name = translated(standsAtLeft(pane) ? "Left calendar" : "Right calendar");
        QVERIFY2(said.startsWith(translated("%1: ").replace(QStringLiteral("%1"), name)), qPrintable(said));
    }
    // A calculation from the first calendar that toggles Start With names
    // the second as the one to start with next.
    f.dialog->routeCommand(MenuCommand::ToggleStartWith);
    f.click(C::StartWithLeft);
    f.click(C::Plus);
    f.type(C::DayCount, "1");
    f.click(C::Calculate);
    const QString said = lastAnnouncement(f.dialog->widget());
    const char* next = standsAtLeft(1) ? "Start with the left calendar." : "Start with the right calendar.";
    QVERIFY2(said.startsWith(translated("%1: ").replace(QStringLiteral("%1"),
                                                         translated(standsAtLeft(1) ? "Left calendar" : "Right calendar")))
                 && said.endsWith(translated(next)),
             qPrintable(said));
}

// The Start With arrows point at the calendar each names; the month
// buttons' arrows point back in time and on as the grids run: "<<" at the
// left in English, ">>" at the right where the grids run from the right.
void TstMirrored::arrowsPointAtTheirCalendar()
{
    DialogFixture f({15, 6, 2026});
    const auto towards = [](int pane) { return standsAtLeft(pane) ? Points::left : Points::right; };
    QCOMPARE(arrowOfRadio(qobject_cast<QRadioButton*>(f.control(C::StartWithLeft))), towards(0));
    QCOMPARE(arrowOfRadio(qobject_cast<QRadioButton*>(f.control(C::StartWithRight))), towards(1));
    // Each pair's circles side by side between their texts, as the template lays them out.
    for (const auto& [one, other] : {std::pair{C::StartWithLeft, C::StartWithRight}, {C::Plus, C::Minus}})
        for (C id : {one, other}) {
            auto* radio = qobject_cast<QRadioButton*>(f.control(id));
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const auto centre = [&](QStyle::SubElement part) {
                return radio->mapTo(f.dialog->widget(), radio->style()->subElementRect(part, &option, radio).center()).x();
            };
            const bool atRight = radio->mapTo(f.dialog->widget(), radio->rect().center()).x()
                                 > f.control(id == one ? other : one)->mapTo(f.dialog->widget(), QPoint(0, 0)).x();
            QVERIFY2((centre(QStyle::SE_RadioButtonIndicator) < centre(QStyle::SE_RadioButtonContents)) == atRight,
                     qPrintable(radio->objectName()));
        }
    const Points back = mirroredLanguage() ? Points::right : Points::left;
    for (int pane : {0, 1}) {
        QCOMPARE(arrowOfButton(f.control(paneControls[pane].prevMonth)), back);
        QCOMPARE(arrowOfButton(f.control(paneControls[pane].nextMonth)), back == Points::left ? Points::right : Points::left);
        // Each at the grid's side it points to.
        QCOMPARE(f.control(paneControls[pane].prevMonth)->x() < f.control(paneControls[pane].nextMonth)->x(),
                 back == Points::left);
    }
}

// About's figures read from the side of their labels, as their labels do:
// their ink nearer the edge that faces the label, the right one mirrored,
// whatever the figure's own letters ("6.4" has none written either way).
void TstMirrored::aboutFiguresStandBesideTheirLabels()
{
    AboutDialog about(nullptr);
    about.create();
    about.widget()->show();
    for (AboutControl id : {AboutControl::ToolkitVersion, AboutControl::KernelVersion, AboutControl::MemoryAvailable,
                            AboutControl::MemoryFree}) {
        QWidget* figure = about.controlWidget(id);
        const QImage shot = figure->grab().toImage();
        const QRgb background = shot.pixel(0, 0);
        int left = shot.width(), right = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (std::abs(qGray(shot.pixel(x, y)) - qGray(background)) > 96) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(right >= 0, qPrintable(figure->objectName()));
        const int roomAtLeft = left, roomAtRight = shot.width() - 1 - right;
        QVERIFY2(mirroredLanguage() ? roomAtRight < roomAtLeft : roomAtLeft < roomAtRight,
                 qPrintable(QStringLiteral("%1: %2 px free at its left, %3 at its right")
                                .arg(qobject_cast<QLabel*>(figure)->text()).arg(roomAtLeft).arg(roomAtRight)));
    }
}

QTEST_MAIN(TstMirrored)
#include "tst_mirrored.moc"
