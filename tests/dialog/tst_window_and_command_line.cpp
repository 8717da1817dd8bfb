// The window and the command line give the same answers: random starts and
// counts, both ways, through the real dialog and through the built program.
#include "../support/DialogFixture.h"

#include <QProcess>

#include <random>

namespace {
// Works 300 random date and count calculations through the real dialog, then feeds the same
// operands to the built program and expects the same answers. The first loop sets the left pane,
// calculates, and records each case both as a line of program input and as the answer or refusal
// the window gave. The program runs once for a command with all its lines on standard input, so
// answers are matched back to cases by position. Dates that came out also go through the between
// and day-of-year commands.
struct Case {
    int year, month, day;
    bool plus;
    long count;
};

QString isoDate(int y, int m, int d) { return QString::asprintf("%04d-%02d-%02d", y, m, d); }

// The program's answers, one a line, for lines of operands on standard input.
QStringList commandLineAnswers(const QString& command, const QStringList& lines, QStringList* refusals)
{
    QProcess process;
    process.start(QStringLiteral(TARVIN_PROGRAM), {command});
    process.write((lines.join(u'\n') + u'\n').toLatin1());
    // Marks the end of the input; a program still waiting for another line would not finish.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return {};
    // Empty parts are kept here because a refused operand line answers with an empty one, which
    // holds the later answers in their places.
    QStringList answers = QString::fromLatin1(process.readAllStandardOutput()).split(u'\n');
    answers.removeLast();   // after the last line's end
    if (refusals)
        *refusals = QString::fromLatin1(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return answers;
}

// A paragraph gap becomes one space: "a", two line ends and "b" give "a b". Without the first step
// there would be two spaces.
QString oneLine(QString text) { return text.replace(QStringLiteral("\n\n"), QStringLiteral("\n")).replace(u'\n', u' '); }
}

class TstWindowAndCommandLine : public QObject {
    Q_OBJECT
private slots:
    void sameAnswers();
};

void TstWindowAndCommandLine::sameAnswers()
{
    DialogFixture f({21, 12, 1999});
    f.click(C::StartWithLeft);
    std::mt19937 random(820807);
    const TDate first = earliestDate, last = latestDate;
    std::uniform_int_distribution<std::uint32_t> day(first.julianDay(), last.julianDay());
    QStringList addLines, subtractLines, betweenLines, dayOfYearLines;
    QStringList windowAnswers, windowRefusals, windowDaysBetween, windowDaysOfYear;
    QList<bool> plusCases;
    for (int i = 0; i < 300; ++i) {
        const CivilDate s = TDate::fromJulianDay(day(random)).civil();
        const bool plus = random() % 2;
        const long count = std::uniform_int_distribution<long>(0, i % 5 == 0 ? 999999 : 20000)(random);
        f.choose(C::LeftMonthList, 11);   // December first, which every year has
        f.replaceText(C::LeftYear, QString::number(s.year));
        f.choose(C::LeftMonthList, s.month - 1);
        f.choose(C::LeftDayList, s.day - 1);
        f.click(plus ? C::Plus : C::Minus);
        f.replaceText(C::DayCount, QString::number(count));
        // Only a box raised by Calculate marks this case as refused.
        f.boxes.clear();
        f.click(C::Calculate);

        const QString line = isoDate(s.year, s.month, s.day) + u' ' + QString::number(count);
        (plus ? addLines : subtractLines) << line;
        plusCases << plus;
        // A refused case leaves an empty answer, as the program's output does, and adds nothing to
        // the between and day-of-year lists.
        if (!f.boxes.empty()) {
            windowAnswers << QString();
            windowRefusals << oneLine(f.boxes[0].text);
            continue;
        }
        const TDate shown = f.dialog->monthStartOf(1);
        const QString answer = isoDate(shown.year(), shown.month(), f.list(C::RightDayList)->currentIndex() + 1);
        windowAnswers << answer;
        betweenLines << isoDate(s.year, s.month, s.day) + u' ' + answer;
        windowDaysBetween << f.text(C::DaysBetween);
        dayOfYearLines << answer;
        windowDaysOfYear << f.text(C::RightDayOfYear);
    }

    QStringList addRefusals, subtractRefusals;
    const QStringList added = commandLineAnswers(QStringLiteral("add"), addLines, &addRefusals);
    const QStringList subtracted = commandLineAnswers(QStringLiteral("subtract"), subtractLines, &subtractRefusals);
    // Sizes come first: a run that did not finish gives an empty list, and the indexing below
    // would go past its end.
    QCOMPARE(added.size(), addLines.size());
    QCOMPARE(subtracted.size(), subtractLines.size());
    int nextAdd = 0, nextSubtract = 0, nextAddRefusal = 0, nextSubtractRefusal = 0, nextRefusal = 0;
    for (int i = 0; i < windowAnswers.size(); ++i) {
        const bool plus = plusCases[i];
        const int lineNumber = (plus ? nextAdd : nextSubtract) + 1;
        const QString answer = plus ? added[nextAdd++] : subtracted[nextSubtract++];
        QCOMPARE(answer, windowAnswers[i]);
        if (answer.isEmpty()) {
            const QString refusal = plus ? addRefusals.value(nextAddRefusal++) : subtractRefusals.value(nextSubtractRefusal++);
            QCOMPARE(refusal, QStringLiteral("tarvin: line %1: %2").arg(lineNumber).arg(windowRefusals[nextRefusal++]));
        }
    }
    QCOMPARE(nextAddRefusal, addRefusals.size());
    QCOMPARE(nextSubtractRefusal, subtractRefusals.size());
    QVERIFY2(nextRefusal > 0 && nextRefusal < windowAnswers.size() / 2, "the cases include some refusals, not many");

    QCOMPARE(commandLineAnswers(QStringLiteral("between"), betweenLines, nullptr), windowDaysBetween);
    QStringList daysOfYear = commandLineAnswers(QStringLiteral("day-of-year"), dayOfYearLines, nullptr);
    for (QString& n : daysOfYear)
        n = n.rightJustified(3, u'0');   // the window writes it as %03i
    QCOMPARE(daysOfYear, windowDaysOfYear);
}

QTEST_MAIN(TstWindowAndCommandLine)
#include "tst_window_and_command_line.moc"
