#pragma once
// The answer of a rule: a value, or why there is none; for the date rules,
// the refusal that says which rule was hit.
//
//   Result<TDate> r = addDays(earliestDate, 1);
//   if (r) use(*r); else show(r.error());
//   return std::unexpected(Refusal::afterLatest);   // inside a rule
//   Result<void> ok = checkYear(year, month);        // no value, only a refusal or none

#include "core/Refusal.h"

#include <expected>

template <class T, class Error = Refusal>
using Result = std::expected<T, Error>;
