// The user's holiday files in the window: read on a worker, never on the
// window's thread, whatever their size, so that neither the first paint nor
// a change waits for them; the file watch says when to look again, and the
// worker tells whether any file has changed since it was read. Then the
// grids' marks, the days' names and the readout's working days follow.
#include "dialog/PenvoryDlg.h"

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
    runInBackground(*window, [dialog, path = holidays.path(), seen = holidays.filesSeen()]() -> std::function<void()> {
        std::shared_ptr<HolidayLoad> load;
        std::shared_ptr<const WorkCalendar> calendar;
        if (!seen || HolidaySource::changedSince(*seen)) {
            load = std::make_shared<HolidayLoad>(loadHolidays(path, WhenMissing::useDefaults));
            calendar = HolidaySource::calendarOf(*load);
        }
        return [dialog, load, calendar] {
            const std::shared_ptr<PenvoryDlg*> alive = dialog.lock();
            if (!alive)
                return;
            PenvoryDlg& d = **alive;
            d.holidaysLoading = false;
            if (load) {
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
