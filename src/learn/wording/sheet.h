// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of an exercise sheet and its key: titles, the header for the pupil's name, what the
// exercises are made of, each question with its room for the answer, and the key's lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace learn::sheet {

// The line for the pupil's name, class and date.
std::string Header();

// "Hoja de ejercicios — Versión A" (without the version when there is one), and the key's,
// "Soluciones — Versión A".
std::string Title(std::size_t version, std::size_t versions);
std::string KeyTitle(std::size_t version, std::size_t versions);
// "Nivel 2. Semilla 11 (...)", or "Números de 2 a 100. Semilla 11 (...)" for a range (level 0).
std::string Description(int level, std::int64_t low, std::int64_t high, std::uint32_t seed);
// A question numbered from 1, with `room` empty lines to work in and a line for the answer.
// `narrow`: a shorter answer's line, for a question in half the page's width.
std::string Item(std::size_t number, const std::string& question, int room, bool narrow = false);
// A line of the key: "3. 360 = 2³ · 3² · 5".
std::string KeyItem(std::size_t number, const std::string& key_line);
// Why a sheet came out shorter: "Con estos tipos ... solo salen 3 ejercicios distintos, no 10."
std::string ShortSheet(std::size_t made, std::size_t asked, bool versions);

}  // namespace learn::sheet
