// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers on the board: what the calculator shows at a moment (N when it shows one, the
// series, the bases of the grid), which the working and the exercises are made from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace learn {

struct Board {
    std::optional<std::int32_t> n;     // the N on show, when there is one
    std::vector<std::int32_t> series;  // the series, in order
    std::vector<int> bases;            // the grid's fixed bases: 16, 2, 8
    std::optional<int> chosen_base;    // the base chosen for the grid's last row, 2..16
    std::string expression;            // the operation panel's expression last worked out, letters replaced
    std::string calculator;            // the result the calculator showed for it

    // The bases that N is shown in, in the grid's order: the fixed ones, then the chosen one.
    std::vector<int> DisplayBases() const {
        std::vector<int> all = bases;
        if (chosen_base) all.push_back(*chosen_base);
        return all;
    }
    bool operator==(const Board&) const = default;
};

}  // namespace learn
