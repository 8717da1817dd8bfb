// Help: the program's own help window over the page built into the program,
// opened by Help > Help... and by F1, with its links, Back and Forward.
#include "../support/DialogFixture.h"

#include "access/Announcement.h"
#include "help/Help.h"
#include "resources/Templates.h"
#include "app/PenvoryApp.h"
#include "../support/TestFiles.h"

#include <QAccessible>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {
const QUrl helpPage(QStringLiteral("qrc:/tarvin/help/molkar10.html"));

QWidget* helpWindowOf(const TDialog& dialog)
{
    return dialog.widget()->window()->findChild<QWidget*>(QStringLiteral("help"), Qt::FindDirectChildrenOnly);
}

// Records any attempt to hand a page to the desktop's browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Clicks the first link whose text is `text`, as the user does.
void clickLink(QTextBrowser* browser, const QString& text)
{
    const QTextCursor found = browser->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor inside(browser->document());
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}
}

class TstHelp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void helpShowsTheProgramsOwnPage();
    void linksBackAndForward();
    void readsAsADocument();
    void keysAtTheEndKeepTheCaretInThePage();
    void keepsItsSizeAndPlace();
    void missingPageIsSaid();
    void f1OpensHelp();
    void keyboardSectionAndItsMnemonics_data();
    void keyboardSectionAndItsMnemonics();

private:
    UrlRecorder browserCalls;
};

void TstHelp::init()
{
    for (const char* scheme : {"file", "qrc", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browserCalls, "open");
}

void TstHelp::cleanup()
{
    for (const char* scheme : {"file", "qrc", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QVERIFY(browserCalls.opened.isEmpty());
}

void TstHelp::helpShowsTheProgramsOwnPage()
{
    DialogFixture f({21, 12, 1999});
    QVERIFY(!helpWindowOf(*f.dialog));
    QVERIFY(f.dialog->routeCommand(MenuCommand::Help));
    QWidget* help = helpWindowOf(*f.dialog);
    QVERIFY(help && help->isVisible() && help->isWindow());
    auto* browser = help->findChild<QTextBrowser*>();
    QCOMPARE(browser->source(), helpPage);
    QCOMPARE(help->windowTitle(), QStringLiteral("Tarvin help"));
    QVERIFY(browser->toPlainText().contains("Days between two dates"));
    QVERIFY(!help->findChild<QPushButton*>("back")->isEnabled());
    QVERIFY(!help->findChild<QPushButton*>("forward")->isEnabled());
    QVERIFY(f.boxes.empty());
    QCOMPARE(f.text(PenvoryControl::DaysBetween), QStringLiteral("0"));
}

void TstHelp::linksBackAndForward()
{
    DialogFixture f({21, 12, 1999});
    f.dialog->routeCommand(MenuCommand::Help);
    QWidget* help = helpWindowOf(*f.dialog);
    auto* browser = help->findChild<QTextBrowser*>();
    auto* back = help->findChild<QPushButton*>("back");
    auto* forward = help->findChild<QPushButton*>("forward");
    QVERIFY(QTest::qWaitForWindowExposed(help));
    clickLink(browser, QStringLiteral("Moving a calendar"));
    QCOMPARE(browser->source().fragment(), QStringLiteral("moving"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->source(), helpPage);
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(browser->source().fragment(), QStringLiteral("moving"));
}

// A caret the keys move, Tab from link to link, and a followed link that
// puts the caret on its heading and says it; the window lies over the main
// window and belongs to it.
void TstHelp::readsAsADocument()
{
    DialogFixture f({21, 12, 1999});
    f.dialog->widget()->window()->setGeometry(200, 150, 500, 400);
    QStringList said;
    setAnnouncementObserver([&](QWidget* notice) {
        said << QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
    });
    f.dialog->routeCommand(MenuCommand::Help);
    QWidget* help = helpWindowOf(*f.dialog);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(help->windowFlags().testFlag(Qt::Dialog));
    QCOMPARE(help->parentWidget(), f.dialog->widget()->window());
    QVERIFY(std::abs(help->frameGeometry().center().x() - f.dialog->widget()->window()->frameGeometry().center().x()) <= 1);
    auto* browser = help->findChild<QTextBrowser*>();
    QCOMPARE(QApplication::focusWidget(), browser);
    QVERIFY(browser->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(browser->textCursor().position(), 0);
    QTest::keyClick(browser, Qt::Key_Down);
    QVERIFY(browser->textCursor().position() > 0);
    // Tab selects the first link, Enter follows it.
    QTest::keyClick(browser, Qt::Key_Tab);
    QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("Days between two dates"));
    QCOMPARE(QApplication::focusWidget(), browser);
    QCOMPARE(said, QStringList{"Days between two dates, link"});
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source().fragment(), QStringLiteral("between"));
    QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Days between two dates"));
    QCOMPARE(browser->textCursor().block().blockFormat().headingLevel(), 2);
    QCOMPARE(said, (QStringList{"Days between two dates, link", "Days between two dates, heading"}));
    setAnnouncementObserver({});
}

// Every key of the page at its end, Tab on from there, and a screen
// reader's caret and ranges there: the caret never leaves the page, and Qt
// never warns of a position outside it.
void TstHelp::keysAtTheEndKeepTheCaretInThePage()
{
    static QStringList warnings;
    warnings.clear();
    struct CursorWarnings {
        const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QLatin1String("QTextCursor")))
                warnings << text;
        });
        ~CursorWarnings() { qInstallMessageHandler(before); }
    } watch;
    DialogFixture f({21, 12, 1999});
    f.dialog->routeCommand(MenuCommand::Help);
    QWidget* help = helpWindowOf(*f.dialog);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto* browser = help->findChild<QTextBrowser*>();
    const int end = browser->document()->characterCount() - 1;
    // A link followed (Back can take the focus now); then, selected up to
    // the end, Tab finds no link after it and leaves the caret there.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; } keys[] = {
        {Qt::Key_Tab, {}}, {Qt::Key_Return, {}},
        {Qt::Key_End, ctrl}, {Qt::Key_Right, {}}, {Qt::Key_Down, {}}, {Qt::Key_PageDown, {}},
        {Qt::Key_Up, {}}, {Qt::Key_End, ctrl | shift}, {Qt::Key_Tab, {}},
        {Qt::Key_Up, {}}, {Qt::Key_End, ctrl | shift}, {Qt::Key_Backtab, shift},
        {Qt::Key_End, ctrl}, {Qt::Key_Right, shift}, {Qt::Key_Tab, {}},
    };
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(browser, key, modifiers);
        const QTextCursor caret = browser->textCursor();
        QVERIFY(caret.position() >= 0 && caret.position() <= end);
        QVERIFY(caret.anchor() >= 0 && caret.anchor() <= end);
    }
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(browser)->textInterface();
    QCOMPARE(text->characterCount(), end);
    text->setCursorPosition(end + 5);
    QCOMPARE(browser->textCursor().position(), end);
    text->setSelection(0, end - 3, end + 3);
    QCOMPARE(browser->textCursor().selectionEnd(), end);
    QVERIFY(!text->characterRect(end + 1).isNull());
    int start = -1, stop = -1;
    QVERIFY(!text->textAtOffset(end, QAccessible::LineBoundary, &start, &stop).isEmpty());
    QVERIFY(start < stop && stop == end);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Closed and opened again, it is the same window, where the user left it,
// at the top of its page.
void TstHelp::keepsItsSizeAndPlace()
{
    DialogFixture f({21, 12, 1999});
    f.dialog->routeCommand(MenuCommand::Help);
    QWidget* help = helpWindowOf(*f.dialog);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QRect placed(130, 90, 420, 380);
    help->setGeometry(placed);
    auto* browser = help->findChild<QTextBrowser*>();
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    QTest::keyClick(browser, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    f.dialog->routeCommand(MenuCommand::Help);
    QCOMPARE(helpWindowOf(*f.dialog), help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->geometry(), placed);
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
}

void TstHelp::missingPageIsSaid()
{
    DialogFixture f({21, 12, 1999});
    QVERIFY(!winHelp(*f.dialog, QStringLiteral(":/tarvin/help/nosuch.html")));
    QCOMPARE(f.boxes.size(), 1u);
    QCOMPARE(f.boxes[0].text, QStringLiteral("Unable to load the help page :/tarvin/help/nosuch.html."));
    QCOMPARE(f.boxes[0].caption, QStringLiteral("Help"));
    QCOMPARE(f.boxes[0].type, MB_ICONEXCLAMATION);
    QVERIFY(!helpWindowOf(*f.dialog));
}

// F1 anywhere in the main window, as Help > Help... does.
void TstHelp::f1OpensHelp()
{
    setFixedToday(CivilDate{21, 12, 1999});
    int argc = 1;
    char name[] = "tarvin";
    char* argv[] = {name, nullptr};
    QTemporaryDir folder;
    const QString settings = QDir(folder.path()).filePath(QStringLiteral("Molkar10.ini"));
    {
        PenvoryApp app(argc, argv, SettingsFiles{fsPath(settings), {}});
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* frame = static_cast<TFrameWindow*>(app.mainWindow());
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(frame->widget()));
                QCOMPARE(frame->menuItem(MenuCommand::Help)->shortcut(), QKeySequence(Qt::Key_F1));
                QWidget* focus = frame->client()->controlWidget(PenvoryControl::DayCount);
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key_F1);
                QWidget* help = helpWindowOf(*frame->client());
                shown = help && help->isVisible();
            }();
            frame->menuItem(MenuCommand::Exit)->trigger();
        });
        app.run();
        QVERIFY(shown);
    }
    setFixedToday(std::nullopt);
}

void TstHelp::keyboardSectionAndItsMnemonics_data()
{
    QTest::addColumn<QString>("language");   // empty: English
    QTest::newRow("English") << QString();
    for (const char* language : {"de", "fr", "es", "it", "nl", "pt_BR", "pl", "ru", "uk", "tr", "ja", "zh_CN", "ko", "ar", "he"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each language's page has the section on the keyboard, reached from its
// contents, and names exactly the window's mnemonics in that language: the
// dialog's and the menu bar's, as its catalog gives them.
void TstHelp::keyboardSectionAndItsMnemonics()
{
    QFETCH(QString, language);
    QFile page(QStringLiteral(TARVIN_SOURCE_DIR "/resources/help/molkar10%1.html")
                   .arg(language.isEmpty() ? QString() : QLatin1Char('.') + language));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(QLatin1String("<h2 id=\"keyboard\">")));
    QVERIFY(html.contains(QLatin1String("<a href=\"#keyboard\">")));
    for (const char* key : {"F1", "F10", "Q"})
        QVERIFY2(html.contains(QLatin1String(key) + QLatin1String("</kbd>")), key);

    // The catalog's single-line entries are enough for the controls' texts.
    QHash<QString, QString> translated;
    if (!language.isEmpty()) {
        QFile catalog(QStringLiteral(TARVIN_SOURCE_DIR "/po/%1.po").arg(language));
        QVERIFY(catalog.open(QIODevice::ReadOnly));
        static const QRegularExpression entry(QStringLiteral("^msgid \"(.+)\"\nmsgstr \"(.+)\"$"),
                                              QRegularExpression::MultilineOption);
        for (auto match = entry.globalMatch(QString::fromUtf8(catalog.readAll())); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            translated.insert(m.captured(1), m.captured(2));
        }
    }
    const auto inLanguage = [&](const char* text) { return translated.value(QString::fromUtf8(text), QString::fromUtf8(text)); };
    QStringList mnemonics;
    for (const ControlTemplate& control : dialogTemplate("penvory").controls)
        if (const QKeySequence key = QKeySequence::mnemonic(inLanguage(control.text)); !key.isEmpty())
            mnemonics << key.toString();
    for (const MenuItemTemplate& item : menuTemplate(MenuId::Penvory).items)
        if (const QString key = QKeySequence::mnemonic(inLanguage(item.popup)).toString(); !mnemonics.contains(key))
            mnemonics << key;
    QStringList named;
    // A key of any script: Cyrillic, Arabic and Hebrew catalogs mark letters of their own.
    static const QRegularExpression alt(QStringLiteral("<kbd>(Alt\\+[^<])</kbd>"));
    for (auto match = alt.globalMatch(html); match.hasNext();)
        named << match.next().captured(1);
    mnemonics.sort();
    named.sort();
    QCOMPARE(named, mnemonics);
}

QTEST_MAIN(TstHelp)
#include "tst_help.moc"
