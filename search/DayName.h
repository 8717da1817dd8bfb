#pragma once
// A weekday's name as the window gives it: in the words of the user's
// LC_TIME, read once, after QCoreApplication has taken the environment's
// locale; the program's own English under C, POSIX and US English.
//
//   LC_TIME        dayName(4)
//   C, en_US       "Thursday"
//   de_DE          "Donnerstag"
//   fr_FR          "jeudi"

#include <QString>

#include <cstdint>

QString dayName(std::uint16_t weekday);   // ISO 1 = Monday .. 7 = Sunday, as TDate::weekday() gives it
