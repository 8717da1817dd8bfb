// The calendar rules against an independent calendar: reference_cases.py
// computes each case with Python's datetime and dateutil; this program
// reads the cases and checks every one.

#include "core/DateForms.h"
#include "core/Easter.h"
#include "core/HolidayFile.h"
#include "core/Span.h"
#include "core/WorkCalendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// For dates the reference states as valid. One that does not read is recorded as a failure, and
// earliestDate stands in for it so that the remaining cases still run; ADD_FAILURE does not leave
// the function.
TDate dateOf(const std::string& text)
{
    const Result<TDate> date = readDate(text);
    if (!date) {
        ADD_FAILURE() << "the reference gave a date that does not read: " << text;
        return earliestDate;
    }
    return *date;
}

// Every refusal becomes the same word, so the cases compare whether there is a date and which one,
// not why there is none.
std::string textOf(const Result<TDate>& date) { return date ? isoDateText(*date) : "none"; }

// Does not stop the run on a difference, and prints the whole input line so that the failing case
// can be found among thousands.
template <typename A, typename B>
void expectSame(const A& actual, const B& expected, const std::string& line)
{
    EXPECT_EQ(actual, expected) << line;
}

struct Cases {
    std::filesystem::path folder;
    std::map<std::string, std::unique_ptr<WorkCalendar>> calendars;
    int count = 0;

    const WorkCalendar& calendar(const std::string& name)
    {
        auto& slot = calendars[name];
        if (!slot) {
            auto rules = loadHolidayRules((folder / name).string(), WhenMissing::refuse);
            if (!rules) {
                ADD_FAILURE() << "rule set " << name << " refused: " << holidayErrorText(rules.error());
                rules = HolidayRules{};
            }
            slot = std::make_unique<WorkCalendar>(*rules);
        }
        return *slot;
    }

    void run(const std::string& line)
    {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        ++count;
        if (kind == "span") {
            std::string a, b;
            Span expected{};
            in >> a >> b >> expected.days >> expected.daysBothEnds >> expected.weeks >> expected.weekDays >> expected.years
                >> expected.months >> expected.monthDays;
            const Span got = spanBetween(dateOf(a), dateOf(b));
            std::ostringstream g, e;
            for (auto [out, s] : {std::pair{&g, got}, std::pair{&e, expected}})
                *out << s.days << ' ' << s.daysBothEnds << ' ' << s.weeks << ' ' << s.weekDays << ' ' << s.years << ' '
                     << s.months << ' ' << s.monthDays;
            expectSame(g.str(), e.str(), line);
        } else if (kind == "easter") {
            int year;
            std::string expected;
            in >> year >> expected;
            expectSame(isoDateText(westernEaster(static_cast<std::uint16_t>(year))), expected, line);
        } else if (kind == "forms") {
            std::string date, week, ordinal;
            in >> date >> week >> ordinal;
            const TDate d = dateOf(date);
            expectSame(isoWeekText(d) + ' ' + ordinalDateText(d), week + ' ' + ordinal, line);
            expectSame(textOf(readDate(week)) + ' ' + textOf(readDate(ordinal)), date + ' ' + date, line);
        } else if (kind == "read") {
            std::string text, expected;
            in >> text >> expected;
            expectSame(textOf(readDate(text)), expected, line);
        } else if (kind == "workdays") {
            std::string name, a, b;
            std::uint32_t expected;
            in >> name >> a >> b >> expected;
            expectSame(calendar(name).workingDaysBetween(dateOf(a), dateOf(b)), expected, line);
        } else if (kind == "step") {
            std::string name, date, sign, expected;
            std::uint32_t n;
            in >> name >> date >> n >> sign >> expected;
            const auto direction = sign == "+" ? WorkCalendar::Direction::forward : WorkCalendar::Direction::backward;
            expectSame(textOf(calendar(name).stepWorkingDays(dateOf(date), n, direction)), expected, line);
        } else if (kind == "badrules") {
            std::string name;
            int expectedLine;
            in >> name >> expectedLine;
            auto rules = loadHolidayRules((folder / name).string(), WhenMissing::refuse);
            const std::string text = rules ? std::string() : holidayErrorText(rules.error());
            expectSame(rules ? std::string("accepted") : text.substr(0, text.find(':')),
                         (folder / name).string() + ", line " + std::to_string(expectedLine), line);
        } else {
            ADD_FAILURE() << "unknown case: " << line;
        }
    }
};

}

TEST(Reference, everyCaseAgrees)
{
    // A writable array, because mkdtemp replaces the X's in place with the name it made.
    char folderTemplate[] = "/tmp/tarvin-reference-XXXXXX";
    ASSERT_TRUE(mkdtemp(folderTemplate)) << std::strerror(errno);
    Cases cases;
    cases.folder = folderTemplate;
    const std::string command = "python3 '" TARVIN_REFERENCE_SCRIPT "' '" + cases.folder.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe) << std::strerror(errno);
    std::string line;
    // c is an int so that EOF stays distinct from every byte value. Each line is run as soon as it
    // is complete, while the script may still be writing, so a rule file has to exist before the
    // line that names it.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        cases.run(line);
        line.clear();
    }
    // Output that does not end in a newline still has its last line run.
    if (!line.empty())
        cases.run(line);
    // pclose waits for the script to end, so the folder is removed only when nothing writes to it
    // any more, and before the checks below can leave the test.
    const int status = pclose(pipe);
    std::filesystem::remove_all(cases.folder);
    // Exit status 77 means that the script lacks dateutil. It has to be tested before the check
    // for status 0, which would turn the skip into a failure.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "the reference needs python3-dateutil (tools/deps.sh installs it)";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference script failed, status " << status;
    // A script that ends well but prints little would otherwise pass, having compared next to
    // nothing.
    EXPECT_GT(cases.count, 10000);
    std::cout << cases.count << " cases against the reference\n";
}
