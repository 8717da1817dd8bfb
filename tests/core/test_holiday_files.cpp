// Holiday files as the window sees them: a change of any file read (also
// one that keeps its size and time stamp) is noticed, and the days off carry
// their names. The days themselves are held against independent references
// in tests/cli/test_holiday_calendars.py.

#include "core/DateForms.h"
#include "core/HolidayFile.h"
#include "core/HolidaySource.h"
#include "core/ICalendar.h"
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
    ASSERT_TRUE(loaded) << holidayErrorText(loaded.error());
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

// A calendar's faults, each told with the line it is on and what is wrong;
// what the program does not use refuses nothing.
TEST(ICalendar, faultsNameTheirLine)
{
    const std::string head = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n";   // lines 1 and 2
    const std::string tail = "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const struct {
        const char* name;
        std::string text;
        std::string error;   // empty: read, and 5 January 2026 a day off unless the event is timed
    } cases[] = {
        {"empty values", head + "DESCRIPTION:\r\nLOCATION:\r\nX-WR-CALDESC:\r\nDTSTART;VALUE=DATE:20260105\r\n" + tail, ""},
        {"unknown property", head + "FOO-BAR:baz\r\nDTSTART;VALUE=DATE:20260105\r\n" + tail, ""},
        {"a timed event's broken end", head + "DTSTART:20260105T100000Z\r\nDTEND:2026X\r\n" + tail, ""},
        {"folded date", head + "DTSTART;VALUE=DATE:2026\r\n 0105\r\n" + tail, ""},
        {"bad start", head + "UID:a\r\nDTSTART;VALUE=DATE:2025013X\r\n" + tail, "line 4: DTSTART is not a date: \"2025013X\""},
        {"no end of the event", "BEGIN:VCALENDAR\r\n\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260105\r\n",
         "line 3: BEGIN:VEVENT has no END:VEVENT"},
        {"the wrong end", head + "DTSTART;VALUE=DATE:20260105\r\nEND:VCALENDAR\r\n", "line 4: END:VCALENDAR where END:VEVENT was due"},
        {"no calendar", "BEGIN:VEVENT\r\n" + tail, "line 1: not an iCalendar file: no BEGIN:VCALENDAR"},
        {"a line without a colon", head + "DTSTART;VALUE=DATE:20260105\r\nbroken\r\n" + tail,
         "line 4: not an iCalendar line: no colon after the property's name"},
        {"a NUL byte", head + std::string("SUMMARY:a\0b\r\n", 13) + tail, "line 3: a NUL byte: not a text file"},
        {"bad duration", head + "DTSTART;VALUE=DATE:20260105\r\nDURATION:P2Y\r\n" + tail,
         "line 4: DURATION is not a length of time: \"P2Y\""},
        {"rule part", head + "DTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=YEARLY;BYEASTER=1\r\n" + tail,
         "line 4: an RRULE's \"BYEASTER=1\" is not read"},
        {"numbered weekday of a week", head + "DTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=WEEKLY;BYDAY=2MO\r\n" + tail,
         "line 4: an RRULE's \"BYDAY=2MO\" is out of range"},
        {"bad exception", head + "DTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=DAILY\r\nEXDATE;VALUE=DATE:20260106,2026017\r\n" + tail,
         "line 5: EXDATE is not a date: \"2026017\""},
    };
    for (const auto& c : cases) {
        HolidayRules rules;
        const Result<void, HolidayFileError> read = readICalendar(c.text, rules);
        EXPECT_EQ(read ? std::string() : holidayErrorText(read.error()), c.error) << c.name;
        if (read) {
            const bool timed = c.text.find("T100000Z") != std::string::npos;
            EXPECT_EQ(WorkCalendar(rules).isHoliday(d("2026-01-05")), !timed) << c.name;
        }
    }
}

// A rule's days a year at a time, checked where COUNT, UNTIL, EXDATE, RDATE
// and a length meet: the days of the last times and the day after them.
TEST(ICalendar, recurringDaysEndWhereTheRuleDoes)
{
    const auto calendar = [](const std::string& event) {
        HolidayRules rules;
        const std::string text = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n" + event + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        EXPECT_TRUE(readICalendar(text, rules));
        return WorkCalendar(rules);
    };
    // Every other Monday from 5 January 2026, three times, each two days long, the second taken out.
    const WorkCalendar fortnights = calendar("DTSTART;VALUE=DATE:20260105\r\nDURATION:P2D\r\n"
                                             "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=3\r\nEXDATE;VALUE=DATE:20260119\r\n"
                                             "RDATE;VALUE=DATE:20260128\r\nSUMMARY:Fortnight\r\n");
    for (auto [day, off] : {std::pair{"2026-01-05", true}, {"2026-01-06", true}, {"2026-01-07", false}, {"2026-01-19", false},
                            {"2026-01-20", false}, {"2026-01-28", true}, {"2026-01-29", true}, {"2026-02-02", true},
                            {"2026-02-03", true}, {"2026-02-16", false}})
        EXPECT_EQ(fortnights.isHoliday(d(day)), off) << day;
    EXPECT_EQ(joined(fortnights.namesOn(d("2026-02-03"))), "Fortnight");
    EXPECT_EQ(joined(fortnights.namesOn(d("2026-02-16"))), "");
    // A time begun before the range reaches into it: 210 000 days from 1 January 1700 end on 17 December 2274.
    const WorkCalendar longLeave = calendar("DTSTART;VALUE=DATE:17000101\r\nDURATION:P30000W\r\nRRULE:FREQ=YEARLY;COUNT=1\r\n");
    EXPECT_EQ(longLeave.workingDaysBetween(earliestDate, d("2274-12-17")), 0u);
    EXPECT_FALSE(longLeave.isHoliday(d("2274-12-18")));   // a Wednesday
    // A COUNT far past the range ends with it.
    const WorkCalendar daily = calendar("DTSTART;VALUE=DATE:18000101\r\nRRULE:FREQ=DAILY;COUNT=1000000\r\n");
    EXPECT_EQ(daily.workingDaysBetween(d("1800-01-01"), latestDate), 0u);
    EXPECT_GT(daily.workingDaysBetween(earliestDate, d("1800-01-01")), 0u);
}

// An include narrowed to categories: which events are days off, which are
// working days, and the line's own refusals. One small calendar, one row a
// way of asking; each row's days are 5 to 12, 18, 25 and 31 January 2026,
// 1 for a working day.
TEST(ICalendar, categoriesChooseTheEvents)
{
    const Folder folder;
    const auto event = [](const char* day, const std::string& lines) {
        return "BEGIN:VEVENT\r\nUID:" + std::string(day) + "\r\nDTSTART;VALUE=DATE:" + day + "\r\n" + lines + "END:VEVENT\r\n";
    };
    const std::string calendar =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
        + event("20260105", "CATEGORIES:Holiday\r\n")                                   // Monday
        + event("20260106", "CATEGORIES:Festival,Other\r\n")                            // a list
        + event("20260107", "CATEGORIES:Other\r\ncategories;LANGUAGE=en:PUBLIC HOLIDAY\r\n")   // two properties
        + event("20260108", "CATEGORIES:Time off\\, paid\r\n")                          // an escaped comma: one category
        + event("20260109", "")                                                          // none
        + event("20260110", "CATEGORIES:Workday\r\n")                                   // a make-up Saturday
        + event("20260111", "CATEGORIES:Workday\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nEXDATE;VALUE=DATE:20260118\r\n"
                            "RDATE;VALUE=DATE:20260131\r\n")                             // Sundays, one taken out, a Saturday added
        + event("20260112", "CATEGORIES:Holiday,Workday\r\n")                           // both
        + "END:VCALENDAR\r\n";
    folder.file("cal.ics", calendar);
    folder.file("my cal.ics", calendar);
    // The recurring make-up days alone: no other working day in the rules.
    folder.file("sundays.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
                                   + event("20260111", "CATEGORIES:Workday\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nEXDATE;VALUE=DATE:20260118\r\n"
                                                       "RDATE;VALUE=DATE:20260131\r\n")
                                   + "END:VCALENDAR\r\n");
    folder.file("rules", "--12-25\n");
    const char* days[] = {"2026-01-05", "2026-01-06", "2026-01-07", "2026-01-08", "2026-01-09", "2026-01-10",
                          "2026-01-11", "2026-01-12", "2026-01-18", "2026-01-25", "2026-01-31"};
    const struct {
        std::string rules;
        std::string working;   // or the refusal
    } cases[] = {
        {"include cal.ics\n", "00000000000"},
        {"include cal.ics categories Holiday\n", "01111000000"},
        {"include cal.ics categories \"Public Holiday\",festival\n", "10011001000"},
        {"include cal.ics categories \"Time off, paid\"\n", "11101001000"},
        {"include cal.ics categories Holiday, Festival\n", "00111000000"},
        {"include cal.ics work-categories Workday\n", "00000111011"},
        {"include sundays.ics work-categories Workday\n", "11111011011"},
        {"include cal.ics CATEGORIES holiday Work-Categories WORKDAY\n", "01111111011"},
        {"include my cal.ics categories Holiday\n", "01111000000"},
        // The same calendar asked twice gives the days of both.
        {"include cal.ics categories Festival\ninclude cal.ics categories Holiday\n", "00111000000"},
        // A working day wins over a day off of the same rules.
        {"--01-12\n--01-10\ninclude cal.ics categories Festival work-categories Workday\n", "10111111011"},
        {"include cal.ics categories\n", "line 1: write the categories after categories, separated by commas, as in: categories "
                                         "\"Public Holiday\",Festival"},
        {"include cal.ics work-categories \"\"\n", "line 1: write the categories after work-categories, separated by commas, as "
                                                  "in: work-categories \"Public Holiday\",Festival"},
        {"include cal.ics categories Holiday,\n", "line 1: write the categories after categories, separated by commas, as in: "
                                                  "categories \"Public Holiday\",Festival"},
        {"include cal.ics categories \"Holiday\n", "line 1: write the categories after categories, separated by commas, as in: "
                                                   "categories \"Public Holiday\",Festival"},
        {"include cal.ics holidays Holiday\n", "line 1: unknown word after the file: \"holidays\" (use categories or work-categories)"},
        {"--12-24\ninclude rules categories Holiday\n",
         "line 2: " + (folder / "rules") + " holds rules, not iCalendar events: categories and work-categories go with an .ics file"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.file("holidays", c.rules);
        const auto loaded = loadHolidayRules(path, WhenMissing::refuse);
        if (!loaded) {
            EXPECT_EQ(holidayErrorText(loaded.error()), path + ", " + c.working) << c.rules;
            continue;
        }
        const WorkCalendar calendarDays(*loaded);
        std::string working;
        for (const char* day : days)
            working += calendarDays.isWorkingDay(d(day)) ? '1' : '0';
        EXPECT_EQ(working, c.working) << c.rules;
    }
}
