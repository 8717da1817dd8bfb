// The year's spin arrows at the ends of the range, pressed with the mouse:
// one click is one step, and a held arrow's first refusal shows one box and
// ends the repeat until the arrow is released.
#include "../support/DialogFixture.h"
#include "../support/ModalBoxCloser.h"

#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {
const QString earliest = QStringLiteral("Earliest Gregorian date is Sept. 14, 1752");
const QString maximum = QStringLiteral("Maximum date of Dec. 31, 3999 exceeded");

// How the boxes are answered: recorded and answered inside the call, as
// scripted runs do; the real modal box closed as soon as it is up; or the
// real box left up a while, so that a short click's release comes while it
// is open (the window system then gives the arrows no release).
enum class Answer { recorded, modalAtOnce, modalLater };

int repeatRate(const QWidget* arrows)
{
    return arrows->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, arrows);
}
}

class TstSpinLimits : public QObject {
    Q_OBJECT
private slots:
    void oneRefusalPerPress_data();
    void oneRefusalPerPress();
};

void TstSpinLimits::oneRefusalPerPress_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("startYear");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("message");
    // Every limit of every pane with a short click released while its box is
    // up, and held from two years before it (two steps, then the refusal);
    // the other ways of answering on one pane each.
    const struct { bool up; int year, month; const char* name; } limits[] = {
        {false, 1752, 12, "down in December 1752"}, {true, 3999, 5, "up in 3999"}};
    const struct { bool held; Answer answer; const char* name; int panes; } gestures[] = {
        {false, Answer::modalLater, "click, box open at the release", 2},
        {true, Answer::modalAtOnce, "held from two years before, boxes answered at once", 2},
        {false, Answer::modalAtOnce, "click, box answered at once", 1},
        {true, Answer::recorded, "held from two years before, boxes recorded", 1},
    };
    for (const auto& g : gestures)
        for (int i = 0; i < 2; ++i)
            for (int pane : {0, 1}) {
                if (g.panes == 1 && pane != i)
                    continue;   // left pane at the earliest, right pane at the latest
                const auto& l = limits[i];
                const int startYear = g.held ? l.year + (l.up ? -2 : 2) : l.year;
                QTest::addRow("%s, %s: %s", pane == 0 ? "left" : "right", l.name, g.name)
                    << pane << l.up << startYear << l.month << g.held << int(g.answer)
                    << (l.up ? QStringLiteral("December, 3999") : QStringLiteral("September, 1752"))
                    << (l.up ? maximum : earliest);
            }
}

void TstSpinLimits::oneRefusalPerPress()
{
    QFETCH(int, pane);
    QFETCH(bool, up);
    QFETCH(int, startYear);
    QFETCH(int, startMonth);
    QFETCH(bool, held);
    QFETCH(int, answer);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, message);
    DialogFixture f({21, 12, 1999});
    f.goTo(pane, startYear, startMonth, 15);
    std::optional<ModalBoxCloser> closer;
    if (Answer(answer) != Answer::recorded) {
        setMessageBoxHandler({});   // the real modal box
        closer.emplace(Answer(answer) == Answer::modalLater ? 300 : 1);
    }
    const auto shown = [&] {
        QStringList texts = closer ? closer->shown : QStringList();
        for (const MessageBoxRequest& box : f.boxes)
            texts << box.text;
        return texts;
    };

    // Pressed and released through the window system, which gives a window
    // under a modal box no mouse events.
    QWidget* spin = f.control(paneControls[pane].yearSpin);
    QWindow* window = spin->window()->windowHandle();
    const QPoint arrow = spin->mapTo(spin->window(), QPoint(spin->width() / 2, up ? 2 : spin->height() - 2));
    const auto press = [&] { QTest::mousePress(window, Qt::LeftButton, {}, arrow); };
    const auto release = [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, arrow); };
    if (!held)
        QTimer::singleShot(150, spin, release);   // a 150 ms click, released while the box may be up
    press();
    // Held, the arrow steps to the limit at its own pace and is refused there.
    QTRY_VERIFY2_WITH_TIMEOUT(!shown().isEmpty(), "the refusal at the limit", 10000);
    // Three of the repeats' periods, in which no further box may come, held
    // or released.
    QTest::qWait(3 * repeatRate(spin) + 50);
    if (held)
        release();
    QCOMPARE(shown(), QStringList{message});
    QCOMPARE(f.text(paneControls[pane].title), expectedTitle);

    // The repeat ended with the press, not for good: a new click is refused again, once.
    press();
    release();
    QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 2, 5000);
    QTest::qWait(3 * repeatRate(spin) + 50);   // and nothing after it
    QCOMPARE(shown(), (QStringList{message, message}));
}

QTEST_MAIN(TstSpinLimits)
#include "tst_spinlimits.moc"
