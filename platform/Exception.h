#pragma once

#include <stdexcept>

// The framework's error: carries a message for the user.
class TXOwl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
