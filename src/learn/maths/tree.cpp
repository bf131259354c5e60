// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/maths/tree.h"

namespace learn {

std::vector<TreeNode> FactorTree(std::int32_t n) { return FactorTree(Factorise(n)); }

std::vector<TreeNode> FactorTree(const FactorWork& factors) {
    std::vector<TreeNode> nodes;
    const std::vector<LadderRow>& ladder = factors.ladder;
    if (ladder.empty()) return nodes;
    // Split i (0 for the root) stands at column i + 1, row i; its prime at column i, row i + 1.
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        const int at = static_cast<int>(i);
        const bool last = i + 1 == ladder.size();
        const int index = static_cast<int>(nodes.size());
        nodes.push_back({ladder[i].dividend, last, -1, -1, at + 1, at});
        if (last) break;  // the last dividend is itself a prime
        nodes[static_cast<std::size_t>(index)].left = index + 1;
        nodes[static_cast<std::size_t>(index)].right = index + 2;
        nodes.push_back({ladder[i].divisor, true, -1, -1, at, at + 1});
    }
    return nodes;
}

}  // namespace learn
