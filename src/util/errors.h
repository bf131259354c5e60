// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The errors that no handler checks for: they end the running handler and reach the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace util {

// A text that is not an integer: "'text' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A floating-point fault: overflow, division by zero or an invalid operation.
class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed read, write or close of a text file, with the system's message.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A long computation stopped at the user's request.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("Cancelled") {}
};

inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";

}  // namespace util
