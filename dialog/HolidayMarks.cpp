// The user's holiday files in the window: read again whenever one of them
// changes, at once while they are small, on a thread of their own when they
// are large, so that the window never waits on them; then the grids' marks,
// the days' names and the readout's working days follow.
#include "dialog/PenvoryDlg.h"

namespace {
// Files up to this size are read in a few milliseconds (bench/README.md).
constexpr std::int64_t holidayBytesReadAtOnce = 256 * 1024;
}

void PenvoryDlg::followHolidayFiles()
{
    if (holidaysLoading || !holidays.changed())
        return;
    if (holidays.bytesToRead() <= holidayBytesReadAtOnce) {
        holidays.calendar();
        holidaysRead();
        return;
    }
    holidaysLoading = true;
    const std::weak_ptr<PenvoryDlg*> dialog = self;
    QWidget* window = widget();
    if (!window)
        return;
    runInBackground(*window, [dialog, path = holidays.path()]() -> std::function<void()> {
        auto load = std::make_shared<HolidayLoad>(loadHolidays(path, WhenMissing::useDefaults));
        auto calendar = HolidaySource::calendarOf(*load);
        return [dialog, load, calendar] {
            const std::shared_ptr<PenvoryDlg*> alive = dialog.lock();
            if (!alive)
                return;
            PenvoryDlg& d = **alive;
            d.holidays.take(std::move(*load), calendar);
            d.holidaysLoading = false;
            d.holidaysRead();
            d.followHolidayFiles();   // changed again while it was read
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
