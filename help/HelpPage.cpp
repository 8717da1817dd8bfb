// The help window's page. Tab goes from link to link and says each one, as a
// web browser does. Screen readers are told it is a document, read by its
// lines as they stand on the screen, with the caret the keys move and what
// is selected: Qt tells a page that cannot be edited as a label, and a
// screen reader then reads it as one line of the window.
#include "help/HelpPage.h"

#include "access/Announcement.h"
#include "access/PlainText.h"

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

#include <libintl.h>

namespace {
class HelpPageAccessible : public QAccessibleWidget, public PlainTextInterface {
public:
    explicit HelpPageAccessible(HelpPage* page) : QAccessibleWidget(page, QAccessible::Document) {}
    HelpPage* page() const { return static_cast<HelpPage*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? QString() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The page's text, its characters at the document's positions.
    QString text(int start, int end) const override { return page()->toPlainText().mid(start, end - start); }
    // The document's length but for the end of its last paragraph, as long as its plain text.
    int characterCount() const override { return page()->document()->characterCount() - 1; }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        const QTextCursor caret = page()->textCursor();
        *start = *end = 0;
        if (index == 0 && caret.hasSelection()) {
            *start = caret.selectionStart();
            *end = caret.selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override
    {
        QTextCursor caret = cursorAt(start);
        caret.setPosition(cursorAt(end).position(), QTextCursor::KeepAnchor);
        page()->setTextCursor(caret);
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
    }
    QRect characterRect(int offset) const override
    {
        const QRect caret = page()->cursorRect(cursorAt(offset));
        return QRect(page()->viewport()->mapToGlobal(caret.topLeft()), caret.size());
    }
    void scrollToSubstring(int start, int) override
    {
        page()->setTextCursor(cursorAt(start));
        page()->ensureCursorVisible();
    }

    // A line is a line of the page as laid out, as the Up and Down keys move by them.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return PlainTextInterface::textAtOffset(offset, type, start, end);
        const int length = characterCount();
        const int at = offset == -1 || offset > length ? length : offset;
        const QTextBlock block = page()->document()->findBlock(at);
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout ? layout->lineForTextPosition(at - block.position()) : QTextLine();
        if (!line.isValid()) {
            *start = block.position();
            *end = block.position() + block.length();
        } else {
            *start = block.position() + line.textStart();
            *end = block.position() + line.textStart() + line.textLength();
            if (line.lineNumber() == layout->lineCount() - 1)
                *end = block.position() + block.length();   // with the end of the paragraph
        }
        *end = std::min(*end, length);
        return text(*start, *end);
    }

private:
    // A cursor at the offset, kept within the page.
    QTextCursor cursorAt(int offset) const
    {
        QTextCursor at(page()->document());
        at.setPosition(std::clamp(offset, 0, characterCount()));
        return at;
    }
};

QAccessibleInterface* helpPageAccessible(const QString&, QObject* object)
{
    auto* page = dynamic_cast<HelpPage*>(object);
    return page ? new HelpPageAccessible(page) : nullptr;
}
}

HelpPage::HelpPage(QWidget* parent) : QTextBrowser(parent)
{
    static const bool described = (QAccessible::installFactory(helpPageAccessible), true);
    Q_UNUSED(described);
}

bool HelpPage::focusNextPrevChild(bool next)
{
    if (!QTextBrowser::focusNextPrevChild(next))
        return false;
    // No link after the caret leaves it where it was, at the page's end perhaps.
    const QTextCursor at = textCursor();
    if (!at.hasSelection())
        return true;
    QTextCursor first(document());
    first.setPosition(at.selectionStart() + 1);   // a cursor has the format of the character before it
    if (first.charFormat().isAnchor())
        announce(window(), QString::fromUtf8(::gettext("%1, link")).arg(at.selectedText()));
    return true;
}
