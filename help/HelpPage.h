#pragma once
// The help window's page: the program's help, read with a caret.

#include <QTextBrowser>

class HelpPage : public QTextBrowser {
public:
    explicit HelpPage(QWidget* parent);

protected:
    // Tab selects the next link; its words are said.
    bool focusNextPrevChild(bool next) override;
};
