// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Chance and variety: the random source that gives the same exercises for the same seed, and the
// rules that keep a run of exercises (or a sheet) varied.
#include <algorithm>
#include <chrono>

#include "learn/exercises.h"
#include "learn/practice/kinds.h"
#include "util/limits.h"

namespace learn {

std::uint64_t Draws::Next() {
    // splitmix64: the same sequence everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int64_t Draws::Between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // no bias
    std::uint64_t x = Next();
    while (x >= limit) x = Next();
    return low + static_cast<std::int64_t>(x % span);
}

std::uint32_t FreshSeed() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return static_cast<std::uint32_t>(ms % (util::kMaxInteger - 1)) + 1;
}

bool Variety::Welcome(const Exercise& e) const {
    if (seen_.count(e.Identity()) > 0) return false;
    if (!e.Trivial()) return true;
    if (whole_sheet_) return 5 * (trivial_ + 1) <= groups_ + 1;
    return std::find(recent_.begin(), recent_.end(), true) == recent_.end() && recent_.size() >= 4;
}

void Variety::Took(const Exercise& e) {
    if (!whole_sheet_) seen_.clear();
    seen_.insert(e.Identity());
    if (!IsGroupKind(e.kind)) return;
    ++groups_;
    if (e.Trivial()) ++trivial_;
    recent_.push_back(e.Trivial());
    if (recent_.size() > 4) recent_.erase(recent_.begin());
}

Exercise DrawVaried(Kind kind, const Plan& plan, Draws& draws, Variety& variety) {
    Exercise e = Draw(kind, plan, draws);
    for (int attempt = 0; attempt < 40 && !variety.Welcome(e); ++attempt) e = Draw(kind, plan, draws);
    variety.Took(e);
    return e;
}

}  // namespace learn
