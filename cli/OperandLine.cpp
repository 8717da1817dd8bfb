#include "cli/OperandLine.h"

#include "core/CalendarSpan.h"
#include "core/DateForms.h"
#include "core/DayCount.h"
#include "core/PlainText.h"

#include <optional>

namespace {
// Whether the text may hold a blank: any character up to ' ' says so, and
// leaves the line to the full split, which tells them apart.
bool mayHaveBlank(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ')
            return true;
    return false;
}

// "2000-01-01 WORD": the length of an ISO date, and of the line's first word
// when the line has the common shape.
constexpr std::size_t isoDateLength = 10;

// A count of days of at most dayCountDigits digits, the common span; any
// other word is left to readSpan.
std::optional<std::uint32_t> shortCount(std::string_view word)
{
    if (word.size() > dayCountDigits)
        return std::nullopt;
    std::uint32_t count = 0;
    for (char c : word) {
        const auto digit = static_cast<std::uint32_t>(c - '0');
        if (digit > 9)
            return std::nullopt;
        count = count * 10 + digit;
    }
    return count;
}

template <std::size_t size>
std::size_t splitWords(std::string_view line, std::array<std::string_view, size>& words)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (count < words.size()) {
        while (i < line.size() && isBlankOrBreak(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !isBlankOrBreak(line[i]))
            ++i;
        words[count++] = line.substr(start, i - start);
    }
    return count;
}
}

Result<std::span<const Operand>, OperandFault> OperandLine::readLine(std::string_view line)
{
    const std::span<const OperandKind> kinds = command_.operands;
    // The common shapes, read at their fixed places: one word; or an ISO date,
    // one blank and one word. Whatever they do not answer takes the full
    // split below, which reads the same words the same way.
    if (kinds.size() == 1 && !line.empty() && !mayHaveBlank(line)) {
        words_[0] = line;
        return readWords({words_.data(), 1});
    }
    if (kinds.size() == 2 && kinds[0] == OperandKind::date && line.size() > isoDateLength + 1 && line[isoDateLength] == ' ') {
        const std::string_view rest = line.substr(isoDateLength + 1);
        if (const std::uint32_t first = inRangeCalendarDay(line.substr(0, isoDateLength)); first != 0) {
            operands_[0].date = TDate::fromJulianDay(first);
            if (kinds[1] == OperandKind::date) {
                if (const std::uint32_t second = inRangeCalendarDay(rest); second != 0) {
                    operands_[1].date = TDate::fromJulianDay(second);
                    return std::span<const Operand>(operands_.data(), 2);
                }
            } else if (kinds[1] == OperandKind::span) {
                // Digits alone hold no blank; any other word is looked at for one first.
                if (const std::optional<std::uint32_t> days = shortCount(rest)) {
                    operands_[1].span = CalendarSpan{.days = *days};
                    return std::span<const Operand>(operands_.data(), 2);
                }
                if (!mayHaveBlank(rest))
                    if (const Result<CalendarSpan> span = readSpan(rest)) {
                        operands_[1].span = *span;
                        return std::span<const Operand>(operands_.data(), 2);
                    }
            }
        }
    }
    return readWords({words_.data(), splitWords(line, words_)});
}

Result<std::span<const Operand>, OperandFault> OperandLine::readWords(std::span<const std::string_view> words)
{
    if (words.size() != command_.operands.size()) {
        std::optional<std::vector<std::string>> grouped = groupOperands(command_.operands, words);
        if (!grouped)
            return std::unexpected(OperandFault{true, {}, {}});
        grouped_ = std::move(*grouped);
        std::array<std::string_view, mostOperands> joined;
        for (std::size_t i = 0; i < grouped_.size(); ++i)
            joined[i] = grouped_[i];
        return readWords({joined.data(), grouped_.size()});
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        Result<Operand> operand = readOperand(command_.operands[i], words[i]);
        if (!operand)
            return std::unexpected(OperandFault{false, words[i], operand.error()});
        operands_[i] = *operand;
    }
    return std::span<const Operand>(operands_.data(), words.size());
}
