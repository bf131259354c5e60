// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every verdict a pupil's answer can get, in words: "¡Correcto!", why an answer could not be
// read, and each hint that names a mistake without giving the solution. The checks
// (learn/practice) decide which one; the words are all here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "learn/practice.h"
#include "learn/school/reading.h"

namespace learn::hints {

Verdict Right();
// Why reading stopped: nothing written, unreadable, commas between factors, not whole...
Verdict Stopped(const reading::Stop& stop);
// A number (or a product) past the program's range.
Verdict TooBig(bool product);

// Two parts of a chain joined by "=" that do not have the same value.
Verdict UnequalParts(const std::string& a, std::int64_t a_value, const std::string& b, std::int64_t b_value);
// A "." that can be read both ways ("7.113" as 7113 or as 7 · 113), and neither reading is right.
Verdict EitherDot(const std::string& written, bool product);

// The m.c.d. and the m.c.m.
Verdict OtherName(bool gcd);  // the other one named where `gcd` is asked for
Verdict OtherNumbers(const std::vector<std::int32_t>& numbers, bool problem);
Verdict GaveTheOther(bool gcd);  // the value of the other one where `gcd` is asked for
Verdict WhichOne(const std::string& which);
Verdict NotCommonDivisor(std::int64_t value, std::int32_t number);
Verdict NotGreatest();
Verdict ZeroAsLcm();
Verdict NotCommonMultiple(std::int64_t value, std::int32_t number);
Verdict NotLeast();

// Factorisations.
Verdict ZeroPower(std::optional<std::int64_t> base);  // the base when it is a number of 2 or more
Verdict OneWritten();
Verdict NotPrime(std::int64_t factor);
Verdict MissingFactor(std::int32_t missing);
Verdict WrongProduct(std::int64_t value, std::int32_t n);
Verdict OtherNumber(std::int32_t n, std::optional<std::int64_t> given);

// Changes of base.
Verdict OtherSubscript(int base, std::optional<std::int64_t> written);
Verdict NotInBaseTen();
Verdict LetterDigit(int base, int digit);
Verdict RemaindersDownwards();
Verdict DigitsBackwards();
Verdict WrongValue(std::int64_t value, std::int32_t n);
Verdict WrongDecimalValue(std::int64_t value, const std::string& digits, int base, bool more);

// "¿Es primo?" and the divisors.
Verdict SaidPrime(std::int32_t n, std::int32_t least_prime);
Verdict SaidNotPrime(std::int32_t n);
Verdict TrivialDivisor(std::int32_t n);
Verdict OtherNumberAsked(std::int32_t n, std::int64_t given);  // "919 es primo" where 917 is asked about
Verdict NeedDivisor(std::int32_t n);
Verdict ZeroNotDivisor(bool listing);  // "0 no divide a ningún número" / "0 no es divisor de ningún número"
Verdict NotDivisor(std::int64_t value, std::int32_t n, bool listing);
Verdict MissingOneAndItself(std::int32_t n);
Verdict MissingOne(std::int32_t n);
Verdict MissingItself(std::int32_t n);
Verdict MissingPartner(std::int64_t divisor, std::int32_t n);
Verdict MissingDivisors(std::int64_t missing);

// Integers (in integer_hints.cpp). A hint's example uses other numbers than `exercise`, the
// exercise as written, and never holds `answer`.
// A line of working that does not keep the value of the one before (`line` from 1; the first is
// held against the operation itself; `lines` 0: the answer is only a value), with what names its mistake:
// `hint` one of the integer mistakes or WrongValue, `operation` where it was made as written.
Verdict WrongLine(std::size_t line, std::size_t lines, Hint hint, const std::string& operation,
                  const std::string& exercise, const std::string& answer);
Verdict LineUnreadable(std::size_t line, std::size_t position, const std::string& why);
Verdict LineWithoutValue(std::size_t line, const std::string& why);  // a line that cannot be worked
Verdict Unfinished(std::size_t lines);                               // every line right, the last not yet a number
// Ordering integers.
Verdict OrderUnreadable(std::size_t position, const std::string& why);
Verdict OtherIntegers(const std::vector<std::int64_t>& numbers);
Verdict NeedsOrder(bool two);  // numbers without "<", ">" or commas between them
Verdict NotInOrder(bool by_absolute, bool two, const std::string& exercise);
// A word problem with integers: the value with a sign the story's words say otherwise, or the
// count of years across the start of the era made with a year 0. `rule`: the story's own sentence
// of which amounts carry "−".
Verdict WordSign(const std::string& rule);
Verdict NoYearZero();
Verdict SignedWrongValue(const std::string& rule);
Verdict SignedArithmetic();  // the operation written right, its result wrong

// What a verdict adds in a practice session, each with a space before it.
std::string CountsWithHints();
std::string SolutionSeen();
std::string FirstAnswerCounts();

}  // namespace learn::hints
