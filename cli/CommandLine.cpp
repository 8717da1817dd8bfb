#include "cli/CommandLine.h"

#include "cli/Commands.h"
#include "cli/Operands.h"
#include "core/DateArithmetic.h"
#include "core/DateFormsRelative.h"
#include "core/DateMessages.h"
#include "core/HolidayFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/Translate.h"

namespace {
constexpr std::string_view program = "tarvin";
// Answers are written in blocks of about this size, and when the input runs
// dry (so that someone typing lines sees each answer).
constexpr std::size_t outputBlock = 64 * 1024;
constexpr std::size_t inputBlock = 64 * 1024;
constexpr std::size_t mostOperands = 4;
constexpr std::size_t mostOptions = 2;   // the most that one variant of a command has

// Writes all of text; false (errno set) when the stream refuses it.
bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The refusal's text on one line: each run of line breaks becomes one blank.
void appendOneLine(std::string& out, std::string_view text)
{
    bool inBreak = false;
    for (char c : text) {
        if (c == '\n') {
            inBreak = true;
            continue;
        }
        if (inBreak)
            out += ' ';
        inBreak = false;
        out += c;
    }
}

std::string helpText()
{
    std::string text = _("Usage: tarvin [QT-OPTION...]       open the window\n"
                         "       tarvin COMMAND [OPERANDS]   print the answer; no window, no display needed\n"
                         "       tarvin --version            print the version\n"
                         "       tarvin --help               print this help\n");
    text += _("       tarvin show DATE            open the window with DATE selected in its left calendar\n");
    text.append("\n").append(_("Qt's options reach the window, for example -platform NAME (xcb, wayland,\n"
                                "offscreen) and -style NAME. See tarvin(1).\n"));
    text.append("\n").append(_("Commands:")).append("\n");
    for (const Command& command : commands()) {
        std::string line = "  ";
        line.append(command.name).append(" ").append(command.synopsis);
        line.resize(std::max<std::size_t>(line.size() + 2, 36), ' ');
        text.append(line).append(_(command.summary)).append("\n");
    }
    std::string largest;
    appendNumber(largest, largestDayCount);
    // Translators: the range of dates ("1752-09-14 to 3999-12-31"), then the largest count.
    text.append("\n").append(formatted(_("DATE is YYYY-MM-DD, or the ISO week date YYYY-Www-D, or the ordinal date\n"
                                          "YYYY-DDD, or today; from %s. COUNT is 0 to %s.\n"),
                                        {dateRangeText(), largest}));
    text += _("A DATE may also be said from today, in English or in your language:\n"
              "yesterday, tomorrow, a weekday (friday: today on a Friday), next friday,\n"
              "last monday, in 3 days, 2 weeks ago (days, weeks, months, years).\n");
    text += _("SPAN is such a count of days, or years, months, weeks and days written Ny,\n"
              "Nm, Nw, Nd, in that order, each at most once (3m, 1y2m, 2w3d, 1y2m3w4d).\n"
              "Years and months are applied first, and a day past the end of the month\n"
              "reached becomes its last day; then weeks and days: 2026-01-31 plus 1m is\n"
              "2026-02-28, 2024-02-29 plus 1y is 2025-02-28.\n");
    // Translators: the rules' words (weekend, fri, sat, work, easter, orthodox-easter, observed, substitute,
    // include) are read as they are, in any language.
    text.append("\n").append(_("A working day is a day that is not a weekend day and not a holiday of yours,\n"
                                "unless you name it a working day. The rules are read from --holidays FILE,\n"
                                "else from tarvin/holidays under $XDG_CONFIG_HOME (or ~/.config); with no\n"
                                "file, Saturday and Sunday are off and there are no holidays. One rule a\n"
                                "line, # starts a comment; the text after a rule's # names its days:\n"
                                "  weekend fri sat            the weekdays off (default: sat sun)\n"
                                "  2026-12-24                 one day off (also 2026-W52-4 or 2026-358)\n"
                                "  2026-12-24..2026-12-31     every day from the first to the last\n"
                                "  --12-25 # Christmas Day    the same day off every year, named\n"
                                "  --12-30..--01-02           the same days every year\n"
                                "  easter-2                   relative to Western Easter Sunday\n"
                                "  orthodox-easter+1          relative to Orthodox Easter Sunday\n"
                                "  11 thu 4                   the 4th Thursday of November; -1 for the last\n"
                                "  --07-04 observed           a Saturday's on Friday, a Sunday's on Monday\n"
                                "  --12-26 substitute         from a weekend day to the next free working day\n"
                                "  work 2026-10-10            a working day that would otherwise be off\n"
                                "  include us.ics             another file's rules, or an iCalendar file\n"
                                "A file that cannot be used, or a line that cannot be read, stops the command\n"
                                "(exit status 2), with the file's name and the line's number.\n"));
    text += _("With no operands a command reads them from standard input, one set a line,\n"
              "separated by blanks, and writes one answer a line; a refused line gets an\n"
              "empty answer line and its refusal, with the line number, on standard error.\n");
    text.append("\n").append(_("Exit status: 0 when every answer was given, 1 when any was refused (or the\n"
                                "answers could not be read or written), 2 for a usage error.\n"));
    text.append("\n").append(_("Examples:")).append("\n");
    for (const Command& command : commands())
        text.append("  ").append(_(command.example)).append("\n");
    return text;
}


class Run {
public:
    Run(const Command& command, const WorkCalendar* workdays, int out, int err)
        : command_(command), workdays_(workdays), out_(out), err_(err)
    {
        answers_.reserve(outputBlock + 256);
    }

    // Answers one set of operands and ends its line; a refusal leaves the
    // line empty and is told on standard error, with the line's number
    // (0: the operands came as arguments).
    void answer(std::span<const std::string_view> words, unsigned long line)
    {
        if (words.size() != command_.operands.size()) {
            if (const auto grouped = groupOperands(command_.operands, words)) {
                const std::vector<std::string_view> operands(grouped->begin(), grouped->end());
                answer(operands, line);
                return;
            }
            startProblem(line);
            problem_ += formatted(_("expected %s (%s)"), {command_.synopsis, command_.name});
            refuse(line);
            return;
        }
        std::array<Operand, mostOperands> operands;
        for (std::size_t i = 0; i < words.size(); ++i) {
            Result<Operand> operand = readOperand(command_.operands[i], words[i]);
            if (!operand) {
                startProblem(line);
                problem_.append(words[i]).append(": ");
                appendOneLine(problem_, refusalText(operand.error()));
                refuse(line);
                return;
            }
            operands[i] = *operand;
        }
        if (const Result<void> answered = command_.answer({operands.data(), words.size()}, workdays_, answers_); !answered) {
            startProblem(line);
            appendOneLine(problem_, refusalText(answered.error()));
            refuse(line);
            return;
        }
        answers_ += '\n';
        if (answers_.size() >= outputBlock)
            flush();
    }

    // Answers a line of the common shape at once, as answer() would; false
    // leaves it to answer().
    bool answerLine(std::string_view line)
    {
        if (!command_.answerLine || !command_.answerLine(line, answers_))
            return false;
        answers_ += '\n';
        if (answers_.size() >= outputBlock)
            flush();
        return true;
    }

    // Refuses a line for a reason of its own, as answer() does.
    void refuseLine(unsigned long line, std::string_view why)
    {
        startProblem(line);
        problem_.append(why);
        refuse(line);
    }

    // Writes what is waiting; false once the answers could not be written.
    bool flush()
    {
        if (writeFailed_ || answers_.empty())
            return !writeFailed_;
        if (!writeAll(out_, answers_)) {
            writeFailed_ = true;
            tell(std::string(program).append(": ").append(formatted(_("cannot write the answers: %s"), {std::strerror(errno)})));
        }
        answers_.clear();
        return !writeFailed_;
    }

    int status() const { return writeFailed_ || anyRefused_ ? someRefused : allAnswered; }
    void tell(std::string_view line) const
    {
        std::string text(line);
        text += '\n';
        writeAll(err_, text);
    }

private:
    void startProblem(unsigned long line)
    {
        problem_.assign(program).append(": ");
        if (line > 0)
            problem_.append(formatted(_("line %s: "), {std::to_string(line)}));
    }

    // A refused line keeps its place with an empty answer line; a refusal of
    // the arguments prints no answer at all.
    void refuse(unsigned long line)
    {
        anyRefused_ = true;
        if (line > 0)
            answers_.append(static_cast<std::size_t>(command_.answerLines), '\n');
        // The answers so far go first, so that the refusal follows them where
        // both streams reach the same place.
        flush();
        tell(problem_);
    }

    const Command& command_;
    const WorkCalendar* workdays_;
    int out_, err_;
    std::string answers_;
    std::string problem_;
    bool anyRefused_ = false;
    bool writeFailed_ = false;
};

// A blank, a tab, or one of \v \f \r (\n ends the line before this is asked); the
// first comparison alone answers for every character of a date or a count.
bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v');
}

// The most words of a line: every operand a date said in words, and one more
// to tell that there are too many.
constexpr std::size_t mostWords = mostOperands * mostDateWords + 1;

// Splits a line at blanks into at most mostWords words.
std::size_t splitWords(std::string_view line, std::array<std::string_view, mostWords>& words)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (count < words.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        words[count++] = line.substr(start, i - start);
    }
    return count;
}

int answerLines(Run& run, int in)
{
    std::vector<char> buffer(inputBlock);
    std::size_t held = 0;        // bytes of an unfinished line at the start of buffer
    // Inside a line longer than the buffer, which no set of operands needs:
    // it is refused, and not kept, however long it grows.
    bool dropping = false;
    const std::string tooLong = formatted(_("the line is too long (%s characters or more)"), {std::to_string(inputBlock)});
    unsigned long lineNumber = 0;
    std::array<std::string_view, mostWords> words;
    auto answerLine = [&](std::string_view line) {
        ++lineNumber;
        if (run.answerLine(line))
            return;
        const std::size_t count = splitWords(line, words);
        run.answer({words.data(), count}, lineNumber);
    };
    for (;;) {
        if (held == buffer.size()) {
            dropping = true;
            held = 0;
        }
        const ssize_t n = ::read(in, buffer.data() + held, buffer.size() - held);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            run.flush();
            run.tell(std::string(program).append(": ").append(formatted(_("cannot read standard input: %s"), {std::strerror(errno)})));
            return someRefused;
        }
        if (n == 0)
            break;
        const char* data = buffer.data();
        const std::size_t end = held + static_cast<std::size_t>(n);
        std::size_t lineStart = 0;
        for (std::size_t newline; (newline = std::string_view(data + lineStart, end - lineStart).find('\n')) !=
                                  std::string_view::npos;) {
            if (dropping) {
                run.refuseLine(++lineNumber, tooLong);
                dropping = false;
            } else {
                answerLine(std::string_view(data + lineStart, newline));
            }
            lineStart += newline + 1;
        }
        held = end - lineStart;
        std::memmove(buffer.data(), data + lineStart, held);
        if (!run.flush())
            return someRefused;
    }
    if (dropping)
        run.refuseLine(++lineNumber, tooLong);
    else if (held > 0)
        answerLine(std::string_view(buffer.data(), held));   // a last line without its end
    run.flush();
    return run.status();
}

// "--detail and --workdays do not go together"
std::string optionsTogether(std::span<const std::string_view> options, std::string_view last)
{
    std::string named;
    for (std::string_view option : options)
        named = named.empty() ? std::string(option) : formatted(_("%s and %s"), {named, option});
    named = named.empty() ? std::string(last) : formatted(_("%s and %s"), {named, last});
    return formatted(_("%s do not go together"), {named});
}

int usage(int err, std::string_view problem)
{
    std::string text(program);
    text.append(": ").append(problem).append("\n").append(_("Usage: tarvin COMMAND [OPERANDS]; tarvin --help lists the commands")).append("\n");
    writeAll(err, text);
    return usageError;
}
}

int writeOutput(std::string_view text, std::string_view what, int out, int err)
{
    if (writeAll(out, text))
        return allAnswered;
    writeAll(err, std::string(program).append(": ").append(formatted(_("cannot write %s: %s"), {what, std::strerror(errno)})).append("\n"));
    return someRefused;
}

std::optional<int> runCommandLine(int argc, const char* const* argv) { return runCommandLine(argc, argv, 0, 1, 2); }

std::optional<int> runCommandLine(int argc, const char* const* argv, int in, int out, int err)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        if (argc > 2)
            return usage(err, _("--help takes nothing more"));
        return writeOutput(helpText(), _("the help"), out, err);
    }
    if (first.starts_with('-'))
        return std::nullopt;
    if (!isCommandName(first))
        return usage(err, formatted(_("unknown command '%s'"), {first}));

    // Options come between the command and its operands.
    int next = 2;
    std::array<std::string_view, mostOptions> options;
    std::size_t optionsGiven = 0;
    std::optional<std::string> holidayFile;
    for (; next < argc && std::string_view(argv[next]).starts_with("--"); ++next) {
        const std::string_view option = argv[next];
        if (option == "--holidays" || option.starts_with("--holidays=")) {
            if (holidayFile)
                return usage(err, formatted(_("%s is given twice"), {"--holidays"}));
            if (option.size() > 10)
                holidayFile = std::string(option.substr(11));
            else if (next + 1 < argc)
                holidayFile = argv[++next];
            else
                return usage(err, _("--holidays takes a FILE"));
            if (holidayFile->empty())
                return usage(err, _("--holidays takes a FILE"));
        } else if (!hasOption(first, option)) {
            return usage(err, formatted(_("%s has no option %s"), {first, option}));
        } else if (std::find(options.begin(), options.begin() + optionsGiven, option) != options.begin() + optionsGiven) {
            return usage(err, formatted(_("%s is given twice"), {option}));
        } else if (optionsGiven == options.size()) {
            return usage(err, optionsTogether({options.data(), optionsGiven}, option));
        } else {
            options[optionsGiven++] = option;
        }
    }
    const Command* command = findCommand(first, {options.data(), optionsGiven});
    if (!command)
        return usage(err, optionsTogether({options.data(), optionsGiven - 1}, options[optionsGiven - 1]));
    if (holidayFile && !command->usesHolidays)
        return usage(err, _("--holidays goes with --workdays"));

    // Laid out only for the commands that count working days: it is the
    // whole range, a bit a day.
    std::optional<WorkCalendar> workdays;
    if (command->usesHolidays) {
        auto rules = holidayFile ? loadHolidayRules(*holidayFile, WhenMissing::refuse)
                                 : loadHolidayRules(defaultHolidayPath(), WhenMissing::useDefaults);
        if (!rules) {
            writeAll(err, std::string(program).append(": ").append(formatted(_("the holiday rules cannot be used: %s"), {rules.error().text})).append("\n"));
            return usageError;
        }
        workdays.emplace(std::move(*rules));
    }

    Run run(*command, workdays ? &*workdays : nullptr, out, err);
    const std::size_t given = static_cast<std::size_t>(argc - next);
    if (given == 0)
        return answerLines(run, in);
    std::vector<std::string_view> words(argv + next, argv + argc);
    if (given < command->operands.size() || (given > command->operands.size() && !groupOperands(command->operands, words)))
        return usage(err, formatted(_("%s takes %s, or nothing to read them from standard input"), {command->name, command->synopsis}));
    run.answer(words, 0);
    run.flush();
    return run.status();
}
