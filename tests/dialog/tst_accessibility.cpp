// What a screen reader is told of the main dialog: names, readouts, the
// announcements of results, the grids as tables, the radio groups and their
// arrow keys. Checked at the level of Qt's accessibility interfaces; the
// bridge to the desktop's screen readers is checked by tst_screenreader.py.
#include "../support/DialogFixture.h"
#include "../support/ModalBoxCloser.h"

#include "core/Refusal.h"
#include "access/Announcement.h"
#include "resources/Templates.h"
#include "dialog/AboutDialog.h"
#include "dialog/RefusalBox.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {
// Every interface below the given one, depth first.
void collect(QAccessibleInterface* from, QList<QAccessibleInterface*>& into)
{
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* child = from->child(i)) {
            into << child;
            collect(child, into);
        }
}

QAccessibleInterface* of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
QString nameOf(QWidget* widget) { return of(widget)->text(QAccessible::Name); }

// The messages announced while it lives, each by a notification.
// (Qt's accessibility events need a desktop bridge; tst_screenreader.py
// hears them through the real one.)
struct AnnouncementLog {
    QStringList said;
    AnnouncementLog()
    {
        setAnnouncementObserver([this](QWidget* notice) {
            const bool notification = of(notice)->role() == QAccessible::Notification && !notice->isHidden();
            said << (notification ? of(notice)->text(QAccessible::Name) : QStringLiteral("(not a notification)"));
        });
    }
    ~AnnouncementLog() { setAnnouncementObserver({}); }
};
}

class TstAccessibility : public QObject {
    Q_OBJECT
private slots:
    void namesStartWithTheVisibleText();
    void refusalsUseWordsTheListenerHeard_data();
    void refusalsUseWordsTheListenerHeard();
    void readoutsAreTheirText();
    void aboutFiguresAreTheirText();
    void resultsAreAnnounced_data();
    void resultsAreAnnounced();
    void refusalIsHeardInItsBoxAlone_data();
    void refusalIsHeardInItsBoxAlone();
    void typedEntryIsToldOnce_data();
    void typedEntryIsToldOnce();
    void calculationResultIsAnnounced();
    void listsAreNamedByPurposeWithTheirChoiceAsValue();
    void editsAreReadAndWrittenThroughTheirText();
    void gridsHaveWeekdayHeadersAndTellTodayAndUnavailableDays();
    void radioPairsAreGroupsAndDecorationsAreLeftOut();
    void dialogInsideAWindowIsNoSecondDialog();
    void arrowKeysMoveAndCheckWithinAPair_data();
    void arrowKeysMoveAndCheckWithinAPair();
    void tabEntersAPairAtItsCheckedButton();
    void mnemonicsAreUniqueAndReachTheirControls();
    void mnemonicsAreTheControlsKeyBindings_data();
    void mnemonicsAreTheControlsKeyBindings();
};

void TstAccessibility::namesStartWithTheVisibleText()
{
    DialogFixture f({21, 12, 1999});
    const std::pair<ControlId, const char*> expected[] = {
        {C::StartWithLeft, "Start with the left calendar"},
        {C::StartWithRight, "Start with the right calendar"},
        {C::Plus, "Plus, add days"},
        {C::Minus, "Minus, subtract days"},
        {C::DayCount, "Days, number of days to add or subtract"},
        {C::Calculate, "Calculate"},
        {C::LeftPrevMonth, "Previous month, left calendar"},
        {C::LeftToday, "Today, left calendar"},
        {C::RightNextMonth, "Next month, right calendar"},
        {C::LeftMonthList, "Month, left calendar"},
        {C::RightDayList, "Day, right calendar"},
        {C::RightYear, "Year, right calendar"},
        {C::LeftDayOfYear, "Day of Year (julian day), left calendar"},
    };
    for (const auto& [id, name] : expected)
        QCOMPARE(nameOf(f.control(id)), QString::fromUtf8(name));
    // Whatever shows a word starts its name with it; a symbol is said in words.
    QList<QAccessibleInterface*> all;
    collect(of(f.dialog->widget()), all);
    const QRegularExpression symbols("[<>+-]");
    for (QAccessibleInterface* iface : all) {
        auto* button = qobject_cast<QAbstractButton*>(iface->object());
        if (!button || button->text().trimmed().isEmpty())
            continue;
        const QString text = button->text().remove('&').trimmed(), name = iface->text(QAccessible::Name);
        if (text.contains(symbols))
            QVERIFY2(!name.contains(symbols) && name.size() > 4, qPrintable(name));
        else
            QVERIFY2(name.startsWith(text), qPrintable(text));
    }
}

// Each quoted word of a refusal, as it is spoken, starts the name of
// something the listener can reach in the dialog; the box shows the text.
void TstAccessibility::refusalsUseWordsTheListenerHeard_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::newRow("no start side") << Refusal::noStartSide;
    QTest::newRow("no direction") << Refusal::noDirection;
    QTest::newRow("no start day") << Refusal::noStartDay;
}

void TstAccessibility::refusalsUseWordsTheListenerHeard()
{
    QFETCH(Refusal, refusal);
    DialogFixture f({21, 12, 1999});
    QList<QAccessibleInterface*> all;
    collect(of(f.dialog->widget()), all);
    QStringList names;
    for (QAccessibleInterface* iface : all)
        names << iface->text(QAccessible::Name);
    QCOMPARE(refusalMessage(refusal).text, refusalText(refusal));
    const QString text = QString::fromUtf8(refusalMessage(refusal).spoken);
    const QRegularExpression quoted("'([^']+)'");
    int words = 0;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(text)) {
        const QString word = m.captured(1);
        ++words;
        QVERIFY2(std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(word); }),
                 qPrintable(word));
    }
    QVERIFY(words > 0);
}

void TstAccessibility::readoutsAreTheirText()
{
    DialogFixture f({21, 12, 1999});
    QCOMPARE(nameOf(f.control(C::LeftTitle)), QStringLiteral("December, 1999, left calendar"));
    QCOMPARE(nameOf(f.control(C::RightTitle)), QStringLiteral("December, 1999, right calendar"));
    // The readout one can stop at is read-only text: named by its purpose, its text its value.
    QAccessibleInterface* readout = of(f.control(C::DaysBetween));
    QCOMPARE(readout->role(), QAccessible::EditableText);
    QVERIFY(readout->state().readOnly && readout->state().focusable);
    QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("days between"));
    QCOMPARE(readout->text(QAccessible::Value), QStringLiteral("0"));
    QCOMPARE(readout->textInterface()->text(0, readout->textInterface()->characterCount()), QStringLiteral("0"));
    QCOMPARE(nameOf(f.control(C::TodayText)), QStringLiteral("Tuesday, December 21, 1999, today"));
    f.click(C::RightNextMonth);
    QCOMPARE(nameOf(f.control(C::RightTitle)), QStringLiteral("January, 2000, right calendar"));
    QCOMPARE(readout->text(QAccessible::Value), QStringLiteral("31"));
    QVERIFY2(readout->text(QAccessible::Description).startsWith("31 days (32 counting both ends)"),
             qPrintable(readout->text(QAccessible::Description)));
    // A month without the selected day empties the readout: only its purpose is left.
    f.choose(C::LeftDayList, 30);
    f.click(C::LeftNextMonth);
    f.click(C::LeftNextMonth);
    QCOMPARE(f.text(C::DaysBetween), QString());
    QCOMPARE(nameOf(f.control(C::DaysBetween)), QStringLiteral("days between"));
}

// Read label first, in the template's order: "Tarvin v1.0, a date
// calculator ... Qt version 6.4. Kernel version 7.3. Memory available
// 19 097 MB. Memory free 79 %." The labels beside the figures, and the
// product's lines apart, are not told a second time.
void TstAccessibility::aboutFiguresAreTheirText()
{
    AboutDialog about(nullptr);
    about.create();
    QStringList told;
    for (int i = 0; i < of(about.widget())->childCount(); ++i) {
        QAccessibleInterface* child = of(about.widget())->child(i);
        if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Name).isEmpty())
            told << child->text(QAccessible::Name);
    }
    auto text = [&](AboutControl id) { return qobject_cast<QLabel*>(about.controlWidget(id))->text(); };
    const QString percent = text(AboutControl::MemoryFree).section('%', 0, 0);
    QCOMPARE(told, (QStringList{"Tarvin v1.0, a date calculator for days between dates and dates plus days",
                                "Qt version " + text(AboutControl::ToolkitVersion),
                                "Kernel version " + text(AboutControl::KernelVersion),
                                "Memory available " + spokenFigure(text(AboutControl::MemoryAvailable)),
                                "Memory free " + percent + " %"}));
    QCOMPARE(spokenFigure("19097 MB"), QStringLiteral("19 097 MB"));
    QCOMPARE(spokenFigure("1234567 KB"), QStringLiteral("1 234 567 KB"));
    QCOMPARE(spokenFigure("512 GB"), QStringLiteral("512 GB"));
}

void TstAccessibility::resultsAreAnnounced_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("said");
    QTest::newRow("next month") << 0 << "Left calendar: Friday, January 21, 2000. 31 days between.";
    QTest::newRow("previous month") << 1 << "Left calendar: Sunday, November 21, 1999. 30 days between.";
    QTest::newRow("today") << 2 << "Left calendar: Tuesday, December 21, 1999. 0 days between.";
    QTest::newRow("month list") << 3 << "Left calendar: Sunday, March 21, 1999. 275 days between.";
    QTest::newRow("day list") << 4 << "Left calendar: Wednesday, December 22, 1999. 1 day between.";
    QTest::newRow("year spin") << 5 << "Left calendar: Thursday, December 21, 2000. 366 days between.";
    QTest::newRow("click in the grid") << 6 << "Left calendar: Sunday, December 5, 1999. 16 days between.";
    QTest::newRow("typed year") << 7 << "Left calendar: Thursday, December 21, 2000. 366 days between.";
    QTest::newRow("typed day of the year") << 8 << "Left calendar: Friday, January 1, 1999. 354 days between.";
    QTest::newRow("right calendar") << 9 << "Right calendar: Friday, January 21, 2000. 31 days between.";
    QTest::newRow("a month without the day") << 10 << "Left calendar: February, 2000, no day selected.";
    QTest::newRow("day of the year emptied") << 11 << "Left calendar: no day selected";
    QTest::newRow("pasted date") << 12 << "Right calendar: Sunday, April 4, 2027. 9966 days between.";
    QTest::newRow("paste without a date") << 13 << "The clipboard holds no date";
    QTest::newRow("copy") << 14 << "Copied 0";
}

void TstAccessibility::resultsAreAnnounced()
{
    QFETCH(int, action);
    QFETCH(QString, said);
    DialogFixture f({21, 12, 1999});
    AnnouncementLog log;
    switch (action) {
    case 0: f.click(C::LeftNextMonth); break;
    case 1: f.click(C::LeftPrevMonth); break;
    case 2: f.click(C::LeftToday); break;
    case 3: f.choose(C::LeftMonthList, 2); break;
    case 4: f.choose(C::LeftDayList, 21); break;
    case 5: {
        QWidget* spin = f.control(C::LeftYearSpin);
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 1));
        break;
    }
    case 6: f.clickDay(0, 5); break;
    case 7: f.replaceText(C::LeftYear, "2000"); break;   // "2", "20" and "200" are still being typed
    case 8:
        f.replaceText(C::LeftYear, "1999");
        log.said.clear();
        f.replaceText(C::LeftDayOfYear, "001");   // "0" and "00" are no day yet
        break;
    case 9: f.click(C::RightNextMonth); break;
    case 10:
        f.choose(C::LeftDayList, 30);
        f.click(C::LeftNextMonth);
        log.said.clear();
        f.click(C::LeftNextMonth);
        break;
    case 11: f.replaceText(C::LeftDayOfYear, ""); break;
    case 12:
    case 13:
        QGuiApplication::clipboard()->setText(action == 12 ? "2027-04-04" : "no date here");
        f.control(C::RightMonthList)->setFocus();
        QTest::keyClick(f.control(C::RightMonthList), Qt::Key_V, Qt::ControlModifier);
        break;
    case 14:   // from the readout, which the keyboard reaches
        f.control(C::DaysBetween)->setFocus();
        QTest::keyClick(f.control(C::DaysBetween), Qt::Key_C, Qt::ControlModifier);
        break;
    }
    // Typed entry is told once typing pauses: "0" and "00" of "001" are not.
    QTRY_COMPARE_WITH_TIMEOUT(log.said, QStringList{said}, 5000);
    QCOMPARE(lastAnnouncement(f.dialog->widget()), said);
}

void TstAccessibility::refusalIsHeardInItsBoxAlone_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("said");   // empty: nothing
    QTest::newRow("<< in September 1752: the pane stays") << 0 << "";
    QTest::newRow(">> in December 3999: the pane stays") << 1 << "";
    QTest::newRow("the year's down arrow in October 1752: the pane moves") << 2
        << "Left calendar: Thursday, September 14, 1752. 90312 days between.";
}

// A refused step that changes nothing says nothing after its box; one that
// moves the pane to the range's end tells where it went.
void TstAccessibility::refusalIsHeardInItsBoxAlone()
{
    QFETCH(int, action);
    QFETCH(QString, said);
    DialogFixture f({21, 12, 1999});
    switch (action) {
    case 0: f.goTo(0, 1752, 9, 20); break;
    case 1: f.goTo(0, 3999, 12, 31); break;
    case 2: f.goTo(0, 1752, 10, 14); break;
    }
    AnnouncementLog log;
    switch (action) {
    case 0: f.click(C::LeftPrevMonth); break;
    case 1: f.click(C::LeftNextMonth); break;
    case 2: QTest::keyClick(f.control(C::LeftYear), Qt::Key_Down); break;
    }
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(log.said, said.isEmpty() ? QStringList() : QStringList{said});
}

void TstAccessibility::typedEntryIsToldOnce_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");     // empty: nothing
    QTest::addColumn<QString>("refusal");  // the box, if any
    QTest::addColumn<bool>("modal");       // the real box, up for longer than the pause
    QTest::newRow("366 in 2000") << int(C::LeftDayOfYear) << "366"
                                 << "Left calendar: Sunday, December 31, 2000. 376 days between." << "" << false;
    QTest::newRow("400: refused") << int(C::LeftDayOfYear) << "400" << ""
                                  << "Invalid julian day - value must be between 001 & 366" << false;
    // Its loop runs the pause that "40" started, which is not to end in a sentence.
    QTest::newRow("400: refused, its box modal") << int(C::LeftDayOfYear) << "400" << ""
                                                 << "Invalid julian day - value must be between 001 & 366" << true;
    QTest::newRow("a year") << int(C::RightYear) << "2004" << "Right calendar: Tuesday, December 21, 2004. 1461 days between."
                            << "" << false;
    QTest::newRow("a year refused") << int(C::RightYear) << "4000" << "" << "Maximum date of Dec. 31, 3999 exceeded" << false;
}

// Each digit moves the pane, but only what the typing gave is said, once,
// when it pauses; a refused entry is said by its box alone.
void TstAccessibility::typedEntryIsToldOnce()
{
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QFETCH(QString, refusal);
    QFETCH(bool, modal);
    DialogFixture f({21, 12, 1999});
    f.replaceText(C::LeftYear, "2000");
    QTRY_VERIFY2_WITH_TIMEOUT(!lastAnnouncement(f.dialog->widget()).isEmpty(), "the typed year told", 5000);
    AnnouncementLog log;
    std::optional<ModalBoxCloser> closer;
    if (modal) {
        setMessageBoxHandler({});
        closer.emplace(2 * PenvoryDlg::typingPauseMs);
    }
    f.replaceText(ControlId(edit), typed);
    QCOMPARE(f.text(ControlId(edit)), typed);
    if (!modal)
        QVERIFY(log.said.isEmpty());   // not while typing
    if (refusal.isEmpty()) {
        QTRY_VERIFY2_WITH_TIMEOUT(!log.said.isEmpty(), "the pause's sentence", 5000);
        QCOMPARE(f.boxes.size(), 0u);
    } else if (modal) {
        QCOMPARE(closer->shown, QStringList{refusal});
    } else {
        QCOMPARE(f.boxes.size(), 1u);
        QCOMPARE(f.boxes[0].text, refusal);
    }
    // Twice the pause, in which nothing more may be said.
    QTest::qWait(2 * PenvoryDlg::typingPauseMs);
    QCOMPARE(log.said, said.isEmpty() ? QStringList() : QStringList{said});
}

void TstAccessibility::calculationResultIsAnnounced()
{
    DialogFixture f({21, 12, 1999});
    AnnouncementLog log;
    f.click(C::StartWithLeft);
    f.click(C::Plus);
    f.type(C::DayCount, "10");
    f.click(C::Calculate);
    QCOMPARE(log.said, QStringList{"Right calendar: Friday, December 31, 1999. 10 days between."});
    // A refusal speaks through its box; nothing more is announced.
    f.replaceText(C::DayCount, "999999");
    f.click(C::Calculate);
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(log.said.size(), 1);
    // The option said as it is switched, and Start With said when it moves.
    f.dialog->routeCommand(MenuCommand::ToggleStartWith);
    f.replaceText(C::DayCount, "10");
    log.said.clear();
    f.click(C::Calculate);
    QCOMPARE(log.said, QStringList{"Right calendar: Friday, December 31, 1999. 10 days between. Start with the right calendar."});
    QVERIFY(qobject_cast<QAbstractButton*>(f.control(C::StartWithRight))->isChecked());
    f.dialog->routeCommand(MenuCommand::ToggleStartWith);
    QCOMPARE(log.said.last(), QStringLiteral("Toggle 'Start With' After Calculation: off"));
    // After Calculate the count is selected for the next one, untold: the result is what is said.
    QCOMPARE(qobject_cast<QLineEdit*>(f.control(C::DayCount))->selectedText(), QStringLiteral("10"));
}

void TstAccessibility::listsAreNamedByPurposeWithTheirChoiceAsValue()
{
    DialogFixture f({21, 12, 1999});
    for (ControlId id : {ControlId(C::LeftMonthList), ControlId(C::RightMonthList)}) {
        QAccessibleInterface* list = of(f.control(id));
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QVERIFY(list->text(QAccessible::Name).startsWith("Month, "));
        // Shown short, said whole ("Dec" would be spoken "deck").
        QCOMPARE(qobject_cast<QComboBox*>(f.control(id))->currentText(), QStringLiteral("Dec"));
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("December"));
        QAccessibleTextInterface* text = list->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("December"));
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(8, QAccessible::WordBoundary, &start, &end), QString());   // at its end: an answer
        QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("December"));
        text->attributes(2, &start, &end);
        QCOMPARE(text->text(start, end), QStringLiteral("December"));
        QCOMPARE(list->childCount(), 1);   // the list that drops down
    }
    f.choose(C::LeftDayList, 4);
    QAccessibleInterface* days = of(f.control(C::LeftDayList));
    QCOMPARE(days->text(QAccessible::Name), QStringLiteral("Day, left calendar"));
    QCOMPARE(days->text(QAccessible::Value), QStringLiteral("5"));
    // Its action opens the list.
    days->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(days->state().expanded);
    days->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!days->state().expanded);
}

void TstAccessibility::editsAreReadAndWrittenThroughTheirText()
{
    DialogFixture f({21, 12, 1999});
    QAccessibleInterface* count = of(f.control(C::DayCount));
    QCOMPARE(count->role(), QAccessible::EditableText);
    QVERIFY(count->state().editable);
    // Written through the bridge as a paste is: the edit reports the change.
    count->editableTextInterface()->replaceText(0, 0, QStringLiteral("10"));
    QCOMPARE(f.text(C::DayCount), QStringLiteral("10"));
    QVERIFY(f.control(C::Calculate)->isEnabled());
    QAccessibleTextInterface* text = count->textInterface();
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->cursorPosition(), 2);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("10"));
    QCOMPARE(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), QStringLiteral("10"));
    // At the caret after typing: no word there, and an answer (Qt's own loops for ever).
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(start, 2);
    QCOMPARE(text->textAtOffset(2, QAccessible::SentenceBoundary, &start, &end), QString());
    QCOMPARE(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end), QStringLiteral("10"));
    // The text is one run of attributes, wherever it is asked (a screen reader
    // speaks run by run: a run of one character made it say "1" for "10").
    text->attributes(1, &start, &end);
    QCOMPARE(text->text(start, end), QStringLiteral("10"));
    // The selection a calculation leaves is told whole.
    f.click(C::StartWithLeft);
    f.click(C::Plus);
    f.click(C::Calculate);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), QStringLiteral("10"));
}

void TstAccessibility::gridsHaveWeekdayHeadersAndTellTodayAndUnavailableDays()
{
    DialogFixture f({21, 12, 1999});
    QList<QAccessibleInterface*> tables;
    QAccessibleInterface* dialog = of(f.dialog->widget());
    for (int i = 0; i < dialog->childCount(); ++i)
        if (dialog->child(i)->role() == QAccessible::Table)
            tables << dialog->child(i);
    QCOMPARE(tables.size(), 2);
    QAccessibleTableInterface* left = tables[0]->tableInterface();
    const QStringList weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int column = 0; column < 7; ++column) {
        QCOMPARE(left->columnDescription(column), weekdays[column]);
        const QList<QAccessibleInterface*> headers = left->cellAt(2, column)->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
        QCOMPARE(headers[0]->text(QAccessible::Name), weekdays[column]);
        QCOMPARE(headers[0]->parent(), tables[0]);
    }
    // 21 December 1999, a Tuesday in the fourth row: today and selected.
    QAccessibleInterface* today = left->cellAt(3, 2);
    QCOMPARE(today->text(QAccessible::Name), QStringLiteral("21, today"));
    QVERIFY(today->state().selected);
    QCOMPARE(left->cellAt(3, 3)->text(QAccessible::Name), QStringLiteral("22"));
    QVERIFY(!left->cellAt(3, 3)->state().selected);
    QVERIFY(!left->cellAt(3, 3)->state().disabled);
    // September 1752: the days before the 14th cannot be picked.
    f.replaceText(C::RightYear, "1752");
    f.choose(C::RightMonthList, 8);
    QCOMPARE(f.dialog->monthStartOf(1).civil().month, 9);
    QAccessibleTableInterface* right = tables[1]->tableInterface();
    int unavailable = 0, available = 0;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column) {
            QAccessibleInterface* cell = right->cellAt(row, column);
            const QString name = cell->text(QAccessible::Name);
            if (name.isEmpty())
                continue;
            const int day = name.section(',', 0, 0).toInt();
            QCOMPARE(cell->state().disabled, day < 14);
            (day < 14 ? unavailable : available) += 1;
        }
    QCOMPARE(unavailable, 13);
    QCOMPARE(available, 30 - 13);
}

void TstAccessibility::radioPairsAreGroupsAndDecorationsAreLeftOut()
{
    DialogFixture f({21, 12, 1999});
    const std::pair<ControlId, const char*> groups[] = {
        {C::StartWithLeft, "Start With"},
        {C::StartWithRight, "Start With"},
        {C::Plus, "Plus/Minus"},
        {C::Minus, "Plus/Minus"},
    };
    for (const auto& [id, title] : groups) {
        QAccessibleInterface* group = of(f.control(id))->parent();
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString::fromUtf8(title));
        QCOMPARE(group->childCount(), 2);
        QVERIFY(group->indexOfChild(of(f.control(id))) >= 0);
        QCOMPARE(group->parent(), of(f.dialog->widget()));
    }
    // Nothing in the tree without a name: the lines, the empty frame and
    // the group boxes whose title a group carries are left out.
    QList<QAccessibleInterface*> all;
    collect(of(f.dialog->widget()), all);
    QStringList unnamed;
    int groupings = 0;
    for (QAccessibleInterface* iface : all) {
        const bool inList = iface->parent() && iface->parent()->role() == QAccessible::List;
        const bool emptyCell = iface->role() == QAccessible::Cell;   // the days before the 1st and after the last
        if (iface->text(QAccessible::Name).isEmpty() && !inList && !emptyCell && iface->role() != QAccessible::List)
            unnamed << (iface->object() ? iface->object()->objectName() : QString::number(iface->role()));
        if (iface->text(QAccessible::Name) == "Start With" || iface->text(QAccessible::Name) == "Plus/Minus")
            ++groupings;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
    QCOMPARE(groupings, 2);
}

void TstAccessibility::dialogInsideAWindowIsNoSecondDialog()
{
    setFixedToday(CivilDate{21, 12, 1999});
    QWidget window;
    PenvoryDlg inside(nullptr);
    inside.create(&window);
    QCOMPARE(of(inside.widget())->role(), QAccessible::Client);
    PenvoryDlg alone(nullptr);
    alone.create();
    QCOMPARE(of(alone.widget())->role(), QAccessible::Dialog);
    setFixedToday(std::nullopt);
}

// Up and Left go to the previous button, Down and Right to the next, round
// the pair; the button reached is checked and reports its click.
void TstAccessibility::arrowKeysMoveAndCheckWithinAPair_data()
{
    QTest::addColumn<ControlId>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<ControlId>("to");
    const ControlId left = C::StartWithLeft, right = C::StartWithRight, plus = C::Plus, minus = C::Minus;
    QTest::newRow("<-- Right") << left << int(Qt::Key_Right) << right;
    QTest::newRow("<-- Down") << left << int(Qt::Key_Down) << right;
    QTest::newRow("<-- Left wraps") << left << int(Qt::Key_Left) << right;
    QTest::newRow("<-- Up wraps") << left << int(Qt::Key_Up) << right;
    QTest::newRow("--> Left") << right << int(Qt::Key_Left) << left;
    QTest::newRow("--> Up") << right << int(Qt::Key_Up) << left;
    QTest::newRow("--> Right wraps") << right << int(Qt::Key_Right) << left;
    QTest::newRow("--> Down wraps") << right << int(Qt::Key_Down) << left;
    QTest::newRow("+ Down") << plus << int(Qt::Key_Down) << minus;
    QTest::newRow("+ Up wraps") << plus << int(Qt::Key_Up) << minus;
    QTest::newRow("- Up") << minus << int(Qt::Key_Up) << plus;
    QTest::newRow("- Right wraps") << minus << int(Qt::Key_Right) << plus;
}

void TstAccessibility::arrowKeysMoveAndCheckWithinAPair()
{
    QFETCH(ControlId, from);
    QFETCH(int, key);
    QFETCH(ControlId, to);
    DialogFixture f({21, 12, 1999});
    f.click(from);
    QVERIFY(f.checked(from));
    f.control(from)->setFocus();
    QTest::keyClick(f.control(from), Qt::Key(key));
    QVERIFY(f.control(to)->hasFocus());
    QVERIFY(f.checked(to));
    QVERIFY(!f.checked(from));
    // The other pair is untouched.
    const bool startPair = from == ControlId(C::StartWithLeft) || from == ControlId(C::StartWithRight);
    QVERIFY(!f.checked(startPair ? C::Plus : C::StartWithLeft));
}

void TstAccessibility::tabEntersAPairAtItsCheckedButton()
{
    DialogFixture f({21, 12, 1999});
    f.click(C::StartWithRight);
    f.click(C::Minus);
    f.control(C::LeftDayOfYear)->setFocus();
    QWidget* window = f.dialog->widget();
    // Round the tab order from the last control of the template to the first pair.
    for (int i = 0; i < 40 && !f.control(C::StartWithRight)->hasFocus() && !f.control(C::StartWithLeft)->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    QVERIFY(f.control(C::StartWithRight)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(f.control(C::Minus)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(f.control(C::DayCount)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(f.control(C::Minus)->hasFocus());
}

// Alt and the underlined letter: a button is pressed, a group's frame moves
// the focus to what it frames (the checked one of a pair). No two letters
// alike in the window, the menu bar's counted.
void TstAccessibility::mnemonicsAreUniqueAndReachTheirControls()
{
    QStringList letters;
    for (const ControlTemplate& control : dialogTemplate("penvory").controls)
        if (const QKeySequence key = QKeySequence::mnemonic(QString::fromUtf8(control.text)); !key.isEmpty())
            letters << key.toString();
    QStringList popups;
    for (const MenuItemTemplate& item : menuTemplate(MenuId::Penvory).items)
        if (!popups.contains(QString::fromUtf8(item.popup)))
            popups << QString::fromUtf8(item.popup);
    for (const QString& popup : popups)
        letters << QKeySequence::mnemonic(popup).toString();
    QCOMPARE(letters.size(), 12);
    QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());

    DialogFixture f({21, 12, 1999});
    QWidget* window = f.dialog->widget();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto alt = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, key, Qt::AltModifier); };
    alt(Qt::Key_D);
    QCOMPARE(QApplication::focusWidget(), f.control(C::DayCount));
    alt(Qt::Key_S);
    QCOMPARE(QApplication::focusWidget(), f.control(C::StartWithLeft));
    f.click(C::StartWithRight);
    alt(Qt::Key_D);
    alt(Qt::Key_S);
    QCOMPARE(QApplication::focusWidget(), f.control(C::StartWithRight));
    alt(Qt::Key_P);
    QCOMPARE(QApplication::focusWidget(), f.control(C::Plus));
    alt(Qt::Key_Y);
    QCOMPARE(QApplication::focusWidget(), f.control(C::LeftDayOfYear));
    alt(Qt::Key_R);
    QCOMPARE(QApplication::focusWidget(), f.control(C::RightDayOfYear));
    f.click(C::RightNextMonth);
    alt(Qt::Key_A);   // the right calendar's Today
    QTRY_COMPARE(f.text(C::RightTitle), QStringLiteral("December, 1999"));   // a pressed look first
    // The names say the words without the marks.
    QCOMPARE(nameOf(f.control(C::Calculate)), QStringLiteral("Calculate"));
    QCOMPARE(nameOf(f.control(C::StartWithLeft)->parentWidget()), QStringLiteral("Start With"));
}

void TstAccessibility::mnemonicsAreTheControlsKeyBindings_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("binding");
    // A button's own, and the mnemonic of the group box that leads to a control.
    QTest::newRow("Today, left") << int(C::LeftToday) << "Alt+T";
    QTest::newRow("Today, right") << int(C::RightToday) << "Alt+A";
    QTest::newRow("Calculate") << int(C::Calculate) << "Alt+C";
    QTest::newRow("Day of Year, left") << int(C::LeftDayOfYear) << "Alt+Y";
    QTest::newRow("Day of Year, right") << int(C::RightDayOfYear) << "Alt+R";
    QTest::newRow("Days Between") << int(C::DaysBetween) << "Alt+B";
    QTest::newRow("Days") << int(C::DayCount) << "Alt+D";
    QTest::newRow("<--") << int(C::StartWithLeft) << "Alt+S";
    QTest::newRow("-->") << int(C::StartWithRight) << "Alt+S";
    QTest::newRow("+") << int(C::Plus) << "Alt+P";
    QTest::newRow("-") << int(C::Minus) << "Alt+P";
}

// As the bridge tells a key binding: the first action's, else the accelerator.
void TstAccessibility::mnemonicsAreTheControlsKeyBindings()
{
    QFETCH(int, control);
    QFETCH(QString, binding);
    DialogFixture f({21, 12, 1999});
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(f.control(ControlId(control)));
    QVERIFY(told);
    QStringList keys;
    if (QAccessibleActionInterface* actions = told->actionInterface(); actions && !actions->actionNames().isEmpty())
        keys = actions->keyBindingsForAction(actions->actionNames().constFirst());
    if (keys.isEmpty())
        keys << told->text(QAccessible::Accelerator);
    QCOMPARE(keys.join(QLatin1Char(';')), binding);
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
