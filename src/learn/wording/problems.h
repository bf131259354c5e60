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
    std::string (*which)();  // which one it asks for and why
    // The answer in words: "Cada baldosa mide 120 cm de lado."
    std::string (*result)(std::int64_t answer);
    std::string (*unit)();  // after the number in the key: "cm", "minutos"
};

std::span<const Story> Stories();
// A story's title, for choosing it: "Baldosas para un suelo". It does not say which one it asks for.
std::string StoryTitle(std::size_t story);

// The story's answer with its unit: "120 cm".
std::string WithUnit(const Story& story, std::int64_t answer);

// What the story asks for and why: "..., es decir, el m.c.d. de 12 y 18".
std::string WhatItAsks(const Story& story, const std::vector<std::int32_t>& numbers);

// The story worked out: what it asks for, the m.c.d. and m.c.m. of its numbers, and the answer
// in words (`answer`, the m.c.d. or the m.c.m. it asks for).
Document ProblemSolution(const Story& story, const std::vector<std::int32_t>& numbers, std::int64_t answer);

// Word problems with integers, told without signs: temperatures that rise and fall, a lift that
// goes down to the car park, a submarine under the sea, a bank account, a life across the start
// of the era. The numbers are the story's amounts, all positive; the sign is in the words.
struct SignedStory {
    std::string (*statement)(const std::vector<std::int32_t>& numbers);
    // The operation with each amount given its sign, in school notation: "−5 + 8".
    std::string (*operation)(const std::vector<std::int32_t>& numbers);
    std::string (*answer)(std::int64_t value);  // the key, with its unit: "3 °C", "planta −2"
    std::string (*result)(std::int64_t value);  // the answer in words
    std::size_t count;                          // how many amounts it tells
    bool years = false;                         // a date: there is no year 0
    // Which of its amounts carry "−" and which "+", in its own words, with an example.
    std::string (*signs)() = nullptr;
};

std::span<const SignedStory> SignedStories();
// A story's title, for choosing it: "Un ascensor baja al aparcamiento".
std::string SignedStoryTitle(std::size_t story);

// The story worked out: each amount with its sign, the operation and the answer in words.
Document SignedProblemSolution(const SignedStory& story, const std::vector<std::int32_t>& numbers, std::int64_t value,
                               const Document& working);

}  // namespace learn
