#pragma once
// The answer of a rule: a value, or the refusal that says which rule was hit.
// (std::expected is not in C++20; this is the small part of it we use.)
//
//   Result<TDate> r = addDays(earliestDate, 1);
//   if (r) use(*r); else show(r.refusal());

#include "core/Refusal.h"

#include <cassert>
#include <utility>
#include <variant>

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Refusal refusal) : state_(refusal) {}

    bool hasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    // Only for a result that has a value, or a refusal, as asked.
    const T& value() const
    {
        assert(hasValue());
        return *std::get_if<0>(&state_);
    }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    Refusal refusal() const
    {
        assert(!hasValue());
        return *std::get_if<1>(&state_);
    }

private:
    std::variant<T, Refusal> state_;
};
