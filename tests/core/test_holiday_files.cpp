// Holiday files as the window sees them: a change of any file read (also
// one that keeps its size and time stamp) is noticed, and the days off carry
// their names. The days themselves are held against independent references
// in tests/cli/test_holiday_calendars.py.

#include "core/DateForms.h"
#include "core/HolidayFile.h"
#include "core/HolidaySource.h"
#include "core/WorkCalendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TDate d(const char* text) { return *readDate(text); }

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " | ") + name;
    return text;
}

class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / ("tarvin-holiday-files-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name, const std::string& text) const
    {
        const std::string path = (path_ / name).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The same modification time on both files, as cp -p would leave it.
void sameTimes(const std::string& from, const std::string& to)
{
    struct stat status {};
    ASSERT_EQ(::stat(from.c_str(), &status), 0);
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, to.c_str(), times, 0), 0);
}

void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

}

TEST(HolidaySource, seesEveryReplacement)
{
    const Folder folder;
    const std::string main = folder.file("holidays", "include more\n--12-24\n");
    const std::string more = folder.file("more", "--12-25\n");
    HolidaySource source(main);
    EXPECT_TRUE(source.calendar().isHoliday(d("2026-12-24")));
    EXPECT_TRUE(source.calendar().isHoliday(d("2026-12-25")));
    EXPECT_EQ(source.paths(), (std::vector<std::string>{main, more}));
    EXPECT_FALSE(source.changed());

    // cp -p of a file of the same size and modification time into the included one.
    const std::string other = folder.file("other", "--12-31\n");
    sameTimes(more, other);
    run("cp -p '" + other + "' '" + more + "'");
    EXPECT_TRUE(source.changed());
    EXPECT_TRUE(source.calendar().isHoliday(d("2026-12-31")));
    EXPECT_FALSE(source.calendar().isHoliday(d("2026-12-25")));

    // mv of such a file over the main one.
    const std::string next = folder.file("next", "include more\n--12-23\n");
    sameTimes(main, next);
    run("mv '" + next + "' '" + main + "'");
    EXPECT_TRUE(source.changed());
    EXPECT_TRUE(source.calendar().isHoliday(d("2026-12-23")));
    EXPECT_FALSE(source.calendar().isHoliday(d("2026-12-24")));
    EXPECT_FALSE(source.changed());

    // A file that comes into being where none was is seen too.
    HolidaySource later(folder / "not-yet");
    EXPECT_FALSE(later.hasFile());
    EXPECT_FALSE(later.calendar().isHoliday(d("2026-12-24")));
    folder.file("not-yet", "--12-24\n");
    EXPECT_TRUE(later.changed());
    EXPECT_TRUE(later.calendar().isHoliday(d("2026-12-24")));
    EXPECT_TRUE(later.hasFile());
}

TEST(WorkCalendar, namesItsDays)
{
    const Folder folder;
    const std::string calendar = folder.file(
        "national.ics",
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
        "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Independence Day\r\nDTSTART;VALUE=DATE:17760704\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:A meeting\r\nDTSTART:20261223T100000Z\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n");
    const std::string rules = folder.file("rules",
                                          "include national.ics\n"
                                          "--12-25 substitute # Christmas Day\n--12-26 substitute # Boxing Day\n"
                                          "--01-01 observed # New Year's Day\n"
                                          "--08-10..--08-12 # Closed\n"
                                          "orthodox-easter # Orthodox Easter\n"
                                          "2026-12-24 # Christmas Eve\n--12-24 # Christmas Eve\n"
                                          "--12-24  # Christmas Eve\n");
    const auto loaded = loadHolidayRules(rules, WhenMissing::refuse);
    ASSERT_TRUE(loaded) << loaded.error().text;
    const WorkCalendar days(*loaded);
    EXPECT_EQ(joined(days.namesOn(d("2026-07-04"))), "Independence Day");
    EXPECT_EQ(joined(days.namesOn(d("2026-12-23"))), "");   // a meeting is not a day off
    // Identical rules count once, and so do their names.
    EXPECT_EQ(joined(days.namesOn(d("2026-12-24"))), "Christmas Eve");
    // 2027: Christmas on a Saturday and Boxing Day on a Sunday give Monday and Tuesday.
    EXPECT_EQ(joined(days.namesOn(d("2027-12-25"))), "Christmas Day");
    EXPECT_FALSE(days.isHoliday(d("2027-12-25")));
    EXPECT_EQ(joined(days.namesOn(d("2027-12-27"))), "Christmas Day (substitute day)");
    EXPECT_EQ(joined(days.namesOn(d("2027-12-28"))), "Boxing Day (substitute day)");
    EXPECT_TRUE(days.isHoliday(d("2027-12-27")));
    EXPECT_TRUE(days.isHoliday(d("2027-12-28")));
    // 1 January 2028 is a Saturday: observed on Friday 31 December 2027.
    EXPECT_EQ(joined(days.namesOn(d("2027-12-31"))), "New Year's Day (observed)");
    EXPECT_TRUE(days.isHoliday(d("2027-12-31")));
    EXPECT_EQ(joined(days.namesOn(d("2026-04-12"))), "Orthodox Easter");
    EXPECT_EQ(joined(days.namesOn(d("2026-08-11"))), "Closed");
    EXPECT_FALSE(days.isHoliday(d("2026-12-22")));
    EXPECT_TRUE(days.namesOn(d("2026-12-22")).empty());
}

TEST(WorkCalendar, identicalRulesCountOnce)
{
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "--12-25\neaster+1\n2026-12-26 substitute\n11 thu 4 observed\n";
    const auto many = readHolidayRules(text);
    const auto once = readHolidayRules("--12-25\neaster+1\n2026-12-26 substitute\n11 thu 4 observed\n");
    ASSERT_TRUE(many && once);
    const WorkCalendar manyDays(*many), onceDays(*once);
    for (TDate day = earliestDate; day.julianDay() <= latestDate.julianDay(); day = TDate::fromJulianDay(day.julianDay() + 997))
        EXPECT_EQ(manyDays.workingDaysBetween(earliestDate, day), onceDays.workingDaysBetween(earliestDate, day));
    // A substitute given twice still moves one day.
    EXPECT_EQ(manyDays.workingDaysBetween(d("2026-12-23"), d("2026-12-31")), 4u);   // 24, 29, 30, 31: Monday 28 is the one
}
