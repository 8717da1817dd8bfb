// The user's holiday files in the window, and the holidays chosen in
// Options > Holidays...: read on a worker, never on the window's thread,
// whatever their size, so that neither the first paint nor a change waits
// for them; the file watch says when to look again, and the worker tells
// whether any file has changed since it was read. Then the grids' marks, the
// days' names and the readout's working days follow.
#include "dialog/PenvoryDlg.h"

#include "dialog/HolidayChooser.h"

void PenvoryDlg::useHolidays(HolidayChoice choice)
{
    if (choice == holidays.choice())
        return;
    holidays.choose(std::move(choice));
    followHolidayFiles();
}

// The calendars' list is read as the dialog opens: a dozen short headers.
void PenvoryDlg::onHolidays()
{
    HolidayChooser chooser(widget(), holidays.choice(), countryCalendars(), holidays.choiceProblem());
    if (chooser.exec() == QDialog::Accepted)
        useHolidays(chooser.choice());
}

void PenvoryDlg::followHolidayFiles()
{
    QWidget* window = widget();
    if (!window)
        return;
    if (holidaysLoading) {
        holidaysAgain = true;   // looked at again once this reading is done
        return;
    }
    holidaysLoading = true;
    holidaysAgain = false;
    const std::weak_ptr<PenvoryDlg*> dialog = self;
    runInBackground(*window, [dialog, choice = holidays.choice(), path = holidays.path(),
                              seen = holidays.filesSeen()]() -> std::function<void()> {
        std::shared_ptr<ChosenHolidays> load;
        std::shared_ptr<const WorkCalendar> calendar;
        if (!seen || HolidaySource::changedSince(*seen)) {
            load = std::make_shared<ChosenHolidays>(loadChosenHolidays(choice, path));
            calendar = HolidaySource::calendarOf(load->load);
        }
        return [dialog, choice, load, calendar] {
            const std::shared_ptr<PenvoryDlg*> alive = dialog.lock();
            if (!alive)
                return;
            PenvoryDlg& d = **alive;
            d.holidaysLoading = false;
            // A choice made while this reading ran is read again.
            if (load && d.holidays.choice() == choice) {
                d.holidays.take(std::move(*load), calendar);
                d.holidaysRead();
            }
            if (d.holidaysAgain)
                d.followHolidayFiles();
        };
    });
}

void PenvoryDlg::holidaysRead()
{
    holidayWatch.watch(holidays.paths());
    // Before the window is set up, its first show marks the days.
    if (!panes[0].grid || !panes[1].grid)
        return;
    present(shownAgain(model));
}
