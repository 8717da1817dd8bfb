// The window-system behaviours the program relies on, as the platform layer
// gives them over Qt.
#include "platform/EditWidget.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "platform/Style.h"
#include "../support/ModalBoxCloser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cmath>
#include <QTimer>

using namespace style;
using K = ControlKind;

namespace {
// Holds the platform layer's dialogs, controls, message boxes, style and text drawing to the
// behaviour expected of them, on real Qt widgets. The interaction tests build a TestDialog from
// this one template through makeDialog, act on it with events or through its control wrappers, and
// read back what it logged. init sends message boxes into a list instead of showing them; a test
// that wants the real modal box clears that handler before it acts. The drawing tests need no
// dialog: they paint into images and compare pixels with computed colours, with Fusion or with a
// plain painter.
constexpr ControlTemplate controls[] = {
    {10, K::GroupBox, "First", 5, 5, 60, 30, WS_GROUP, nullptr},
    {11, K::AutoRadioButton, "a", 8, 15, 25, 10, WS_TABSTOP, nullptr},
    {12, K::AutoRadioButton, "b", 35, 15, 25, 10, WS_TABSTOP, nullptr},
    {20, K::GroupBox, "Second", 70, 5, 60, 30, WS_GROUP, nullptr},
    {21, K::AutoRadioButton, "c", 73, 15, 25, 10, WS_TABSTOP, nullptr},
    {22, K::AutoRadioButton, "d", 100, 15, 25, 10, WS_TABSTOP, nullptr},
    {30, K::Edit, "", 5, 45, 40, 12, ES_RIGHT | WS_BORDER | WS_TABSTOP, "Digits"},
    {31, K::Edit, "", 50, 45, 40, 12, WS_BORDER | WS_TABSTOP, "Anything"},
    {40, K::DropDownList, "", 5, 65, 40, 100, WS_TABSTOP, "List"},
    {50, K::PushButton, "Go", 50, 65, 30, 12, WS_TABSTOP, nullptr},
    {unnamedControl, K::GroupBox, "Around everything", 1, 1, 150, 100, 0, nullptr},
};
// Sizes and positions are in dialog units, so their pixels depend on the font named here.
constexpr DialogTemplate testTemplate{"test", nullptr, "Liberation Sans", 8, 0, 0, 160, 110, controls};

// One logged notification, in order of arrival. editText stays empty for anything but an
// EditChange.
struct Recorded {
    Notification notification;
    int id;
    QString editText;   // the edit's text as the handler saw it
};

// A dialog that only records what reaches it. Its command handlers close nothing, so tests can
// press Enter and Escape and still find the window open.
class TestDialog : public TDialog {
public:
    explicit TestDialog(bool refuseOnLetter = false) : TDialog(nullptr, testTemplate)
    {
        // IDs 1 and 2 are IDOK and IDCANCEL, which no control in the template has; 50 is the Go
        // button.
        for (int id : {1, 2, 50})
            responses.onCommand(id, [this, id] { log.push_back({Notification::Command, id, {}}); });
        responses.on(Notification::SelChange, 40, [this] { log.push_back({Notification::SelChange, 40, {}}); });
        responses.on(Notification::EditChange, 30, [this, refuseOnLetter] {
            // The text is read inside the handler because a refused character is taken out again
            // afterwards: the log can hold "x2" while the edit ends at "12".
            const QString text = digits.windowText();
            log.push_back({Notification::EditChange, 30, text});
            // Raises a box while the edit still holds the letter, so the box takes the focus from
            // an edit whose content is not all digits.
            if (refuseOnLetter && text.contains(u'x'))
                messageBox(this, QStringLiteral("refused"), QStringLiteral("Error"), MB_ICONHAND);
        });
    }
    void evLButtonDown(TPoint point) override { clicks.push_back(point); }
    // Any paint of the dialog shuts the list. dropDownStaysOpenUntilADialogPaint uses this to tell
    // whether opening the list repainted the dialog.
    void evPaint(TDC&, const TRect&) override
    {
        ++paints;
        list.closeDropDown();
    }

    TRadioButton a{*this, 11}, b{*this, 12};
    TRadioButton c{*this, 21}, d{*this, 22};
    // The filter concerns typed characters only; pasted text gets past it. Edit 31 has no wrapper
    // and so serves as a plain edit.
    TEdit digits{*this, 30, 5, EditFilter::typedDigits};
    TComboBox list{*this, 40};
    TButton go{*this, 50};
    std::vector<Recorded> log;
    std::vector<TPoint> clicks;
    int paints = 0;
};

// Callers cast the result without a check, so the ID has to match the widget class: 30 is a
// QLineEdit, 40 a QComboBox.
QWidget* child(TDialog& dialog, int id) { return dialog.controlWidget(id); }

// A colour of the given alpha drawn over an opaque one, as the painter blends it.
QRgb over(QRgb background, QColor color)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(background);
    // The temporary painter ends with this statement, so the pixel is finished before it is read.
    QPainter(&pixel).fillRect(0, 0, 1, 1, color);
    return pixel.pixel(0, 0);
}

QImage rendered(QWidget& widget, qreal scale)
{
    // The image is measured in device pixels: an 80 by 60 widget at scale 2 gives 160 by 120.
    // Pixel loops over it must use device coordinates too.
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // The render flags leave out the widget's own background, so the window colour is laid down
    // first.
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Counts pixels that differ from the background beyond the area, which is given in device pixels.
// Zero means that nothing was drawn there.
int inkOutside(const QImage& image, QRgb background, const QRect& area)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += !area.contains(x, y) && image.pixel(x, y) != background;
    return ink;
}

int inkInside(const QImage& image, QRgb background, const QRect& area)
{
    int ink = 0;
    // The bounds are inclusive because bottom() and right() name the last row and column:
    // QRect(20, 10, 40, 30) covers columns 20 to 59 and rows 10 to 39. The area must lie within
    // the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixel(x, y) != background;
    return ink;
}
}

class TstPlatform : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingAnEditsTextReportsAtOnce();
    void listSelectionByProgramIsSilent();
    void listSelectionByUserIsReported();
    void radioButtonsAreExclusiveWithinTheirGroup();
    void groupBoxesStayBehindAndTakeNoClicks();
    void enterPressesTheDefaultCommand();
    void escapeSendsCancel();
    void typedNonDigitIsPutBack();
    void pastedTextIsNotFiltered();
    void leavingWithANonDigitBringsTheFocusBack();
    void refusalRaisedByTheChangeShowsAlone();
    void tabFollowsTheTemplateAndArrowsStayInTheGroup();
    void messageBoxIsModalAndTakesTheFocus();
    void dropDownStaysOpenUntilADialogPaint();
    void controlsAreNamedForTestsAndReaders();
    void dialogUnitsFollowTheFont();
    void facesResolveToAnInstalledOne_data();
    void facesResolveToAnInstalledOne();
    void contrastAsTheGuidelinesReckonIt_data();
    void contrastAsTheGuidelinesReckonIt();
    void groupBoxFrameOnWholePixels_data();
    void groupBoxFrameOnWholePixels();
    void checkBoxPlacedOnlyInABoxThatHasOne();
    void panelsInFusionsColoursOnWholePixels_data();
    void panelsInFusionsColoursOnWholePixels();
    void textCentredAndClippedToItsRectangle_data();
    void textCentredAndClippedToItsRectangle();

private:
    std::unique_ptr<TestDialog> dialog;
    std::vector<MessageBoxRequest> boxes;
    // Replaces any earlier dialog. The widget is used only after create(), and the wait for
    // activation matters because focus and key tests need an active window.
    void makeDialog(bool refuseOnLetter = false)
    {
        dialog = std::make_unique<TestDialog>(refuseOnLetter);
        dialog->create();
        dialog->widget()->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog->widget()));
    }
};

void TstPlatform::init()
{
    boxes.clear();
    // The request is only stored, so messageBox does not wait for an answer and a test can count
    // and inspect the boxes afterwards.
    setMessageBoxHandler([this](const MessageBoxRequest& r) {
        boxes.push_back(r);
    });
}

void TstPlatform::cleanup()
{
    // The dialog goes while the handler is still set, so a box raised on the way out would be
    // recorded, not opened. The handler goes next, as it points to this object.
    dialog.reset();
    setMessageBoxHandler({});
}

void TstPlatform::settingAnEditsTextReportsAtOnce()
{
    makeDialog();
    dialog->digits.setWindowText(QStringLiteral("123"));
    // No event loop runs between the call and this check, so the notification has to come from
    // within setWindowText, and just once.
    QCOMPARE(dialog->log.size(), 1u);
    QCOMPARE(dialog->log[0].editText, QStringLiteral("123"));
}

void TstPlatform::listSelectionByProgramIsSilent()
{
    makeDialog();
    TComboBox& list = dialog->list;
    list.resetStrings({"one", "two", "three"});
    QCOMPARE(list.selIndex(), -1);   // filling selects nothing
    list.setSelIndex(1);
    QCOMPARE(list.selIndex(), 1);
    // With three items the last index is 2. An index past the end clears the selection; it neither
    // keeps 1 nor settles on the last item.
    list.setSelIndex(3);   // past the end
    QCOMPARE(list.selIndex(), -1);
    list.setSelIndex(2);
    list.setSelIndex(-1);
    QCOMPARE(list.selIndex(), -1);
    // Refilled: what was there goes, its selection with it.
    list.setSelIndex(2);
    // Refilled with more items than before, and with the first two unchanged, so a list that only
    // patched the differences would show up in the count, the texts or the selection.
    list.resetStrings({"one", "two", "four", "five"});
    QCOMPARE(list.count(), 4);
    const auto* box = static_cast<QComboBox*>(child(*dialog, 40));
    QCOMPARE(box->itemText(2), QStringLiteral("four"));
    QCOMPARE(box->itemText(3), QStringLiteral("five"));
    QCOMPARE(list.selIndex(), -1);
    // The other direction: the selected index 3 no longer exists once a single item is left.
    list.setSelIndex(3);
    list.resetStrings({"one"});
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.selIndex(), -1);
    // Covers all the fills and selections above: none of them may have raised a SelChange.
    QVERIFY(dialog->log.empty());
}

void TstPlatform::listSelectionByUserIsReported()
{
    makeDialog();
    dialog->list.resetStrings({"one", "two", "three"});
    // Selecting by program logs nothing, so the one entry expected below comes from the Down key,
    // which moves the selection from 0 to 1.
    dialog->list.setSelIndex(0);
    QWidget* box = child(*dialog, 40);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(dialog->list.selIndex(), 1);
    QCOMPARE(dialog->log.size(), 1u);
    QCOMPARE(dialog->log[0].notification, Notification::SelChange);
}

void TstPlatform::radioButtonsAreExclusiveWithinTheirGroup()
{
    makeDialog();
    for (TRadioButton* r : {&dialog->a, &dialog->b, &dialog->c, &dialog->d})
        QVERIFY(!r->isChecked());
    // Button 11 is in the first group and 22 in the second, so both stay checked. Clicking 12
    // later may uncheck only 11.
    QTest::mouseClick(child(*dialog, 11), Qt::LeftButton);
    QTest::mouseClick(child(*dialog, 22), Qt::LeftButton);
    QVERIFY(dialog->a.isChecked());
    QVERIFY(dialog->d.isChecked());
    QTest::mouseClick(child(*dialog, 12), Qt::LeftButton);
    QVERIFY(!dialog->a.isChecked());
    QVERIFY(dialog->b.isChecked());
    QVERIFY(dialog->d.isChecked());
    // The program may uncheck one, leaving none in its group.
    dialog->b.setChecked(false);
    // A checked button of an exclusive group in Qt normally refuses to be unchecked, so an empty
    // group has to be allowed for on purpose.
    QVERIFY(!dialog->a.isChecked() && !dialog->b.isChecked());
    QVERIFY(dialog->d.isChecked());
}

void TstPlatform::groupBoxesStayBehindAndTakeNoClicks()
{
    makeDialog();
    QWidget* window = dialog->widget();
    // The outermost group box comes last in the template, yet lies behind the radio buttons.
    QWidget* radio = child(*dialog, 11);
    const QPoint onRadio = radio->mapTo(window, radio->rect().center());
    // childAt gives the topmost widget at a point; a group box lying over the radio button would
    // be returned in its place and take the click.
    QCOMPARE(window->childAt(onRadio), radio);
    QTest::mouseClick(window->childAt(onRadio), Qt::LeftButton);
    QVERIFY(dialog->a.isChecked() || dialog->b.isChecked());
    // A click on a group box's empty inside reaches the dialog.
    const QPoint insideGroup = child(*dialog, 10)->geometry().topLeft() + QPoint(3, 20);
    // There may be a widget here or none. With one, the event is sent in that widget's coordinates
    // and has to travel up to the dialog; with none, it goes to the window directly.
    QWidget* under = window->childAt(insideGroup);
    QTest::mouseClick(under ? under : window, Qt::LeftButton, {}, under ? under->mapFrom(window, insideGroup) : insideGroup);
    QCOMPARE(dialog->clicks.size(), 1u);
    // Either way the dialog must see the point in its own coordinates.
    QCOMPARE(dialog->clicks[0], (TPoint{insideGroup.x(), insideGroup.y()}));
    // A box inside another lies above it, or the outer box's inside would cover its frame and title.
    const QObjectList stack = window->children();   // from the lowest to the highest
    // This box has no ID of its own to look it up by, so it is found by its title.
    const auto around = std::find_if(stack.begin(), stack.end(), [](const QObject* o) {
        const auto* box = qobject_cast<const QGroupBox*>(o);
        return box && box->title() == QLatin1String("Around everything");
    });
    QVERIFY(around != stack.end());
    for (const int inner : {10, 20})
        QVERIFY2(stack.indexOf(child(*dialog, inner)) > stack.indexOf(*around), qPrintable(QString::number(inner)));
}

void TstPlatform::enterPressesTheDefaultCommand()
{
    makeDialog();
    QWidget* edit = child(*dialog, 31);
    edit->setFocus();
    // The default is IDOK, which no control has.
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter sends the default command even though no button stands for it.
    QCOMPARE(dialog->log.back().id, IDOK);
    // From here Enter stands for the Go button. Key_Enter is the keypad's key, so both Enter keys
    // are covered.
    dialog->setDefaultId(50);
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(dialog->log.back().id, 50);
    // A disabled default button takes no Enter.
    dialog->go.enableWindow(false);
    // The log must not grow at all: with the default button disabled, Enter must not fall back to
    // IDOK either.
    const auto before = dialog->log.size();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog->log.size(), before);
    QVERIFY(dialog->widget()->isVisible());
}

void TstPlatform::escapeSendsCancel()
{
    makeDialog();
    QWidget* edit = child(*dialog, 31);
    edit->setFocus();
    // The focus is in an edit, so the key has to get past it to the dialog.
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(dialog->log.back().id, IDCANCEL);
    QVERIFY(dialog->widget()->isVisible());   // the handler swallowed it
}

void TstPlatform::typedNonDigitIsPutBack()
{
    makeDialog();
    auto* edit = static_cast<QLineEdit*>(child(*dialog, 30));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12"));
    // With "1" selected, the typed x replaces it, so "12" passes through "x2" before it is put
    // back.
    edit->setSelection(0, 1);
    dialog->log.clear();
    QTest::keyClick(edit, 'x');
    // The handler saw the character in, then the text and selection came back.
    QVERIFY(dialog->log.size() >= 1);
    // Only the first entry is pinned down, since putting the text back may add more entries after
    // it.
    QCOMPARE(dialog->log[0].editText, QStringLiteral("x2"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    // The selection must return as well, or the next digit typed would be inserted instead of
    // replacing the "1".
    QCOMPARE(edit->selectedText(), QStringLiteral("1"));
    QVERIFY(boxes.empty());
    // The limit: 4 characters for a text length of 5.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("123456"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
}

void TstPlatform::pastedTextIsNotFiltered()
{
    makeDialog();
    auto* edit = static_cast<QLineEdit*>(child(*dialog, 30));
    edit->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("-5a"));
    // Pasting arrives as a key press too, so the filter has to let Ctrl+V through although it
    // refuses a plain letter.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("-5a"));
}

void TstPlatform::leavingWithANonDigitBringsTheFocusBack()
{
    makeDialog();
    auto* edit = static_cast<QLineEdit*>(child(*dialog, 30));
    edit->setFocus();
    // insert() changes the text without any key press, so the typing filter has no part and the
    // edit really holds "7b" when the focus leaves.
    edit->insert(QStringLiteral("7b"));
    QTest::keyClick(edit, Qt::Key_Tab);
    // The complaint may come after the key event has returned, so the event loop is given time.
    // The return of the focus below is waited for in the same way.
    QTRY_COMPARE(boxes.size(), 1u);
    QCOMPARE(boxes[0].text, QStringLiteral("Invalid character in input"));
    QCOMPARE(boxes[0].caption, QStringLiteral(""));
    QCOMPARE(boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    QCOMPARE(boxes[0].owner, dialog.get());
    QTRY_VERIFY(edit->hasFocus());
    // Digits only: leaving is free.
    edit->setText(QStringLiteral("77"));
    QTest::keyClick(edit, Qt::Key_Tab);
    // Gives a late complaint the chance to appear before the count is checked; one box is still
    // the one from before.
    QTest::qWait(20);
    QCOMPARE(boxes.size(), 1u);
}

void TstPlatform::refusalRaisedByTheChangeShowsAlone()
{
    setMessageBoxHandler({});   // the real modal box, closed from a timer
    makeDialog(true);
    auto* edit = static_cast<QLineEdit*>(child(*dialog, 30));
    edit->setFocus();
    // messageBox blocks inside keyClick, so something already running on a timer has to close the
    // box. It also notes the texts it closed.
    ModalBoxCloser closer(30);
    const QStringList& seen = closer.shown;
    QTest::keyClick(edit, 'x');
    QTest::qWait(150);
    // The box takes the focus from an edit holding "x", which on its own would raise "Invalid
    // character in input". Only the handler's message may appear, not that one before or after it.
    QCOMPARE(seen, QStringList{QStringLiteral("refused")});
    // The refused letter is gone too, leaving the edit empty as it was.
    QCOMPARE(edit->text(), QString());
}

void TstPlatform::tabFollowsTheTemplateAndArrowsStayInTheGroup()
{
    makeDialog();
    QWidget* a = child(*dialog, 11);
    a->setFocus();
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        // The name is taken before each Tab, so six rounds give the six stops, starting with the
        // button focused above. The object name is the control's ID in digits.
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A radio group is one stop, as the desktop's dialogs have it.
    QCOMPARE(order, (QStringList{"11", "21", "30", "31", "40", "50"}));
    // The arrow keys move within a radio group and check as they go.
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), child(*dialog, 12));
    QVERIFY(dialog->b.isChecked());
    QTest::keyClick(child(*dialog, 12), Qt::Key_Right);
    // From the last button of the group the arrow may wrap to the first or stay, but it must not
    // go on to the next group.
    QVERIFY(QApplication::focusWidget() == child(*dialog, 11) || QApplication::focusWidget() == child(*dialog, 12));
    // Also shows that tabbing onto button 21 earlier did not check it.
    QVERIFY(!dialog->c.isChecked() && !dialog->d.isChecked());
}

void TstPlatform::messageBoxIsModalAndTakesTheFocus()
{
    setMessageBoxHandler({});
    makeDialog();
    QWidget* button = child(*dialog, 50);
    button->setFocus();
    bool lostFocus = false, wasModal = false;
    // Set before the box opens, because messageBox does not return until the box is closed. The
    // timer fires in the box's own event loop, looks at it there and then accepts it.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        wasModal = box != nullptr;
        lostFocus = !button->hasFocus();
        if (box) {
            // The caption passed below is empty, and an empty caption comes out as "Error".
            QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            box->accept();
        }
    });
    messageBox(dialog.get(), QStringLiteral("text"), QString(), MB_ICONEXCLAMATION);
    // Stays false when the timer found no modal QMessageBox, so a box of another kind fails here.
    QVERIFY(wasModal);
    QVERIFY(lostFocus);
}

void TstPlatform::dropDownStaysOpenUntilADialogPaint()
{
    makeDialog();
    dialog->list.resetStrings({"one", "two", "three"});
    // Lets the first paints of the new window pass; a late one would close the list through
    // evPaint and spoil the check below.
    QTest::qWait(50);
    auto* box = static_cast<QComboBox*>(child(*dialog, 40));
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(dialog->list.isDropDownShown());
    QTest::qWait(200);
    QVERIFY(dialog->list.isDropDownShown());   // opening it painted no part of the dialog
    // A small corner is enough to bring on a dialog paint. The paint comes later from the event
    // loop, hence the wait for the list to close.
    dialog->invalidateRect(TRect{0, 0, 10, 10});
    QTRY_VERIFY(!dialog->list.isDropDownShown());
    QVERIFY(dialog->paints > 0);
}

void TstPlatform::controlsAreNamedForTestsAndReaders()
{
    makeDialog();
    for (const ControlTemplate& c : controls) {
        // This box has no ID, so controlWidget cannot be asked for it.
        if (c.id == unnamedControl)
            continue;
        QWidget* w = child(*dialog, c.id.value());
        QVERIFY2(w, qPrintable(QString::number(c.id.value())));
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(QString::number(c.id.value())));
    }
    // An edit has no visible text of its own, so its name comes from the template's last field; a
    // button without that field is named by its text.
    QCOMPARE(child(*dialog, 30)->accessibleName(), QStringLiteral("Digits"));
    QCOMPARE(child(*dialog, 50)->accessibleName(), QStringLiteral("Go"));
}

void TstPlatform::dialogUnitsFollowTheFont()
{
    makeDialog();
    const DialogUnits& u = dialog->units();
    // The exact base size depends on how the desktop renders the font, so only a plausible range
    // is fixed. The sizes below are then reckoned from the measured units.
    QVERIFY(u.baseWidth >= 4 && u.baseWidth <= 9);
    QVERIFY(u.baseHeight >= 10 && u.baseHeight <= 18);
    QCOMPARE(dialog->widget()->size(), QSize(u.x(160), u.y(110)));
    // Width and height are converted by themselves, not as the difference of two converted edges,
    // which could round to another pixel.
    QCOMPARE(child(*dialog, 50)->geometry(), QRect(u.x(50), u.y(65), u.x(30), u.y(12)));
}

void TstPlatform::facesResolveToAnInstalledOne_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("substitutes");
    QTest::addColumn<QString>("resolved");
    // fonts-liberation is installed by tools/deps.sh.
    QTest::newRow("installed face") << "Liberation Serif" << QStringList{} << "Liberation Serif";
    // The first substitute is missing as well and has to be passed over for the second.
    QTest::newRow("missing face, first installed substitute")
        << "Test Missing Face A" << QStringList{"Test Missing Face B", "Liberation Sans"} << "Liberation Sans";
    // With nothing installed to fall back on, the asked name comes back unchanged. Each row uses
    // its own missing names, so an answer kept for one face cannot serve another.
    QTest::newRow("missing face without an installed substitute")
        << "Test Missing Face C" << QStringList{"Test Missing Face D"} << "Test Missing Face C";
}

void TstPlatform::facesResolveToAnInstalledOne()
{
    QFETCH(QString, face);
    QFETCH(QStringList, substitutes);
    QFETCH(QString, resolved);
    QFont::insertSubstitutions(face, substitutes);
    QCOMPARE(installedFace(face), resolved);
    QCOMPARE(installedFace(face), resolved);   // kept, and the same
    // The substitution table belongs to the whole application, so the entry is taken out again for
    // the tests that follow.
    QFont::removeSubstitutions(face);
}

void TstPlatform::contrastAsTheGuidelinesReckonIt_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("the same colour") << QColor(0x80, 0x40, 0xc0) << QColor(0x80, 0x40, 0xc0);
    // The curve is linear up to 0.03928. The channel value 10 gives 10 / 255 = 0.0392, just below
    // it, while 11 would already be above.
    QTest::newRow("below the curve's knee") << QColor(1, 5, 10) << QColor(0xf0, 0xf0, 0xf0);
    QTest::newRow("grey on dark blue") << QColor(0x99, 0x99, 0x99) << QColor(0x00, 0x00, 0x80);
    // 0x1234 is 0.0711 of full scale, but its upper byte alone, 0x12, gives 0.0706; rounding the
    // channels to 8 bits would show in the ratio.
    QTest::newRow("16 bits a channel") << QColor::fromRgba64(0x1234, 0x8001, 0xfedc) << QColor(0x20, 0x30, 0x40);
    // Steps of 17 reach both ends: 0 is black and 255 is white on white, with a ratio of 1.
    for (int value = 0; value < 256; value += 17)
        QTest::addRow("grey %d on white", value) << QColor(value, value, value) << QColor(Qt::white);
}

// The relative luminance of each colour, (L1 + 0.05) / (L2 + 0.05), the
// lighter over the darker.
void TstPlatform::contrastAsTheGuidelinesReckonIt()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is. QCOMPARE
    // allows doubles a tiny relative difference.
    QCOMPARE(contrastRatio(a, b), (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
    QCOMPARE(contrastRatio(b, a), contrastRatio(a, b));
}

void TstPlatform::groupBoxFrameOnWholePixels_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("untitled") << QString() << 1.0;
    QTest::newRow("untitled, twice the density") << QString() << 2.0;
    QTest::newRow("titled") << QStringLiteral("Days") << 1.0;
    QTest::newRow("titled, twice the density") << QStringLiteral("Days") << 2.0;
}

// Fusion's flat box a shade darker than the window, without an antialiased
// shade: every pixel outside the title is the window's, the edge's or the
// inside's colour. A corner's pixel stays the window's; at twice the density
// its inner quarter is the edge's, for a rounded corner.
void TstPlatform::groupBoxFrameOnWholePixels()
{
    useWindowStyle();
    // The cast takes the application's style to be a proxy style, so useWindowStyle has to come
    // first.
    if (static_cast<const QProxyStyle*>(QApplication::style())->baseStyle()->name() != QLatin1String("fusion"))
        QSKIP("the window's style draws the frame itself over Fusion only, and Fusion is not the style here");
    QFETCH(QString, title);
    QFETCH(qreal, scale);
    QGroupBox box(title);
    box.resize(80, 60);
    const QImage image = rendered(box, scale);
    const QRgb window = box.palette().color(QPalette::Window).rgb();
    // For a window channel of 240, black at alpha 40 gives about 202 for the edge, and at alpha 10
    // about 231 for the inside.
    const QRgb edge = over(window, QColor(0, 0, 0, 40)), inside = over(window, QColor(0, 0, 0, 10));
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = title;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style itself is asked where the title lies, since the smoothed pixels of its letters
    // match none of the three colours and have to be left out.
    const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // Turns the style's logical rectangle into the image's device pixels.
    const auto device = [scale](const QRect& r) { return QRect(r.topLeft() * scale, r.size() * scale); };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(c == window || c == edge || c == inside || device(label).contains(x, y),
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(c, 0, 16).arg(x).arg(y)));
        }
    // The frame's top is the first row with the edge's colour down the middle.
    const int middle = image.width() / 2;
    int top = 0;
    while (top < image.height() && image.pixel(middle, top) != edge)
        ++top;
    // The search ran to the last row without finding an edge pixel if this fails; the positions
    // below all build on top.
    QVERIFY(top < image.height());
    // An untitled box keeps its frame within the first line's height, while a titled one starts it
    // below the label.
    if (title.isEmpty())
        QVERIFY(top < box.fontMetrics().height() * scale);
    else
        QVERIFY(top > device(label).bottom());
    const int right = image.width() - 1, bottom = image.height() - 1, d = int(scale);
    const int centreY = (top + bottom) / 2;
    QCOMPARE(image.pixel(0, centreY), edge);
    QCOMPARE(image.pixel(right, centreY), edge);
    QCOMPARE(image.pixel(middle, bottom), edge);
    QCOMPARE(image.pixel(middle, centreY), inside);
    for (const QPoint corner : {QPoint(0, top), QPoint(right, top), QPoint(0, bottom), QPoint(right, bottom)}) {
        QCOMPARE(image.pixel(corner), window);
    }
    // One logical pixel is now two by two device pixels. The top left one covers columns 0 and 1
    // from row top: (0, top) stays the window's, (1, top + 1) is the edge's.
    if (d == 2) {
        QCOMPARE(image.pixel(1, top + 1), edge);
        QCOMPARE(image.pixel(right - 1, bottom - 1), edge);
    }
}

void TstPlatform::checkBoxPlacedOnlyInABoxThatHasOne()
{
    useWindowStyle();
    QGroupBox box(QStringLiteral("Days"));
    box.resize(80, 60);
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    QStyle* style = box.style();
    // The option names no check box, so the style must give an empty rectangle for it. The same
    // option with the flag added must then give a real one.
    QVERIFY(style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &box).isEmpty());
    option.subControls |= QStyle::SC_GroupBoxCheckBox;
    QVERIFY(!style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &box).isEmpty());
}

void TstPlatform::panelsInFusionsColoursOnWholePixels_data()
{
    QTest::addColumn<int>("element");
    // States and elements travel as plain ints and are cast back in the test.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<qreal>("scale");
    const int enabled = QStyle::State_Enabled, button = QStyle::PE_PanelButtonCommand, edit = QStyle::PE_FrameLineEdit;
    // Fusion marks a button's focus only when it came from the keyboard, so both flags are needed
    // to see the focus colour.
    const int keyboardFocus = enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    for (const qreal scale : {1.0, 2.0}) {
        QTest::addRow("button raised at %g", scale) << button << int(enabled | QStyle::State_Raised) << false << scale;
        QTest::addRow("button pressed at %g", scale) << button << int(enabled | QStyle::State_Sunken) << false << scale;
        QTest::addRow("button under the mouse at %g", scale)
            << button << int(enabled | QStyle::State_MouseOver) << false << scale;
        QTest::addRow("button with the keyboard focus at %g", scale) << button << keyboardFocus << false << scale;
        QTest::addRow("default button at %g", scale) << button << enabled << true << scale;
        QTest::addRow("disabled button at %g", scale) << button << int(QStyle::State_None) << false << scale;
        QTest::addRow("edit at %g", scale) << edit << enabled << false << scale;
        QTest::addRow("edit with the focus at %g", scale) << edit << keyboardFocus << false << scale;
        QTest::addRow("disabled edit at %g", scale) << edit << int(QStyle::State_None) << false << scale;
    }
}

// Each state in Fusion's colours: the outline along the sides, the face and
// the inner shadow as Fusion paints them; the corners' pixels left out, and
// no antialiased shade along a side.
void TstPlatform::panelsInFusionsColoursOnWholePixels()
{
    useWindowStyle();
    if (static_cast<const QProxyStyle*>(QApplication::style())->baseStyle()->name() != QLatin1String("fusion"))
        QSKIP("the window's style draws these itself over Fusion only, and Fusion is not the style here");
    QFETCH(int, element);
    QFETCH(int, state);
    QFETCH(bool, isDefault);
    QFETCH(qreal, scale);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionButton button;
    QStyleOptionFrame frame;
    frame.lineWidth = 1;
    // Each primitive reads its own option type, a frame for the edit and a button for the rest.
    // The common fields are set through this reference.
    QStyleOption& option = element == QStyle::PE_FrameLineEdit ? static_cast<QStyleOption&>(frame) : button;
    option.rect = QRect(0, 0, 60, 24);
    option.state = QStyle::State(state);
    option.palette = QApplication::palette();
    // A palette does not follow the state flags by itself; without this the disabled rows would be
    // drawn in the enabled colours.
    if (!(option.state & QStyle::State_Enabled))
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    if (isDefault)
        button.features = QStyleOptionButton::DefaultButton;
    // A loud magenta, so a pixel that was left unpainted stands out from the palette's colours.
    const QRgb background = qRgb(255, 0, 255);
    // Paints one style's version of the element. Both styles get the same option and background,
    // so a difference comes from the style alone.
    const auto drawn = [&](const QStyle* style) {
        QImage image(option.rect.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(background);
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PrimitiveElement(element), &option, &painter);
        return image;
    };
    const QImage ours = drawn(QApplication::style()), theirs = drawn(fusion.get());
    // Each channel may be off by 3: 200 beside 203 passes, 200 beside 204 does not.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3
            && std::abs(qBlue(a) - qBlue(b)) <= 3;
    };
    const int d = int(scale), right = ours.width() - 1, bottom = ours.height() - 1, middleX = ours.width() / 2,
              middleY = ours.height() / 2;
    // The middles of the four sides for the outline, one logical pixel below the top for the inner
    // shadow, then two points on the face.
    for (const QPoint p : {QPoint(0, middleY), QPoint(right, middleY), QPoint(middleX, bottom), QPoint(middleX, 0),
                           QPoint(middleX, d), QPoint(3 * d, middleY), QPoint(middleX, middleY)})
        QVERIFY2(near(ours.pixel(p), theirs.pixel(p)), qPrintable(QStringLiteral("%1 beside Fusion's %2 at %3, %4")
                                                              .arg(ours.pixel(p), 0, 16)
                                                              .arg(theirs.pixel(p), 0, 16)
                                                              .arg(p.x())
                                                              .arg(p.y())));
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QCOMPARE(ours.pixel(corner), background);
    // Two logical pixels at each end belong to the corners. At scale 1 that leaves columns 2 to 57
    // of 60, which must match the middle exactly, with no tolerance.
    for (int x = 2 * d; x <= right - 2 * d; ++x)
        QCOMPARE(ours.pixel(x, 0), ours.pixel(middleX, 0));
}

void TstPlatform::textCentredAndClippedToItsRectangle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rectangle");
    QTest::addColumn<QRect>("painterClip");   // none when null
    QTest::newRow("inside its rectangle") << QStringLiteral("25") << QRect(20, 10, 40, 30) << QRect();
    // Six wide letters in 20 pixels stick out on both sides, as centring puts their start left of
    // the rectangle.
    QTest::newRow("wider than its rectangle") << QStringLiteral("WWWWWW") << QRect(30, 10, 20, 30) << QRect();
    QTest::newRow("taller than its rectangle") << QStringLiteral("25") << QRect(20, 10, 40, 8) << QRect();
    QTest::newRow("painter clipped already") << QStringLiteral("25") << QRect(20, 10, 40, 30)
                                             << QRect(20, 10, 30, 12);
}

// Drawn as the painter draws the text with its baseline at the font's
// ascent below the rectangle's top, centred across; no pixel out of the
// rectangle, nor out of a clip the painter had, which it keeps.
void TstPlatform::textCentredAndClippedToItsRectangle()
{
    QFETCH(QString, text);
    QFETCH(QRect, rectangle);
    QFETCH(QRect, painterClip);
    const TFont font(QStringLiteral("Liberation Sans"), 20);
    const QRgb background = qRgb(255, 255, 255);
    QImage image(80, 50, QImage::Format_RGB32);
    image.fill(background);
    // Copied while still blank, to take the same text without any clip.
    QImage unclipped = image;
    {
        QPainter painter(&image);
        if (!painterClip.isNull())
            painter.setClipRect(painterClip);
        TDC dc(painter);
        dc.selectObject(font);
        // TRect's right and bottom lie one past the last pixel, while QRect's name the last one:
        // columns 20 to 59 become 20 to 60.
        dc.drawTextCentered(text, TRect{rectangle.left(), rectangle.top(), rectangle.right() + 1,
                                        rectangle.bottom() + 1});
        // Drawing clips for itself, so the painter must come back with just the clip it had, or
        // with none.
        QCOMPARE(painter.hasClipping(), !painterClip.isNull());
        if (!painterClip.isNull())
            QCOMPARE(painter.clipRegion(), QRegion(painterClip));
    }
    {
        QPainter painter(&unclipped);
        painter.setFont(font.font());
        const QFontMetricsF metrics(font.font());
        // A text 22 wide in a rectangle 40 wide from 20 starts at 20 + 18 / 2 = 29. A text wider
        // than the rectangle starts to the left of it.
        const qreal left = rectangle.left() + (rectangle.width() - metrics.horizontalAdvance(text)) / 2;
        painter.drawText(QPointF(left, rectangle.top() + metrics.ascent()), text);
    }
    // With a painter clip only the overlap may show: 30 by 12 of the 40 by 30 rectangle in the
    // last row.
    const QRect visible = painterClip.isNull() ? rectangle : rectangle & painterClip;
    QCOMPARE(inkOutside(image, background, visible), 0);
    // An empty image would pass the check above, so some text has to be there.
    QVERIFY(inkInside(image, background, visible) > 0);
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x)
            QCOMPARE(image.pixel(x, y), unclipped.pixel(x, y));
    // Outside the first row the free drawing must spill over, or the row would prove nothing about
    // clipping. In the first row nothing is cut, so the whole images agree.
    if (QTest::currentDataTag() != QByteArrayLiteral("inside its rectangle"))
        QVERIFY(inkOutside(unclipped, background, visible) > 0);   // the clip cut something
    else
        QCOMPARE(image, unclipped);
}

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
