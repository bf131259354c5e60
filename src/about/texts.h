// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the About window, the Tools menu and the tools editor in three languages.
// The text of group g is entry 3 × g + Language.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace about {

inline constexpr std::uint8_t kCatalan = 0;
inline constexpr std::uint8_t kEnglish = 1;
inline constexpr std::uint8_t kSpanish = 2;

// The interface language; the main window sets Spanish at start.
extern std::uint8_t Language;

// Groups: 0 "About " (caption start), 1 the maker's web address, 2 the button.
extern const std::array<std::string, 9> AboutTexts;
// Groups: 0 "Tools", 1 "Tools edition", 2 "Tool", 3 "Title", 4 "File", 5 "Work directory",
// 6 "Parameters".
extern const std::array<std::string, 21> ToolTexts;

// Entry 3 × group + Language of a table.
template <std::size_t N>
const std::string& Text(const std::array<std::string, N>& table, std::size_t group) {
    return table.at(3 * group + Language);
}

}  // namespace about
