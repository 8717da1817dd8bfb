#pragma once
// A control's text as screen readers read it: one run of plain text, with
// no character boxes. Qt's own word or sentence at the end of a text loops
// for ever (Qt 6.4), and a screen reader asks for the word at the caret
// after each typed character: past the last one there is none.

#include <QAccessible>

class PlainTextInterface : public QAccessibleTextInterface {
public:
    // A screen reader splits what it speaks by these runs.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        const int length = characterCount();
        if ((type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary)
            && (offset == -1 || offset >= length)) {
            *start = *end = length;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    }
    QRect characterRect(int) const override { return {}; }
    void scrollToSubstring(int, int) override {}
};

// A text that is only read: no caret to move and nothing to select.
class ReadOnlyTextInterface : public PlainTextInterface {
public:
    virtual QString readText() const = 0;
    QString text(int start, int end) const override { return readText().mid(start, end - start); }
    int characterCount() const override { return int(readText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int offsetAtPoint(const QPoint&) const override { return -1; }
};
