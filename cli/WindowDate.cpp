#include "cli/WindowDate.h"

#include "cli/Commands.h"
#include "cli/Operands.h"

#include <cstdio>

Result<std::string, ExitStatus> readWindowDate(std::string_view text)
{
    const Result<Operand> operand = readOperand(OperandKind::date, text);
    if (!operand) {
        // On one line, as the commands say it: a line break becomes a blank.
        std::string why = refusalText(operand.error());
        for (char& c : why)
            if (c == '\n')
                c = ' ';
        std::fprintf(stderr, "tarvin: %.*s: %s\n", int(text.size()), text.data(), why.c_str());
        return std::unexpected(someRefused);
    }
    std::string isoDate;
    appendDate(isoDate, operand->date);
    return isoDate;
}
