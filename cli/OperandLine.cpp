#include "cli/OperandLine.h"

namespace {
// A blank, a tab, or one of \v \f \r (\n ends the line before this is asked); the
// first comparison alone answers for every character of a date or a count.
bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v');
}

bool hasBlank(std::string_view text)
{
    for (char c : text)
        if (isBlank(c))
            return true;
    return false;
}

// "2000-01-01 WORD": the length of an ISO date, and of the line's first word
// when the line has the common shape.
constexpr std::size_t isoDateLength = 10;

template <std::size_t size>
std::size_t splitWords(std::string_view line, std::array<std::string_view, size>& words)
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
}

Result<std::span<const Operand>, OperandFault> OperandLine::readLine(std::string_view line)
{
    const std::size_t wanted = command_.operands.size();
    // The common shape: one word, or a date and one word after one blank.
    if (wanted == 1 && !line.empty() && !hasBlank(line)) {
        words_[0] = line;
        return readWords({words_.data(), 1});
    }
    if (wanted == 2 && line.size() > isoDateLength + 1 && line[isoDateLength] == ' ' && !isBlank(line[0])
        && !hasBlank(line.substr(0, isoDateLength)) && !hasBlank(line.substr(isoDateLength + 1))) {
        words_[0] = line.substr(0, isoDateLength);
        words_[1] = line.substr(isoDateLength + 1);
        return readWords({words_.data(), 2});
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
