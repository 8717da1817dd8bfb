#pragma once
// The one reader of a command's operands, whether they come as arguments or
// as a line of standard input: the words are read as the command's kinds
// (dates, counts, spans), and a line of the common shape, "DATE WORD" with
// one blank, is split at its fixed place without a search for blanks.
//
//   OperandLine reader(*findCommand("add"));
//   reader.readLine("2000-01-01 1y2m")        the date and the span
//   reader.readLine(" 2000-01-01\t45 \r")     the same reading: blanks, tabs and \r around the words
//   reader.readLine("2000-01-01")             refused: wrongCount
//   reader.readLine("2000-13-01 1")           refused: the word "2000-13-01" and notADate
//   reader.readLine("next friday 1y")         a date said in words is one operand (groupOperands)

#include "cli/Commands.h"
#include "core/Refusal.h"
#include "core/DateFormsRelative.h"
#include "core/Result.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Why a set of operands was not read: the wrong number of words, or the
// word that is not of its kind, with its refusal.
struct OperandFault {
    bool wrongCount = false;
    std::string_view word;
    Refusal refusal{};
};

class OperandLine {
public:
    static constexpr std::size_t mostOperands = 4;

    explicit OperandLine(const Command& command) : command_(command) {}

    // Splits the line at blanks and reads its words.
    Result<std::span<const Operand>, OperandFault> readLine(std::string_view line);
    // Reads words already split (the arguments).
    Result<std::span<const Operand>, OperandFault> readWords(std::span<const std::string_view> words);

private:
    const Command& command_;
    std::array<Operand, mostOperands> operands_;
    // Every operand a date said in words, and one more to tell that there are too many.
    std::array<std::string_view, mostOperands * mostDateWords + 1> words_;
    std::vector<std::string> grouped_;   // the words of a date said in several, joined
};
