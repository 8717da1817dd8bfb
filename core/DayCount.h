#pragma once
// The calculator's day count: at most six digits, as its edit holds.

inline constexpr int dayCountDigits = 6;
inline constexpr long largestDayCount = [] {   // 999999, the largest count of that many digits
    long n = 0;
    for (int i = 0; i < dayCountDigits; ++i)
        n = n * 10 + 9;
    return n;
}();
