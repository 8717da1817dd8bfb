#pragma once
// The options that Qt 6's application objects take out of the arguments on
// this program's platforms (xcb, wayland, offscreen), so that the command
// can refuse anything else before a display is needed. Qt reads "--style" as
// "-style", and -style, -stylesheet and -qmljsdebugger also as "-style=NAME".
//
//   -platform offscreen      an option and its value: two arguments
//   -style=fusion            one
//   -reverse                 one, no value
//   -sync, -fontengine=...   not taken by Qt 6 on Linux: refused

#include <cstddef>
#include <span>
#include <string_view>

// How many arguments from the first belong to the Qt option there: 1, or 2
// with its value; 0 when the first is not one of Qt's options, or when it
// needs a value that is not there (then *missingValue is set).
std::size_t qtOptionLength(std::span<const char* const> arguments, bool* missingValue = nullptr);
