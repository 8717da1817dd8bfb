// The repeat button with a real timer, real mouse events and a real modal box.
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "dialog/RepeatButton.h"

#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace style;

namespace {
enum class TestControl { Held = 102, Other = 103 };

constexpr ControlTemplate controls[] = {
    {TestControl::Held, ControlKind::PushButton, "<<", 10, 10, 20, 14, WS_TABSTOP, nullptr},
    {TestControl::Other, ControlKind::PushButton, "Other", 40, 10, 30, 14, WS_TABSTOP, nullptr},
};
constexpr DialogTemplate buttonTemplate{"buttons", nullptr, "Liberation Sans", 8, 0, 0, 100, 40, controls};

class ButtonDialog : public TDialog {
public:
    ButtonDialog() : TDialog(nullptr, buttonTemplate)
    {
        clock.start();
        responses.onCommand(TestControl::Held, [this] {
            clicks.push_back(clock.elapsed());
            if (onClick)
                onClick();
        });
    }
    RepeatButton button{*this, TestControl::Held};
    QElapsedTimer clock;
    std::vector<qint64> clicks;
    std::function<void()> onClick;
};
}

class TstRepeatButton : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { dialog.reset(); }
    void shortClickGivesOneStep();
    void longPressTimeline();
    void draggingOffKeepsRepeatingAndAddsNoFinalClick();
    void spaceBarGivesOneClick();
    void messageBoxStopsTheRepeat();
    void pressingAgainStartsOver();
    void disabledButtonStaysSilent();

private:
    std::unique_ptr<ButtonDialog> dialog;
    QWidget* button() const { return dialog->controlWidget(TestControl::Held); }
    QPoint centre() const { return button()->rect().center(); }
};

void TstRepeatButton::init()
{
    dialog = std::make_unique<ButtonDialog>();
    dialog->create();
    dialog->widget()->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog->widget()));
}

void TstRepeatButton::shortClickGivesOneStep()
{
    QTest::mousePress(button(), Qt::LeftButton, {}, centre());
    QTest::qWait(100);
    QTest::mouseRelease(button(), Qt::LeftButton, {}, centre());
    QTest::qWait(400);
    QCOMPARE(dialog->clicks.size(), 1u);   // and no repeat after it
}

void TstRepeatButton::longPressTimeline()
{
    dialog->clock.restart();
    QTest::mousePress(button(), Qt::LeftButton, {}, centre());
    // 250, 500, 750, then every 50 ms. Wait for a few fast ones rather than a
    // fixed time: a loaded machine delivers ticks late, never early.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->clicks.size() >= 7, 10000);
    const std::vector<qint64> repeats = dialog->clicks;
    QTest::mouseRelease(button(), Qt::LeftButton, {}, centre());
    QCOMPARE(dialog->clicks.size(), repeats.size() + 1);   // one more on release
    QTest::qWait(300);
    QCOMPARE(dialog->clicks.size(), repeats.size() + 1);   // and none after it
    // No tick comes before its time: a late tick may shorten the gap after it,
    // so each is held against the schedule counted from the press.
    for (std::size_t i = 0; i < repeats.size(); ++i) {
        const qint64 due = i < 3 ? 250 * qint64(i + 1) : 750 + 50 * qint64(i - 2);
        QVERIFY2(repeats[i] >= due - 10, qPrintable(QStringLiteral("tick %1 at %2 ms, due at %3 ms").arg(i).arg(repeats[i]).arg(due)));
    }
    // Then the fast pace (a loaded machine may deliver a tick late now and then).
    std::vector<qint64> fast;
    for (std::size_t i = 3; i < repeats.size(); ++i)
        fast.push_back(repeats[i] - repeats[i - 1]);
    std::sort(fast.begin(), fast.end());
    QVERIFY2(fast[fast.size() / 2] < 120, qPrintable(QString::number(fast[fast.size() / 2])));
}

void TstRepeatButton::draggingOffKeepsRepeatingAndAddsNoFinalClick()
{
    QTest::mousePress(button(), Qt::LeftButton, {}, centre());
    const QPoint outside(button()->width() + 40, button()->height() + 30);
    QTest::mouseMove(button(), outside);
    QTest::qWait(600);
    const std::size_t repeats = dialog->clicks.size();
    QVERIFY(repeats >= 2);
    QTest::mouseRelease(button(), Qt::LeftButton, {}, outside);
    QTest::qWait(200);
    QCOMPARE(dialog->clicks.size(), repeats);
}

void TstRepeatButton::spaceBarGivesOneClick()
{
    button()->setFocus();
    QTest::keyClick(button(), Qt::Key_Space);
    QTest::qWait(400);
    QCOMPARE(dialog->clicks.size(), 1u);   // the key does not repeat
}

void TstRepeatButton::messageBoxStopsTheRepeat()
{
    int shown = 0;
    dialog->onClick = [&] {
        if (dialog->clicks.size() == 2) {
            ++shown;
            QTimer::singleShot(100, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->accept();
            });
            messageBox(dialog.get(), QStringLiteral("limit"), QStringLiteral("Error"), MB_ICONEXCLAMATION);
        }
    };
    QTest::mousePress(button(), Qt::LeftButton, {}, centre());
    QTRY_COMPARE(shown, 1);
    QTest::qWait(600);
    QCOMPARE(dialog->clicks.size(), 2u);   // none after the box
}

void TstRepeatButton::pressingAgainStartsOver()
{
    QTest::mousePress(button(), Qt::LeftButton, {}, centre());
    QTest::qWait(900);
    QTest::mouseRelease(button(), Qt::LeftButton, {}, centre());
    dialog->clicks.clear();
    dialog->clock.restart();
    QTest::mousePress(button(), Qt::LeftButton, {}, centre());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->clicks.empty(), 5000);
    QTest::mouseRelease(button(), Qt::LeftButton, {}, centre());
    // The first repeat waits the full 250 ms again; then the click on release.
    QVERIFY2(dialog->clicks[0] >= 240, qPrintable(QString::number(dialog->clicks[0])));
    QVERIFY(dialog->clicks.size() >= 2);
}

void TstRepeatButton::disabledButtonStaysSilent()
{
    dialog->button.enableWindow(false);
    QTest::mousePress(button(), Qt::LeftButton, {}, centre());
    QTest::qWait(400);
    QTest::mouseRelease(button(), Qt::LeftButton, {}, centre());
    QCOMPARE(dialog->clicks.size(), 0u);
}

QTEST_MAIN(TstRepeatButton)
#include "tst_repeatbutton.moc"
