#include "platform/Help.h"

#include "platform/Gdi.h"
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
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
const QString helpWindowName = QStringLiteral("help");

// A window of its own, owned by the program's main window and closed by
// hiding it, so that it keeps its size and place while the program runs.
QWidget* makeHelpWindow(QWidget* owner)
{
    auto* window = new QWidget(owner, Qt::Window);
    window->setObjectName(helpWindowName);
    auto* back = new QPushButton(QStringLiteral("Back"), window);
    back->setObjectName(QStringLiteral("back"));
    auto* forward = new QPushButton(QStringLiteral("Forward"), window);
    forward->setObjectName(QStringLiteral("forward"));
    auto* browser = new QTextBrowser(window);
    browser->setAccessibleName(QStringLiteral("Help page"));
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
    QObject::connect(browser, &QTextBrowser::sourceChanged, window,
                     [window, browser] { window->setWindowTitle(browser->documentTitle()); });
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
    return window;
}
}

namespace {
bool cannotLoad(const TWindow& window, const QString& page)
{
    messageBox(&window, QStringLiteral("Unable to load the help page %1.").arg(QDir::toNativeSeparators(page)),
               QStringLiteral("Help"), MB_ICONEXCLAMATION);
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

bool winHelp(const TWindow& window, const QString& helpFile)
{
    const QFileInfo file(helpFile);
    const QString page = file.dir().filePath(file.completeBaseName().toLower() + QStringLiteral(".html"));
    QWidget* owner = window.widget() ? window.widget()->window() : nullptr;
    if (!owner || !QFile::exists(page))
        return cannotLoad(window, page);
    QWidget* help = owner->findChild<QWidget*>(helpWindowName, Qt::FindDirectChildrenOnly);
    if (!help)
        help = makeHelpWindow(owner);
    auto* browser = help->findChild<QTextBrowser*>();
    // The contents: the top of the page.
    const QUrl url = page.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + page) : QUrl::fromLocalFile(page);
    keepLinksReadable(browser);
    if (browser->source() != url)
        browser->setSource(url);
    browser->verticalScrollBar()->setValue(0);
    if (browser->document()->isEmpty())
        return cannotLoad(window, page);
    help->show();
    help->raise();
    help->activateWindow();
    return true;
}
