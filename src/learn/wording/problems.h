// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Short word problems of the m.c.d. and the m.c.m., told from templates: tiles for a floor,
// ropes cut into equal pieces, packs and teams (the m.c.d.), buses and lighthouses that meet
// again, columns of boxes, friends at the swimming pool (the m.c.m.). Choosing which one the
// question asks for is the point; the hint says which one and why.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "learn/document.h"

namespace learn {

struct Story {
    bool gcd;    // the answer is the m.c.d. (else the m.c.m.)
    bool three;  // it can tell three numbers, not only two
    int scale;   // at a level, its numbers are the level's times this (centimetres of a room)
    // The statement for two or three numbers.
    std::string (*statement)(const std::vector<std::int32_t>& numbers);
    const char* which;  // which one it asks for and why
    // The answer in words: "Cada baldosa mide 120 cm de lado."
    std::string (*result)(std::int64_t answer);
    const char* unit;  // after the number in the key: "cm", "minutos"
};

std::span<const Story> Stories();

// The story's answer with its unit: "120 cm".
std::string WithUnit(const Story& story, std::int64_t answer);

// What the story asks for and why: "..., es decir, el m.c.d. de 12 y 18".
std::string WhatItAsks(const Story& story, const std::vector<std::int32_t>& numbers);

// The story worked out: what it asks for, the m.c.d. and m.c.m. of its numbers, and the answer
// in words (`answer`, the m.c.d. or the m.c.m. it asks for).
Document ProblemSolution(const Story& story, const std::vector<std::int32_t>& numbers, std::int64_t answer);

}  // namespace learn
