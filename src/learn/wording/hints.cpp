// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/hints.h"

#include "learn/maths/factors.h"
#include "learn/school/writing.h"
#include "numbers/notation.h"
#include "util/limits.h"
#include "util/translation.h"

namespace learn::hints {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

Verdict Wrong(Hint hint, std::string message) { return {false, hint, std::move(message), 0}; }

std::string NameOf(bool gcd) { return gcd ? util::Tr("writing", "m.c.d.") : util::Tr("writing", "m.c.m."); }

// The school's criterion that shows at once that a number is divisible by p, for p = 2, 3, 5 and
// 11, without giving the divisor away; empty for any other p.
std::string CriterionHint(std::int32_t p) {
    switch (p) {
    case 2: return util::Tr("hints", "Mira su última cifra: el criterio de divisibilidad del 2");
    case 3: return util::Tr("hints", "Suma sus cifras: el criterio de divisibilidad del 3");
    case 5: return util::Tr("hints", "Mira su última cifra: el criterio de divisibilidad del 5");
    case 11:
        return util::Tr("hints",
                        "Prueba el criterio de divisibilidad del 11: la diferencia entre las sumas de sus cifras de "
                        "lugar par y de lugar impar");
    default: return {};
    }
}

std::string TryPrimes(std::int32_t n) {
    //: %1 is a number; %2 names the primes to try, "los primos hasta √91, que está entre 9 y 10"; %3 lists them
    return util::Fill(util::Tr("hints", "Prueba a dividir %1 entre %2: %3"),
                      {N(n), PrimesUpToRoot(n), ShortList(TrialPrimes(n))});
}

// What could have been written where reading stopped.
std::string WhatFits(reading::Stop::Expect expect) {
    using Expect = reading::Stop::Expect;
    switch (expect) {
    case Expect::Number: return util::Tr("hints", "escribe un número");
    case Expect::Factor: return util::Tr("hints", "escribe otro factor");
    case Expect::Exponent: return util::Tr("hints", "escribe el exponente");
    case Expect::Bracket: return util::Tr("hints", "cierra el paréntesis");
    case Expect::MoreOrEnd: return util::Tr("hints", "escribe «·» y otro factor, «=» y lo que vale, o nada más");
    case Expect::Digits: return util::Tr("hints", "escribe solo las cifras del número");
    case Expect::ListItem: return util::Tr("hints", "escribe los números separados por comas");
    case Expect::Equals: return util::Tr("hints", "escribe «=» y el valor");
    }
    return {};
}

// Where reading stopped, in words: "Después de «2^3·» no esperaba «a»: escribe otro factor".
std::string WhereReadingStopped(const reading::Stop& stop) {
    const std::string fits = WhatFits(stop.expect);
    if (stop.found.empty()) {
        //: %1 is what the pupil wrote; %2 says what could follow, "escribe otro factor"
        return util::Fill(util::Tr("hints", "Falta algo después de «%1»: %2"), {stop.before, fits});
    }
    if (stop.before.empty()) {
        //: %1 is what the pupil wrote first; %2 says what could be written, "escribe un número"
        return util::Fill(util::Tr("hints", "No esperaba «%1» al principio: %2"), {stop.found, fits});
    }
    //: %1 is what was read, %2 what came next; %3 says what could follow, "escribe otro factor"
    return util::Fill(util::Tr("hints", "Después de «%1» no esperaba «%2»: %3"), {stop.before, stop.found, fits});
}

std::string NoSignBetween(const reading::Stop& stop) {
    // The example number is split from its no-break spaces so that lupdate reads the escapes right.
    //: %1 and %2 are two numbers written one after the other
    return util::Fill(util::Tr("hints",
                               "Entre «%1» y «%2» no hay ningún signo: si es un producto, escribe «·» entre ellos; un "
                               "número de más de tres cifras se escribe junto o en grupos de tres (1\u00A0"
                               "000\u00A0"
                               "000)"),
                      {stop.before, stop.found});
}

}  // namespace

Verdict Right() { return {true, Hint::None, util::Tr("hints", "¡Correcto!"), 0}; }

Verdict Stopped(const reading::Stop& stop) {
    using Why = reading::Stop::Why;
    switch (stop.why) {
    case Why::Empty: return {false, Hint::Empty, util::Tr("hints", "Escribe tu respuesta"), 0};
    case Why::Unreadable: return {false, Hint::Unreadable, WhereReadingStopped(stop), stop.position};
    case Why::Commas:
        return {false, Hint::Unreadable, util::Tr("hints", "Separa los factores con «·», «*» o un punto, no con comas"),
                stop.position};
    case Why::SideBySide: return {false, Hint::Unreadable, NoSignBetween(stop), stop.position};
    case Why::NotWhole:
        return {false, Hint::NotWhole, util::Fill(util::Tr("hints", "%1 no es un número entero"), {stop.found}),
                stop.position};
    case Why::DigitOutOfBase:
        return {false, Hint::DigitOutOfBase,
                util::Fill(util::Tr("hints", "El dígito %1 no existe en base %2"),
                           {std::string(1, numbers::DigitChar(stop.digit)), std::to_string(stop.base)}),
                stop.position};
    case Why::NeedYesNo:
        //: %1 and %2 are the words the answer must start with, yes and no
        return {false, Hint::NeedYesNo,
                util::Fill(util::Tr("hints", "Empieza la respuesta por «%1» o por «%2»"),
                           {util::Tr("questions", "sí"), util::Tr("questions", "no")}),
                stop.position};
    }
    return {false, Hint::Unreadable, WhereReadingStopped(stop), stop.position};
}

Verdict UnequalParts(const std::string& a, std::int64_t a_value, const std::string& b, std::int64_t b_value) {
    //: %1 and %3 are parts of the pupil's answer, %2 and %4 their values
    return Wrong(
        Hint::WrongValue,
        util::Fill(util::Tr("hints", "«%1» vale %2, pero «%3» vale %4: lo que une «=» tiene que valer lo mismo"),
                   {a, N(a_value), b, N(b_value)}));
}

Verdict EitherDot(const std::string& written, bool product) {
    std::string times = written;
    times.replace(times.find('.'), 1, " \u00B7 ");
    std::string thousands = written;
    thousands.erase(thousands.find('.'), 1);
    //: %1 is what the pupil wrote, "7.113"; %2 and %3 its two readings, "7113" and "7 · 113"
    return Wrong(product ? Hint::WrongProduct : Hint::WrongValue,
                 util::Fill(util::Tr("hints",
                                     "«%1» puede leerse como %2 o como %3, y de ninguna de las dos formas es la "
                                     "respuesta: para multiplicar, escribe «·»"),
                            {written, NumberText(thousands), times}));
}

Verdict TooBig(bool product) {
    const std::string pattern = product ? util::Tr("hints", "El producto es demasiado grande: pasa de %1")
                                        : util::Tr("hints", "Ese número es demasiado grande: pasa de %1");
    return Wrong(Hint::TooBig, util::Fill(pattern, {N(util::kMaxInteger)}));
}

Verdict OtherName(bool gcd) {
    //: %1 is the m.c.d. or the m.c.m., the one asked for; %2 the other
    return Wrong(Hint::OtherName,
                 util::Fill(util::Tr("hints", "Se pide el %1, no el %2"), {NameOf(gcd), NameOf(!gcd)}));
}

Verdict OtherNumbers(const std::vector<std::int32_t>& numbers, bool problem) {
    const std::string pattern = problem ? util::Tr("hints", "Los números del problema son %1")
                                        : util::Tr("hints", "Los números del ejercicio son %1");
    return Wrong(Hint::OtherNumbers, util::Fill(pattern, {NumberList(numbers)}));
}

Verdict GaveTheOther(bool gcd) {
    //: %1 is the m.c.d. or the m.c.m., the one the pupil gave; %2 the one asked for
    const std::string message = util::Fill(util::Tr("hints", "Ese es el %1, no el %2"), {NameOf(!gcd), NameOf(gcd)});
    return Wrong(gcd ? Hint::GaveLcm : Hint::GaveGcd, message);
}

Verdict WhichOne(const std::string& which) { return Wrong(Hint::WhichOne, which); }

Verdict NotCommonDivisor(std::int64_t value, std::int32_t number) {
    return Wrong(Hint::NotCommonDivisor, util::Fill(util::Tr("hints", "%1 no divide a %2"), {N(value), N(number)}));
}

Verdict NotGreatest() { return Wrong(Hint::NotGreatest, util::Tr("hints", "Es un divisor común, pero hay uno mayor")); }

Verdict ZeroAsLcm() {
    //: %1 is the abbreviation of the least common multiple, m.c.m.
    return Wrong(
        Hint::NotLeast,
        util::Fill(util::Tr("hints", "0 es múltiplo de todos, pero el %1 es el menor múltiplo común que no es 0"),
                   {NameOf(false)}));
}

Verdict NotCommonMultiple(std::int64_t value, std::int32_t number) {
    return Wrong(Hint::NotCommonMultiple,
                 util::Fill(util::Tr("hints", "%1 no es múltiplo de %2"), {N(value), N(number)}));
}

Verdict NotLeast() { return Wrong(Hint::NotLeast, util::Tr("hints", "Es un múltiplo común, pero hay uno menor")); }

Verdict ZeroPower(std::optional<std::int64_t> base) {
    if (!base) return Wrong(Hint::ZeroPower, util::Tr("hints", "Una potencia de exponente 0 vale 1: no se escribe"));
    //: %1 is a power of exponent 0, "7⁰"
    return Wrong(Hint::ZeroPower, util::Fill(util::Tr("hints", "%1 vale 1: no se escribe"), {N(*base) + "\u2070"}));
}

Verdict OneWritten() {
    return Wrong(Hint::OneWritten, util::Tr("hints", "El 1 no se escribe: no es primo y no cambia el producto"));
}

Verdict NotPrime(std::int64_t factor) {
    return Wrong(Hint::NotPrime, util::Fill(util::Tr("hints", "%1 no es primo"), {N(factor)}));
}

Verdict MissingFactor(std::int32_t missing) {
    //: %1 is a product of primes, "2² · 3"
    return Wrong(Hint::MissingFactor,
                 util::Fill(util::Tr("hints", "Falta multiplicar por %1"), {PrimeProductText(missing)}));
}

Verdict WrongProduct(std::int64_t value, std::int32_t n) {
    return Wrong(Hint::WrongProduct, util::Fill(util::Tr("hints", "El producto da %1, no %2"), {N(value), N(n)}));
}

Verdict OtherNumber(std::int32_t n, std::optional<std::int64_t> given) {
    if (!given)
        return Wrong(Hint::OtherNumber, util::Fill(util::Tr("hints", "Se pide la descomposición de %1"), {N(n)}));
    //: %1 is the number asked about, %2 the one whose factorisation the pupil wrote
    return Wrong(Hint::OtherNumber,
                 util::Fill(util::Tr("hints", "Se pide la descomposición de %1, no la de %2"), {N(n), N(*given)}));
}

Verdict OtherSubscript(int base, std::optional<std::int64_t> written) {
    const std::string b = std::to_string(base);
    if (!written) return Wrong(Hint::OtherBase, util::Fill(util::Tr("hints", "Se pide el número en base %1"), {b}));
    //: %1 is the base the pupil's subscript names, %2 the base asked for
    return Wrong(Hint::OtherBase,
                 util::Fill(util::Tr("hints", "El subíndice dice base %1, pero se pide en base %2"), {N(*written), b}));
}

Verdict NotInBaseTen() { return Wrong(Hint::OtherBase, util::Tr("hints", "Se pide el valor en base 10")); }

Verdict LetterDigit(int base, int digit) {
    //: %1 is a base, %2 a digit's value written in decimal, %3 the letter for it, "En base 16, 11 se escribe B"
    return Wrong(Hint::LetterDigit,
                 util::Fill(util::Tr("hints", "En base %1, %2 se escribe %3"),
                            {std::to_string(base), std::to_string(digit), std::string(1, numbers::DigitChar(digit))}));
}

Verdict RemaindersDownwards() {
    return Wrong(Hint::ReversedDigits, util::Tr("hints", "Has leído los restos de arriba abajo"));
}

Verdict DigitsBackwards() {
    return Wrong(Hint::ReversedDigits, util::Tr("hints", "Has leído los dígitos de derecha a izquierda"));
}

Verdict WrongValue(std::int64_t value, std::int32_t n) {
    return Wrong(Hint::WrongValue, util::Fill(util::Tr("hints", "Ese número vale %1, no %2"), {N(value), N(n)}));
}

Verdict WrongDecimalValue(std::int64_t value, const std::string& digits, int base, bool more) {
    //: %1 is the pupil's value, %2 the digits of the number in base %3
    const std::string pattern = more ? util::Tr("hints", "%1 no es su valor: %2 en base %3 vale menos")
                                     : util::Tr("hints", "%1 no es su valor: %2 en base %3 vale más");
    return Wrong(Hint::WrongValue, util::Fill(pattern, {N(value), digits, std::to_string(base)}));
}

Verdict SaidPrime(std::int32_t n, std::int32_t least_prime) {
    const std::string criterion = CriterionHint(least_prime);
    return Wrong(Hint::SaidPrime, criterion.empty() ? TryPrimes(n) : criterion);
}

Verdict SaidNotPrime(std::int32_t n) { return Wrong(Hint::SaidNotPrime, TryPrimes(n)); }

Verdict TrivialDivisor(std::int32_t n) {
    return Wrong(Hint::TrivialDivisor,
                 util::Fill(util::Tr("hints",
                                     "Todo número se divide entre 1 y entre sí mismo: para no ser primo, %1 necesita "
                                     "otro divisor"),
                            {N(n)}));
}

Verdict OtherNumberAsked(std::int32_t n, std::int64_t given) {
    //: %1 is the number asked about, %2 the one the pupil answered about
    return Wrong(Hint::OtherNumber,
                 util::Fill(util::Tr("hints", "Se pregunta si %1 es primo, no %2"), {N(n), N(given)}));
}

Verdict NeedDivisor(std::int32_t n) {
    // «no, …» is how the reader takes the answer, so it stays as written in every language.
    //: %1 is a number; %2 shows how the answer is written, «no, …», kept in Spanish
    return {false, Hint::NeedDivisor,
            util::Fill(util::Tr("hints", "Escribe también un divisor de %1 distinto de 1 y de %1, así: «%2»"),
                       {N(n), "no, \u2026"}),
            0};
}

Verdict ZeroNotDivisor(bool listing) {
    return Wrong(Hint::NotDivisor, listing ? util::Tr("hints", "0 no es divisor de ningún número")
                                           : util::Tr("hints", "0 no divide a ningún número"));
}

Verdict NotDivisor(std::int64_t value, std::int32_t n, bool listing) {
    // "7 no divide a 91: 91 : 7 = ..." as a pupil checks it, when the number is below n.
    if (value < n) {
        //: %1 is not a divisor of %2; %3 is the division that shows it, "91 : 7 = 13 y sobran 3"
        const std::string pattern =
            listing ? util::Tr("hints", "%1 no es divisor de %2: %3") : util::Tr("hints", "%1 no divide a %2: %3");
        return Wrong(Hint::NotDivisor, util::Fill(pattern, {N(value), N(n), DivisionText(n, value)}));
    }
    const std::string pattern =
        listing ? util::Tr("hints", "%1 no es divisor de %2") : util::Tr("hints", "%1 no divide a %2");
    return Wrong(Hint::NotDivisor, util::Fill(pattern, {N(value), N(n)}));
}

Verdict MissingOneAndItself(std::int32_t n) {
    return Wrong(Hint::MissingDivisor, util::Fill(util::Tr("hints", "1 y %1 también son divisores de %1"), {N(n)}));
}

Verdict MissingOne(std::int32_t n) {
    return Wrong(Hint::MissingDivisor,
                 util::Fill(util::Tr("hints", "1 también es divisor de %1: divide a todos los números"), {N(n)}));
}

Verdict MissingItself(std::int32_t n) {
    return Wrong(
        Hint::MissingDivisor,
        util::Fill(util::Tr("hints", "%1 también es divisor de %1: todo número se divide a sí mismo"), {N(n)}));
}

Verdict MissingPartner(std::int64_t divisor, std::int32_t n) {
    //: %1 is a divisor of %2 the pupil has; "%2 : %1" is the division giving the divisor missing
    return Wrong(Hint::MissingDivisor,
                 util::Fill(util::Tr("hints", "Tienes el %1: %2 : %1 también es divisor de %2"), {N(divisor), N(n)}));
}

Verdict MissingDivisors(std::int64_t missing) {
    if (missing == 1) return Wrong(Hint::MissingDivisor, util::Tr("hints", "Te falta 1 divisor"));
    return Wrong(Hint::MissingDivisor, util::Fill(util::Tr("hints", "Te faltan %1 divisores"), {N(missing)}));
}

std::string CountsWithHints() { return std::string(" ").append(util::Tr("hints", "Cuenta como acierto con pistas.")); }

std::string SolutionSeen() { return std::string(" ").append(util::Tr("hints", "No suma: ya has visto la solución.")); }

std::string FirstAnswerCounts() {
    return std::string(" ").append(util::Tr("hints", "No suma: cuenta la primera respuesta."));
}

}  // namespace learn::hints
