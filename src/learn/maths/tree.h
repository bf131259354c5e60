// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The factor tree of a number: each composite node splits into its smallest prime and the
// cofactor, down to primes only. Laid out on a grid as a staircase: the cofactors go down to the
// right, each prime stands under its node to the left.
#pragma once

#include <cstdint>
#include <vector>

#include "learn/maths/factors.h"

namespace learn {

struct TreeNode {
    std::int32_t value;
    bool prime;
    int left = -1, right = -1;  // the smallest prime and the cofactor; -1 for a prime
    int column, row;            // grid place, from 0
};

// The nodes with the root first, from the factorisation's ladder; empty for n < 2.
std::vector<TreeNode> FactorTree(const FactorWork& factors);
std::vector<TreeNode> FactorTree(std::int32_t n);

}  // namespace learn
