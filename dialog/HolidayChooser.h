#pragma once
// Options > Holidays...: the holidays that working days are counted with,
// chosen from a list that a typed text narrows: none, a file of one's own
// (asked for with a file chooser), or a shipped calendar, found by its name
// in any language its file gives or by its code.

#include "core/CountryCalendars.h"
#include "core/HolidayChoice.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

class HolidayChooser : public QDialog {
public:
    // problem: why the current choice is not used, said above the list; empty when it is.
    HolidayChooser(QWidget* parent, const HolidayChoice& current, const std::vector<CountryCalendar>& calendars,
                   const std::string& problem);

    // What was chosen, once the dialog is accepted.
    const HolidayChoice& choice() const { return choice_; }
    // The path of a file of one's own, or empty when none was chosen: a file
    // chooser that starts at `start`. Tests give their own.
    std::function<QString(QWidget* parent, const QString& start)> askForFile;

    void accept() override;

private:
    void narrowTo(const QString& text);
    QListWidgetItem* addItem(const QString& text, HolidayChoice choice, const QString& searched);

    QLineEdit* search_;
    QListWidget* list_;
    HolidayChoice current_;
    HolidayChoice choice_;
};
