// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted into a field, read as people write it in textbooks and on web pages: typographic
// minus signs, multiplication and division signs, superscript exponents, no-break and thin
// spaces, and thousands grouped with blanks or dots become what the keyboard types. What is
// left that no field of the program reads, and a text longer than the field can take, refuse
// the paste whole: a paste is never cut. Typed text never comes here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace util {

// How a field reads what is pasted into it.
enum class PasteField {
    Text,        // the rules of every field: "−" and "–" are "-"; blanks between thousands go
    Number,      // a whole number (N, the bases grid): also dots between thousands go
    Expression,  // an expression: also "×" "·" are "*", "÷" ":" are "/", "2³" is "2^3"
};

struct PasteReading {
    std::string text;     // what goes into the field (UTF-8), when the paste is taken
    std::string caption;  // when it is refused: the notice's caption and text
    std::string refusal;
    bool Taken() const { return refusal.empty(); }
};

// Reads `pasted` (UTF-8) for a field that can take `room` more characters.
PasteReading ReadPasted(std::string_view pasted, PasteField field, std::size_t room);

}  // namespace util
