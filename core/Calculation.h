#pragma once
// The calculator's decision: from the start side, the direction, the day
// count as typed and the start date, either the answer or the refusal that
// applies, checked in a fixed order. It reads no control.

#include "core/DateArithmetic.h"
#include "core/Result.h"
#include "date/TDate.h"

#include <string_view>

enum class StartSide { none, left, right };
enum class Direction { none, plus, minus };

// The count as a signed decimal: leading blanks, an optional sign, then the
// digits up to the first other character; no digits read as 0.
long readDayCount(std::string_view text);

// Refusals in this order: noStartSide, noDirection, noCountToAdd or
// noCountToSubtract (an empty text), noStartDay; then the range rule of
// addDays and subtractDays on the count read from the first six characters.
Result<TDate> calculateDate(StartSide startSide, Direction direction, std::string_view countText,
                            bool startDaySelected, TDate startDate);
