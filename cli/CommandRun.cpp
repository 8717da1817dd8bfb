#include "cli/CommandRun.h"

#include "cli/OperandLine.h"
#include "core/CountryCalendars.h"
#include "core/DateMessages.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Translate.h"

namespace {
constexpr std::string_view program = "tarvin";
// Answers are written in blocks of about this size, and when the input runs
// dry (so that someone typing lines sees each answer).
constexpr std::size_t outputBlock = 64 * 1024;
constexpr std::size_t inputBlock = 64 * 1024;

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

class Run {
public:
    Run(const Command& command, const WorkCalendar* workdays, int knownUntil, int out, int err)
        : command_(command), workdays_(workdays), knownUntil_(knownUntil), out_(out), err_(err)
    {
        answers_.reserve(outputBlock + 256);
    }

    // Answers one set of operands, as the one reader read them, and ends its
    // line; a refusal leaves the line empty and is told on standard error,
    // with the line's number (0: the operands came as arguments).
    void answer(const Result<std::span<const Operand>, OperandFault>& operands, unsigned long line)
    {
        if (!operands) {
            startProblem(line);
            if (operands.error().wrongCount) {
                problem_ += formatted(_("expected %s (%s)"), {command_.synopsis, command_.name});
            } else {
                problem_.append(operands.error().word).append(": ");
                appendOneLine(problem_, refusalText(operands.error().refusal));
            }
            refuse(line);
            return;
        }
        const std::size_t answerStart = answers_.size();
        if (const Result<void> answered = command_.answer(*operands, workdays_, answers_); !answered) {
            startProblem(line);
            appendOneLine(problem_, refusalText(answered.error()));
            refuse(line);
            return;
        }
        if (knownUntil_ != 0 && !unknownYearsTold_ && passesKnownYears(*operands, answerStart))
            tellUnknownYears();
        answers_ += '\n';
        if (answers_.size() >= outputBlock)
            flush();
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
    // Whether a date of the operands, or the date answered, lies after the
    // last year whose announced holidays the calendar holds.
    bool passesKnownYears(std::span<const Operand> operands, std::size_t answerStart) const
    {
        for (std::size_t i = 0; i < operands.size(); ++i)
            if (command_.operands[i] == OperandKind::date && operands[i].date.year() > knownUntil_)
                return true;
        const std::string_view answer = std::string_view(answers_).substr(answerStart);
        if (answer.size() < 10 || answer[4] != '-')   // a count, not a date
            return false;
        int year = 0;
        for (char c : answer.substr(0, 4))
            year = year * 10 + (c - '0');
        return year > knownUntil_;
    }

    // Once a run, before the answers that follow it.
    void tellUnknownYears()
    {
        unknownYearsTold_ = true;
        tell(std::string(program).append(": ").append(unknownYearsText(knownUntil_)));
    }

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
    int knownUntil_;   // 0: every year's holidays are known
    bool unknownYearsTold_ = false;
    int out_, err_;
    std::string answers_;
    std::string problem_;
    bool anyRefused_ = false;
    bool writeFailed_ = false;
};

int answerLines(Run& run, OperandLine& reader, int in)
{
    std::vector<char> buffer(inputBlock);
    std::size_t held = 0;        // bytes of an unfinished line at the start of buffer
    // Inside a line longer than the buffer, which no set of operands needs:
    // it is refused, and not kept, however long it grows.
    bool dropping = false;
    const std::string tooLong = formatted(_("the line is too long (%s characters or more)"), {std::to_string(inputBlock)});
    unsigned long lineNumber = 0;
    auto answerLine = [&](std::string_view line) {
        ++lineNumber;
        run.answer(reader.readLine(line), lineNumber);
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

}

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

int runCommand(const CommandArguments& arguments, const WorkCalendar* workdays, int knownUntil, int in, int out, int err)
{
    const Command& command = *arguments.command;
    Run run(command, workdays, knownUntil, out, err);
    OperandLine reader(command);
    if (arguments.operands.empty())
        return answerLines(run, reader, in);
    run.answer(reader.readWords(arguments.operands), 0);
    run.flush();
    return run.status();
}
