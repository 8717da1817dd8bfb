// Random user actions on the real dialog, every message box answered: after
// each one the panes stay in range and agree with themselves, and the
// days-between readout matches the selected dates.
// TARVIN_ROBUSTNESS_SEED and TARVIN_ROBUSTNESS_STEPS choose another run, for
// a long soak (Qt Test stops a test function after QTEST_FUNCTION_TIMEOUT ms,
// 5 minutes by default):
//   TARVIN_ROBUSTNESS_STEPS=1000000 QTEST_FUNCTION_TIMEOUT=14400000 build-sanitize/tests/dialog/tst_robustness
#include "../support/DialogFixture.h"


#include <QClipboard>

#include <chrono>
#include <optional>
#include <set>
#include <random>

namespace {
// The environment's number, or the default when it is unset or not a number.
long long fromEnvironment(const char* name, long long defaultValue)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : defaultValue;
}

constexpr long long defaultSteps = 4000;

bool allDigits(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
}

class TstRobustness : public QObject {
    Q_OBJECT
private slots:
    void randomUserActions();
};

void TstRobustness::randomUserActions()
{
    DialogFixture f({21, 12, 1999});
    QWidget* window = f.dialog->widget();
    window->activateWindow();
    const auto seed = static_cast<std::mt19937::result_type>(fromEnvironment("TARVIN_ROBUSTNESS_SEED", 7));
    const long long steps = fromEnvironment("TARVIN_ROBUSTNESS_STEPS", defaultSteps);
    qInfo("seed %u, %lld steps", unsigned(seed), steps);
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const C edits[] = {C::LeftYear, C::LeftDayOfYear, C::RightYear, C::RightDayOfYear, C::DayCount};
    const C lists[] = {C::LeftMonthList, C::LeftDayList, C::RightMonthList, C::RightDayList};
    const QString characters = QStringLiteral("0123456789012345678901234567890123456789abcXYZ -+./\\é€\t!");
    const int keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
    bool stale[2] = {false, false};
    // The run must reach far: many months, refusals and results.
    std::set<int> monthsSeen;
    int refusals = 0, calculations = 0;

    for (long long step = 0; step < steps; ++step) {
        const QString before[2] = {f.text(C::LeftDayOfYear), f.text(C::RightDayOfYear)};
        const int beepsBefore = f.beeps;
        switch (pick(0, 11)) {
        case 0: case 1: {   // a click anywhere in the window
            const QPoint at(pick(0, window->width() - 1), pick(0, window->height() - 1));
            QWidget* target = window->childAt(at);
            if (!target || qobject_cast<QComboBox*>(target))   // lists are chosen below
                target = window;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
            break;
        }
        case 2: case 3: {   // a typed character or an editing key
            QLineEdit* e = f.edit(edits[pick(0, 4)]);
            e->setFocus();
            if (pick(0, 3) == 0)
                QTest::keyClick(e, Qt::Key(keys[pick(0, 5)]));
            else
            {
                // Any character, as a keyboard layout delivers it.
                const QString typed(characters[pick(0, characters.size() - 1)]);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
                QApplication::sendEvent(e, &press);
                QApplication::sendEvent(e, &release);
            }
            break;
        }
        case 4: {   // pasted text
            QLineEdit* e = f.edit(edits[pick(0, 4)]);
            e->setFocus();
            if (pick(0, 1))
                e->selectAll();
            QString text;
            for (int i = pick(0, 5); i > 0; --i)
                text += characters[pick(0, characters.size() - 1)];
            QApplication::clipboard()->setText(text);
            e->paste();
            break;
        }
        case 5: {
            const C id = lists[pick(0, 3)];
            f.choose(id, pick(0, f.list(id)->count() - 1));
            break;
        }
        case 6: {
            QWidget* spin = f.control(pick(0, 1) ? C::LeftYearSpin : C::RightYearSpin);
            const QPoint at(spin->width() / 2, pick(0, 1) ? 1 : spin->height() - 2);
            QTest::mousePress(spin, Qt::LeftButton, {}, at);
            QTest::mouseRelease(spin, Qt::LeftButton, {}, at);
            break;
        }
        case 7: {
            const C buttons[] = {C::LeftPrevMonth,  C::LeftToday,     C::LeftNextMonth, C::RightPrevMonth,
                                 C::RightToday,     C::RightNextMonth, C::StartWithLeft, C::StartWithRight,
                                 C::Plus,           C::Minus,          C::Calculate};
            QWidget* b = f.control(buttons[pick(0, 10)]);
            if (b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case 8: {
            const ControlId commands[] = {MenuCommand::ToggleStartWith, MenuCommand::Help, C::Calculate, IDOK, IDCANCEL};
            const ControlId command = commands[pick(0, 4)];
            f.dialog->routeCommand(command);
            // The help window takes the focus; the user reads, closes it and goes back.
            if (QWidget* help = window->findChild<QWidget*>(QStringLiteral("help")); help && command == MenuCommand::Help) {
                help->close();
                window->activateWindow();
                QCoreApplication::processEvents();
            }
            break;
        }
        case 9: case 10: {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            const Qt::Key key[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down};
            QTest::keyClick(focus, key[pick(0, 5)]);
            break;
        }
        case 11:
            QCoreApplication::processEvents();   // posted selections, the focus put back
            break;
        }
        for (C id : lists)
            f.list(id)->hidePopup();
        QCoreApplication::processEvents();

        const bool refused = !f.boxes.empty() || f.beeps != beepsBefore;
        refusals += refused;
        f.boxes.clear();
        std::optional<long> days[2];
        for (int p : {0, 1}) {
            f.checkPaneShowsItsState(p, days[p]);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("step %1, pane %2").arg(step).arg(p)));
            const CivilDate shown = f.dialog->monthStartOf(p).civil();
            monthsSeen.insert(shown.year * 12 + shown.month);
            if (!days[p])
                continue;
            const int listDay = f.list(paneControls[p].dayList)->currentIndex() + 1;
            const CivilDate selected{std::uint16_t(listDay), shown.month, shown.year};
            const QString text = f.text(paneControls[p].dayOfYear);
            const bool consistent = allDigits(text)
                                    && text.toInt() == TDate(selected.day, selected.month, selected.year).dayOfYear();
            const bool changed = text != before[p];
            if (consistent)
                stale[p] = false;
            else if (changed && (refused || !allDigits(text)))
                stale[p] = true;   // a refused or pasted text stays in the edit
            else
                QVERIFY2(stale[p] && !changed, qPrintable(QStringLiteral("step %1: pane %2 reads %3").arg(step).arg(p).arg(text)));
        }
        const bool both = days[0] && days[1];
        const QString between = both ? QString::number(std::abs(*days[0] - *days[1])) : QString();
        QVERIFY2(f.text(C::DaysBetween) == between, qPrintable(QStringLiteral("step %1: days between reads \"%2\", not \"%3\"")
                                                        .arg(step).arg(f.text(C::DaysBetween), between)));
        calculations += f.edit(C::DayCount)->hasSelectedText() && f.control(C::DayCount)->hasFocus();
    }
    qInfo("%zu months seen, %d refusals, %d calculations", monthsSeen.size(), refusals, calculations);
    // A run of the default length or longer must reach far; a shorter one is not judged on it.
    if (steps >= defaultSteps) {
        QVERIFY2(monthsSeen.size() > 100, qPrintable(QString::number(monthsSeen.size())));
        QVERIFY2(refusals > 50, qPrintable(QString::number(refusals)));
        QVERIFY2(calculations > 10, qPrintable(QString::number(calculations)));
    }
}

QTEST_MAIN(TstRobustness)
#include "tst_robustness.moc"
