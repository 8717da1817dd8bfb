#pragma once
// The small readings of typed text that every reader shares (dates, spans,
// counts, holiday rules, the desktop's search), in ASCII alone, whatever the
// locale (foldedCase also lowers the Latin-1 letters of UTF-8):
//
//   isDigit('7')                  true;  isDigit('x'), isDigit('٧') (a byte of it): false
//   trimmed("  easter+1 \r")      "easter+1": blanks, tabs, \r, \n, \v, \f cut at both ends
//   sameWord("Weekend", "weekend")  true: letters compared without their case
//   foldedCase("Nächsten FREITAG")  "nächsten freitag"

#include <string>
#include <string_view>

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool isBlankOrBreak(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlankOrBreak(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrBreak(text.back()))
        text.remove_suffix(1);
    return text;
}

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool sameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

// Lower case in ASCII and in the Latin-1 letters of UTF-8 (Ä, É, Ñ …), which
// the languages of the catalogs use.
inline std::string foldedCase(std::string_view word)
{
    std::string out(word);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = lowerAscii(out[i]);
        if (static_cast<unsigned char>(out[i]) == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)   // À .. Þ, not ×
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}
