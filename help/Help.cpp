#include "help/Help.h"

#include "access/Announcement.h"
#include "platform/Gdi.h"
#include "help/HelpPage.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <clocale>

#include <libintl.h>

namespace {
const QString helpWindowName = QStringLiteral("help");

// Where the page has the anchor `name`; -1 if nowhere.
int anchorPosition(const QTextDocument* document, const QString& name)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
    return -1;
}

// A followed link to a part of the page puts the caret on that part's
// heading and says it: the page scrolled, but the caret would stay behind.
void readHeadingOf(QTextBrowser* browser, QWidget* window, const QUrl& url)
{
    const int at = url.hasFragment() ? anchorPosition(browser->document(), url.fragment()) : 0;
    if (at < 0)
        return;
    QTextCursor caret(browser->document());
    caret.setPosition(at);
    browser->setTextCursor(caret);
    if (url.hasFragment())
        announce(window, QString::fromUtf8(::gettext("%1, heading")).arg(caret.block().text().trimmed()));
}

// A window of its own over the program's main window, tied to it (it stays
// above it, also when that is kept on top), and closed by hiding it, so that
// it keeps its size and place while the program runs. The page reads as a
// document: a caret that the keys move, and Tab from link to link.
QWidget* makeHelpWindow(QWidget* owner)
{
    auto* window = new QWidget(owner, Qt::Dialog);
    window->setObjectName(helpWindowName);
    auto* back = new QPushButton(QString::fromUtf8(::gettext("Back")), window);
    back->setObjectName(QStringLiteral("back"));
    auto* forward = new QPushButton(QString::fromUtf8(::gettext("Forward")), window);
    forward->setObjectName(QStringLiteral("forward"));
    auto* browser = new HelpPage(window);
    browser->setAccessibleName(QString::fromUtf8(::gettext("Help page")));
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Every link of the page leads to the page itself or to another page of
    // the program: nothing goes to a browser.
    browser->setOpenExternalLinks(false);
    back->setEnabled(false);
    forward->setEnabled(false);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::sourceChanged, window, [window, browser](const QUrl& url) {
        window->setWindowTitle(browser->documentTitle());
        readHeadingOf(browser, window, url);
    });
    auto* close = new QShortcut(QKeySequence::Cancel, window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    window->resize(560, 520);
    // Over the main window, where the eye and the keyboard are.
    const QRect over = owner->frameGeometry();
    window->move(over.center() - QPoint(window->width() / 2, window->height() / 2));
    return window;
}
}

namespace {
bool cannotLoad(const TWindow& window, const QString& page)
{
    messageBox(&window, QString::fromUtf8(::gettext("Unable to load the help page %1.")).arg(page),
               QString::fromUtf8(::gettext("Help")), MB_ICONEXCLAMATION);
    return false;
}

// Links in the scheme's link colour, made lighter or darker toward the text
// where it would not read at 4.5:1 on the page (a dark scheme that keeps
// the default blue). Qt's HTML reader takes the colour of a link from the
// style sheet, not from the browser's palette.
void keepLinksReadable(QTextBrowser* browser)
{
    const QColor base = browser->palette().color(QPalette::Base);
    const QColor text = browser->palette().color(QPalette::Text);
    const QColor wanted = browser->palette().color(QPalette::Link);
    QColor link = wanted;
    for (int step = 1; step <= 10 && contrastRatio(link, base) < 4.5; ++step)
        link = mixColors(wanted, text, step / 10.0);
    const QString sheet = QStringLiteral("a { color: %1; }").arg(link.name());
    if (browser->document()->defaultStyleSheet() == sheet)
        return;
    browser->document()->setDefaultStyleSheet(sheet);
    if (!browser->source().isEmpty())
        browser->reload();
}
}

namespace {
// The user's languages for messages in gettext's order: LANGUAGE's list
// (which gettext ignores under the C locale), then the LC_MESSAGES locale
// (LC_ALL, LC_MESSAGES, LANG); each with its territory first, then without.
QStringList messageLanguages()
{
    const QString locale = QString::fromLatin1(std::setlocale(LC_MESSAGES, nullptr));
    QStringList names;
    if (locale != QLatin1String("C") && locale != QLatin1String("POSIX"))
        names = QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    names << locale;
    QStringList languages;
    for (QString name : names) {
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        for (const QString& form : {name, name.section(QLatin1Char('_'), 0, 0)})
            if (!form.isEmpty() && form != QLatin1String("C") && !languages.contains(form))
                languages << form;
    }
    return languages;
}

// The page in the first of the user's languages that has one
// ("molkar10.de.html"), else the page itself.
QString pageInUserLanguage(const QFileInfo& file)
{
    const QString base = file.dir().filePath(file.completeBaseName());
    for (const QString& language : messageLanguages()) {
        const QString page = base + QLatin1Char('.') + language + QStringLiteral(".html");
        if (QFile::exists(page))
            return page;
    }
    return file.filePath();
}
}

bool winHelp(const TWindow& window, const QString& pagePath)
{
    const QString page = pageInUserLanguage(QFileInfo(pagePath));
    QWidget* owner = window.widget() ? window.widget()->window() : nullptr;
    if (!owner || !QFile::exists(page))
        return cannotLoad(window, page);
    QWidget* help = owner->findChild<QWidget*>(helpWindowName, Qt::FindDirectChildrenOnly);
    if (!help)
        help = makeHelpWindow(owner);
    auto* browser = help->findChild<QTextBrowser*>();
    // The contents: the top of the page.
    const QUrl url(QStringLiteral("qrc") + page);
    keepLinksReadable(browser);
    if (browser->source() != url)
        browser->setSource(url);
    browser->verticalScrollBar()->setValue(0);
    if (browser->document()->isEmpty())
        return cannotLoad(window, page);
    help->show();
    help->raise();
    help->activateWindow();
    browser->setFocus(Qt::OtherFocusReason);
    return true;
}
