// The About box: its figures, its picture, its place, and how it closes.
#include "../support/DialogFixture.h"

#include "system/SystemInfo.h"
#include "dialog/AboutDialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

// Most tests build an AboutDialog of their own with no owner and inspect its controls directly;
// the last opens it through the main dialog's command. Message boxes are diverted to a handler, so
// an error neither blocks the run nor goes unnoticed.
class TstAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void figuresAreFormatted_data();
    void figuresAreFormatted();
    void centredEvenWhenLargerThanTheScreen_data();
    void centredEvenWhenLargerThanTheScreen();
    void showsTheMachinesFigures();
    void labelsSayWhatTheFiguresAre();
    void memoryFigureStaysInsideItsGroupBox_data();
    void memoryFigureStaysInsideItsGroupBox();
    void noMinimizeOrMaximizeButton();
    void pictureIsTwiceItsSizeAtThePlaceholder();
    void missingPictureIsReportedFirst();
    void closesByOkEnterEscapeAndClose_data();
    void closesByOkEnterEscapeAndClose();

private:
    std::vector<MessageBoxRequest> boxes;
};

// Runs before each test and each data row, so the recorded boxes never carry over from an earlier
// one.
void TstAbout::init()
{
    boxes.clear();
    setMessageBoxHandler([this](const MessageBoxRequest& r) {
        boxes.push_back(r);
    });
}

// The handler captures this object, or the locals of a test that installed its own, so it must not
// stay installed after the test.
void TstAbout::cleanup() { setMessageBoxHandler({}); }

void TstAbout::figuresAreFormatted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The minor number is printed as a plain integer, without padding or trimming: 10 stays "10"
    // and 0 stays "0". The formatting functions run here, while the table is built; the test
    // itself only compares strings.
    QTest::newRow("Windows 3.1") << versionText(3, 10) << "3.10";
    QTest::newRow("one-digit minor") << versionText(3, 0) << "3.0";
    QTest::newRow("DOS 6.22") << versionText(6, 22) << "6.22";
    QTest::newRow("DOS 6.0") << versionText(6, 0) << "6.0";
    // Kilobytes are whole and rounded down, so anything under 1024 bytes shows as 0.
    QTest::newRow("1023 bytes") << memoryText(1023) << "0 KB";
    QTest::newRow("16 MB") << memoryText(16777216) << "16384 KB";
    // 24 GB does not fit in 32 bits, so this row fails if the byte count is narrowed anywhere on
    // the way.
    QTest::newRow("large") << memoryText(25769803776ul) << "25165824 KB";
    QTest::newRow("resources") << resourcesText(85) << "85% Free";
}

void TstAbout::figuresAreFormatted()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TstAbout::centredEvenWhenLargerThanTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("at");
    // Half the space left over on each axis: (1024 - 270) / 2 = 377 and (768 - 260) / 2 = 254.
    QTest::newRow("fits") << QSize(1024, 768) << QSize(270, 260) << QPoint(377, 254);
    // The space left over is -71 and -163, and halving gives -35 and -81. A right shift would
    // round down to -36 and -82 instead, so the division must stay a signed integer division.
    QTest::newRow("larger: negative, truncated toward zero") << QSize(200, 100) << QSize(271, 263) << QPoint(-35, -81);
}

void TstAbout::centredEvenWhenLargerThanTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, box);
    QFETCH(QPoint, at);
    const TPoint p = centredPosition(screen.width(), screen.height(), box.width(), box.height());
    QCOMPARE(QPoint(p.x, p.y), at);
}

void TstAbout::showsTheMachinesFigures()
{
    AboutDialog about(nullptr);
    about.create();
    const SystemFigures figures = systemFigures();
    // The cast gives null for a control that is not a QLabel, so this helper fits only the label
    // controls.
    auto text = [&](AboutControl id) { return qobject_cast<QLabel*>(about.controlWidget(id))->text(); };
    QCOMPARE(text(AboutControl::ToolkitVersion), versionText(QT_VERSION_MAJOR, QT_VERSION_MINOR));
    QVERIFY(QRegularExpression("^\\d+\\.\\d+$").match(text(AboutControl::KernelVersion)).hasMatch());
    // The kernel version cannot change between the dialog's reading and this one, so it is
    // compared exactly. Memory can, so those figures are checked by their form only.
    QCOMPARE(text(AboutControl::KernelVersion), versionText(figures.kernelMajor, figures.kernelMinor));
    QVERIFY(QRegularExpression("^\\d+ [KMGT]B$").match(text(AboutControl::MemoryAvailable)).hasMatch());
    QVERIFY(text(AboutControl::MemoryAvailable) != "0 KB");
    QVERIFY(QRegularExpression("^\\d{1,3}% Free$").match(text(AboutControl::MemoryFree)).hasMatch());
    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = about.widget()->frameGeometry();
    // QRect::center() rounds to whole pixels, so two centred rectangles may differ by one when one
    // side is odd and the other even.
    QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
}

// Each label names the figure beside it, in the order of the template.
void TstAbout::labelsSayWhatTheFiguresAre()
{
    AboutDialog about(nullptr);
    about.create();
    QStringList labels;
    // Only direct children are searched, and they come back in the order they were added, so the
    // comparison below checks the order of the labels as well as their words.
    for (const QLabel* label : about.widget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->objectName() == "-1" && label->alignment() & Qt::AlignLeft)   // the unnamed labels
            labels << label->text();
    QCOMPARE(labels, (QStringList{"Qt Version", "Kernel Version", "Memory Available", "Memory Free"}));
}

void TstAbout::memoryFigureStaysInsideItsGroupBox_data()
{
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<QString>("unit");
    QTest::newRow("16 MB") << 16777216ull << "KB";
    // 256 MB is 262144 KB, six digits, and stays in KB; 1 GB would be 1048576 KB, seven digits,
    // and must move to MB. Likewise 64 GB is still told in MB, but 2 TB goes to GB.
    QTest::newRow("256 MB") << 268435456ull << "KB";
    QTest::newRow("1 GB") << 1073741824ull << "MB";
    QTest::newRow("24 GB") << 25769803776ull << "MB";
    QTest::newRow("64 GB") << 68719476736ull << "MB";
    QTest::newRow("2 TB") << 2199023255552ull << "GB";
}

// The figure's text ends inside the group box around the figures, and
// nothing of it is drawn past the box's frame. (Also run at 144 dots per
// inch, where the box's font and its dialog units are half as large again.)
void TstAbout::memoryFigureStaysInsideItsGroupBox()
{
    QFETCH(qulonglong, bytes);
    QFETCH(QString, unit);
    AboutDialog about(nullptr);
    about.create();
    auto* figure = qobject_cast<QLabel*>(about.controlWidget(AboutControl::MemoryAvailable));
    // The text goes into the real label, so the width is measured with the font the dialog uses.
    figure->setText(about.memoryFigure(bytes));
    QVERIFY2(figure->text().endsWith(unit), qPrintable(figure->text()));
    const QRect group = about.widget()->findChild<QGroupBox*>()->geometry();
    // Where the text ends if it starts at the label's left edge. x() and geometry() are relative
    // to the parent widget, so comparing them requires the label and the group box to share a
    // parent.
    const int textRight = figure->x() + figure->fontMetrics().horizontalAdvance(figure->text());
    QVERIFY2(textRight < group.right() - 1, qPrintable(QStringLiteral("%1 ends at %2, the box at %3")
                                                         .arg(figure->text()).arg(textRight).arg(group.right())));
    // The label itself must be wide enough too, or the text would be cut off while still passing
    // the check above.
    QVERIFY(figure->width() >= textRight - figure->x());
    about.widget()->show();
    const QImage shot = about.widget()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    // The grabbed image is addressed in device pixels, so widget coordinates are multiplied by the
    // pixel ratio. The sample comes from the last column, beyond the group box, and serves as the
    // plain background colour.
    const QColor background = shot.pixelColor(QPoint(about.widget()->width() - 1, figure->y() + 2) * dpr);
    // Scans the label's rows from just right of the group box to the dialog's edge; one pixel of
    // another colour is ink that has spilled out.
    for (int y = figure->y(); y < figure->y() + figure->height(); ++y)
        for (int x = group.right() + 1; x < about.widget()->width(); ++x)
            QVERIFY2(shot.pixelColor(QPoint(x, y) * dpr) == background,
                     qPrintable(QStringLiteral("ink at %1, %2 past the group box").arg(x).arg(y)));
}

// A fixed-size box: nothing to minimize or maximize.
void TstAbout::noMinimizeOrMaximizeButton()
{
    AboutDialog about(nullptr);
    about.create(nullptr, true);   // as its modal run makes it
    const Qt::WindowFlags flags = about.widget()->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what stop Qt from letting the window be resized.
    QCOMPARE(about.widget()->minimumSize(), about.widget()->maximumSize());
}

void TstAbout::pictureIsTwiceItsSizeAtThePlaceholder()
{
    AboutDialog about(nullptr);
    about.create();
    const DialogUnits& u = about.units();
    // The corner is given in dialog units and moves with the font, but the side is a fixed 64
    // pixels, twice the bitmap's 32.
    QCOMPARE(about.pictureRect, (TRect{u.x(19), u.y(11), u.x(19) + 64, u.y(11) + 64}));
    QVERIFY(about.pictureDib);
    QCOMPARE(about.pictureDib->width(), 32);
    QCOMPARE(about.pictureDib->height(), 32);
    QCOMPARE(about.pictureDib->image().format(), QImage::Format_Indexed8);
    QCOMPARE(about.pictureDib->image().colorCount(), 256);
    // A picture that loads must raise no message box.
    QVERIFY(boxes.empty());
    // Each source pixel covers two by two on the screen.
    about.widget()->show();
    const QImage shot = about.widget()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QImage& source = about.pictureDib->image();
    // Steps of 5 take 0, 5 up to 30 on each axis, 49 samples in all.
    for (int y = 0; y < 32; y += 5)
        for (int x = 0; x < 32; x += 5) {
            const QColor expected = source.pixelColor(x, y);
            // Source pixel x covers columns 2x and 2x + 1 of the picture, and the sample takes the
            // second. For x = 5 that is column 11, which would show another source pixel if the
            // scale were not exactly two.
            const QPoint on((about.pictureRect.left + 2 * x + 1) * dpr, (about.pictureRect.top + 2 * y + 1) * dpr);
            QCOMPARE(shot.pixelColor(on), expected);
        }
}

void TstAbout::missingPictureIsReportedFirst()
{
    // Starts as true so that the final check passes only if the handler has run and found the
    // dialog not yet visible.
    bool shownYet = true;
    AboutDialog about(nullptr, QStringLiteral(":/no/such/picture.bmp"));
    // Replaces the handler from init() with one that also notes, at the moment of the report,
    // whether the dialog is on the screen.
    setMessageBoxHandler([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        shownYet = about.widget() && about.widget()->isVisible();
    });
    // execute() blocks in its own event loop, so the close must be queued beforehand; the timer
    // fires inside that loop. Without it the test would hang.
    QTimer::singleShot(100, [&] { about.widget()->close(); });
    about.execute();
    // The failure is reported once and does not stop the dialog: it still runs, without a picture,
    // until the timer closes it.
    QCOMPARE(boxes.size(), 1u);
    QCOMPARE(boxes[0].text, QStringLiteral("Unable to load bitmap"));
    QVERIFY(boxes[0].caption.isNull());
    QCOMPARE(boxes[0].type, MB_OK);
    QVERIFY(!shownYet);
    QVERIFY(!about.pictureDib);
}

void TstAbout::closesByOkEnterEscapeAndClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("system menu Close") << "close";
}

// From the main dialog's Help menu command, twice: a fresh box each time.
void TstAbout::closesByOkEnterEscapeAndClose()
{
    QFETCH(QString, how);
    DialogFixture f({21, 12, 1999});
    int opened = 0;
    bool overItsWindow = true;
    f.dialog->widget()->window()->move(40, 30);
    // The command runs the box modally and does not return until it closes, so the box is examined
    // and closed from a timer that ticks inside the modal loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // Ticks that find no box, the main dialog itself or a box not yet shown are passed over; a
        // later tick tries again.
        if (!box || box == f.dialog->widget() || !box->isVisible())
            return;
        // Counts ticks that found an open box, not boxes. The total of 2 therefore also shows that
        // each box closed at the first attempt, since a box left open would be counted again.
        ++opened;
        // Over the window it belongs to, and tied to it.
        const QWidget* owner = f.dialog->widget()->window();
        // The old value is part of the condition, so one misplaced box keeps the result false even
        // if the next is right. With an owner the box is centred on that window, not on the
        // screen, within 3 pixels.
        overItsWindow = overItsWindow && box->parentWidget() == owner && box->windowFlags().testFlag(Qt::Dialog)
                        && std::abs(box->frameGeometry().center().x() - owner->frameGeometry().center().x()) <= 3
                        && std::abs(box->frameGeometry().center().y() - owner->frameGeometry().center().y()) <= 3;
        QWidget* ok = box->findChild<QWidget*>(objectNameOf(AboutControl::Ok));
        if (how == "ok")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        else
            box->close();
    });
    closer.start(50);
    QVERIFY(f.dialog->routeCommand(MenuCommand::About));
    QVERIFY(f.dialog->routeCommand(MenuCommand::About));
    QCOMPARE(opened, 2);
    QVERIFY(overItsWindow);
    // The main dialog is left as it was: both calendars still on the starting day, so 0 days
    // between.
    QCOMPARE(f.text(C::DaysBetween), QStringLiteral("0"));
    QCOMPARE(f.text(C::LeftTitle), QStringLiteral("December, 1999"));
    QVERIFY(f.boxes.empty());
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TstAbout)
#include "tst_about.moc"
