#pragma once

#include <stdexcept>

/// Bytes or text from outside do not have the form that their reader needs.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
