// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasted text read as people write it in textbooks and on web pages.
#include <gtest/gtest.h>

#include <string>

#include "util/pasted.h"

namespace {

using util::PasteField;
using util::ReadPasted;

constexpr std::size_t kRoom = 255;

// What each kind of field makes of texts copied from textbook PDFs and web pages.
TEST(ReadPasted, TextsAsPrintedBecomeWhatTheKeyboardTypes) {
    struct Row {
        PasteField field;
        const char* pasted;
        const char* read;
    };
    const Row rows[] = {
        // The table, in the expression.
        {PasteField::Expression, "2 × 3", "2 * 3"},
        {PasteField::Expression, "−12 : (−4)", "-12 / (-4)"},
        {PasteField::Expression, "2³·3²", "2^3*3^2"},
        {PasteField::Expression, "1 000 000", "1000000"},
        {PasteField::Expression,
         "12\u2009"
         "345",
         "12345"},  // a thin space
        {PasteField::Expression, "2.5", "2.5"},
        {PasteField::Expression, "2.147.483.647", "2.147.483.647"},  // a dot is a decimal point here
        // More of print: en dash, ÷, the dot operator of typeset formulas, a run of superscripts,
        // no-break spaces around signs, a line end copied with the text.
        {PasteField::Expression, "(−3)² – 4 ÷ 2", "(-3)^2 - 4 / 2"},
        {PasteField::Expression, "2¹⁰ ⋅ 5", "2^10 * 5"},
        {PasteField::Expression,
         "3\u00A0"
         "000\u00A0×\u00A0"
         "2",
         "3000 * 2"},  // no-break spaces
        {PasteField::Expression, "  7 + 1\n", "7 + 1"},
        {PasteField::Expression, "3.141 592", "3.141592"},
        {PasteField::Expression, "2 3", "2 3"},  // not thousands: left to the calculator
        // The N field and the bases grid: thousands with dots too, and nothing else of a dot.
        {PasteField::Number, "2.147.483.647", "2147483647"},
        {PasteField::Number, "1.000", "1000"},
        {PasteField::Number, "2.5", "2.5"},
        {PasteField::Number, "0.125", "0.125"},
        {PasteField::Number, "12.34", "12.34"},
        {PasteField::Number, "1234.567", "1234.567"},
        {PasteField::Number, "1.234.56", "1.234.56"},
        {PasteField::Number, "1 000 000", "1000000"},
        {PasteField::Number,
         "12\u202F"
         "345",
         "12345"},  // a narrow no-break space
        {PasteField::Number, "12 345\t", "12345"},
        {PasteField::Number, "−5", "-5"},
        {PasteField::Number, "−12 345", "-12345"},
        {PasteField::Number, "12 34", "12 34"},
        {PasteField::Number, "1 000 00", "1 000 00"},  // one group too short: not thousands
        {PasteField::Number, "$1F", "$1F"},
        // Any other field: minus signs and blanks only.
        {PasteField::Text, "−3", "-3"},
        {PasteField::Text, "1 000", "1000"},
        {PasteField::Text, "2.147.483.647", "2.147.483.647"},
        {PasteField::Text, " b ", "b"},
        {PasteField::Text, "", ""},
    };
    for (const Row& r : rows) {
        const util::PasteReading reading = ReadPasted(r.pasted, r.field, kRoom);
        EXPECT_TRUE(reading.Taken()) << r.pasted << ": " << reading.refusal;
        EXPECT_EQ(reading.text, r.read) << r.pasted;
    }
}

TEST(ReadPasted, WhatNoFieldReadsIsRefusedByName) {
    struct Row {
        PasteField field;
        const char* pasted;
        const char* refusal;
    };
    const Row rows[] = {
        {PasteField::Number, "2 × 3",
         "El texto pegado tiene «×» (U+00D7), que aquí no se puede leer. No se ha pegado nada."},
        {PasteField::Number, "2³",
         "El texto pegado tiene «³» (U+00B3), que aquí no se puede leer. No se ha pegado nada."},
        {PasteField::Text, "7 · 2",
         "El texto pegado tiene «·» (U+00B7), que aquí no se puede leer. No se ha pegado nada."},
        {PasteField::Expression, "5 € + 2",
         "El texto pegado tiene «€» (U+20AC), que aquí no se puede leer. No se ha pegado nada."},
        {PasteField::Expression, "2⁻¹",
         "El texto pegado tiene «⁻» (U+207B), que aquí no se puede leer. No se ha pegado nada."},
        {PasteField::Expression,
         "12\u200B"
         "3",
         "El texto pegado tiene un carácter invisible (U+200B) que aquí no se puede leer. No se ha pegado nada."},
        {PasteField::Number, "4\x7f",
         "El texto pegado tiene un carácter invisible (U+007F) que aquí no se puede leer. No se ha pegado nada."},
    };
    for (const Row& r : rows) {
        const util::PasteReading reading = ReadPasted(r.pasted, r.field, kRoom);
        EXPECT_EQ(reading.caption, "No se puede pegar") << r.pasted;
        EXPECT_EQ(reading.refusal, r.refusal) << r.pasted;
        EXPECT_EQ(reading.text, "") << "nothing of it is taken";
    }
}

// The room counts the text as read: a paste that fits only once its blanks go is taken whole, one
// that does not fit is refused whole, never cut.
TEST(ReadPasted, APasteLongerThanTheRoomLeftIsRefusedWhole) {
    EXPECT_EQ(ReadPasted("1 000 000", PasteField::Expression, 7).text, "1000000");
    const util::PasteReading refused = ReadPasted("1 000 000", PasteField::Expression, 6);
    EXPECT_EQ(refused.refusal,
              "El texto pegado tiene 7 caracteres y en este campo solo caben 6 más. No se ha pegado nada.");
    EXPECT_EQ(refused.text, "");
    EXPECT_FALSE(ReadPasted("1", PasteField::Number, 0).Taken());
    EXPECT_TRUE(ReadPasted("", PasteField::Number, 0).Taken());
}

}  // namespace
