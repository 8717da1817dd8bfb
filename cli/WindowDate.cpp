#include "cli/WindowDate.h"

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Operands.h"

#include <cstdio>

std::optional<int> readWindowDate(std::string_view text, std::string& isoDate)
{
    Operand operand;
    if (const std::optional<Refusal> refusal = readOperand(OperandKind::date, text, operand)) {
        // On one line, as the commands say it: a line break becomes a blank.
        std::string why = refusalText(*refusal);
        for (char& c : why)
            if (c == '\n')
                c = ' ';
        std::fprintf(stderr, "tarvin: %.*s: %s\n", int(text.size()), text.data(), why.c_str());
        return someRefused;
    }
    isoDate.clear();
    appendDate(isoDate, operand.date);
    return std::nullopt;
}
