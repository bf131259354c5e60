// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/hints.h"

#include "learn/maths/factors.h"
#include "learn/school/writing.h"
#include "numbers/notation.h"
#include "util/limits.h"

namespace learn::hints {

namespace {

std::string N(std::int64_t n) { return NumberText(n); }

Verdict Wrong(Hint hint, std::string message) { return {false, hint, std::move(message), 0}; }

const char* NameOf(bool gcd) { return gcd ? "m.c.d." : "m.c.m."; }

// The school's criterion that shows at once that a number is divisible by p, for p = 2, 3, 5 and
// 11, without giving the divisor away; empty for any other p.
std::string CriterionHint(std::int32_t p) {
    switch (p) {
    case 2: return "Mira su última cifra: el criterio de divisibilidad del 2";
    case 3: return "Suma sus cifras: el criterio de divisibilidad del 3";
    case 5: return "Mira su última cifra: el criterio de divisibilidad del 5";
    case 11:
        return "Prueba el criterio de divisibilidad del 11: la diferencia entre las sumas de sus cifras de lugar "
               "par y de lugar impar";
    default: return {};
    }
}

std::string TryPrimes(std::int32_t n) {
    return "Prueba a dividir " + N(n) + " entre " + PrimesUpToRoot(n) + ": " + ShortList(TrialPrimes(n));
}

// "7 no divide a 91: 91 : 7 = ..." as a pupil checks it, when the number is below n.
std::string WithDivision(std::int64_t value, std::int32_t n) {
    return value < n ? ": " + DivisionText(n, value) : std::string();
}

// What could have been written where reading stopped.
std::string WhatFits(reading::Stop::Expect expect) {
    using Expect = reading::Stop::Expect;
    switch (expect) {
    case Expect::Number: return "escribe un número";
    case Expect::Factor: return "escribe otro factor";
    case Expect::Exponent: return "escribe el exponente";
    case Expect::Bracket: return "cierra el paréntesis";
    case Expect::MoreOrEnd: return "escribe «·» y otro factor, «=» y lo que vale, o nada más";
    case Expect::Digits: return "escribe solo las cifras del número";
    case Expect::ListItem: return "escribe los números separados por comas";
    case Expect::Equals: return "escribe «=» y el valor";
    }
    return {};
}

// Where reading stopped, in words: "Después de «2^3·» no esperaba «a»: escribe otro factor".
std::string WhereReadingStopped(const reading::Stop& stop) {
    const std::string fits = WhatFits(stop.expect);
    if (stop.found.empty()) return "Falta algo después de «" + stop.before + "»: " + fits;
    if (stop.before.empty()) return "No esperaba «" + stop.found + "» al principio: " + fits;
    return "Después de «" + stop.before + "» no esperaba «" + stop.found + "»: " + fits;
}

}  // namespace

Verdict Right() { return {true, Hint::None, "\u00A1Correcto!", 0}; }

Verdict Stopped(const reading::Stop& stop) {
    using Why = reading::Stop::Why;
    switch (stop.why) {
    case Why::Empty: return {false, Hint::Empty, "Escribe tu respuesta", 0};
    case Why::Unreadable: return {false, Hint::Unreadable, WhereReadingStopped(stop), stop.position};
    case Why::Commas:
        return {false, Hint::Unreadable, "Separa los factores con «·», «*» o un punto, no con comas", stop.position};
    case Why::SideBySide:
        return {false, Hint::Unreadable,
                "Entre «" + stop.before + "» y «" + stop.found +
                    "» no hay ningún signo: si es un producto, escribe «·» entre ellos; un número de más de tres "
                    "cifras se escribe junto o en grupos de tres (1\u00A0000\u00A0000)",
                stop.position};
    case Why::NotWhole: return {false, Hint::NotWhole, stop.found + " no es un número entero", stop.position};
    case Why::DigitOutOfBase:
        return {false, Hint::DigitOutOfBase,
                std::string("El dígito ") + numbers::DigitChar(stop.digit) + " no existe en base " +
                    std::to_string(stop.base),
                stop.position};
    case Why::NeedYesNo: return {false, Hint::NeedYesNo, "Empieza la respuesta por «sí» o por «no»", stop.position};
    }
    return {false, Hint::Unreadable, WhereReadingStopped(stop), stop.position};
}

Verdict UnequalParts(const std::string& a, std::int64_t a_value, const std::string& b, std::int64_t b_value) {
    return Wrong(Hint::WrongValue, "«" + a + "» vale " + N(a_value) + ", pero «" + b + "» vale " + N(b_value) +
                                       ": lo que une «=» tiene que valer lo mismo");
}

Verdict EitherDot(const std::string& written, bool product) {
    std::string times = written;
    times.replace(times.find('.'), 1, " \u00B7 ");
    std::string thousands = written;
    thousands.erase(thousands.find('.'), 1);
    return Wrong(product ? Hint::WrongProduct : Hint::WrongValue,
                 "«" + written + "» puede leerse como " + NumberText(thousands) + " o como " + times +
                     ", y de ninguna de las dos formas es la respuesta: para multiplicar, escribe «·»");
}

Verdict TooBig(bool product) {
    return Wrong(Hint::TooBig, std::string(product ? "El producto" : "Ese número") + " es demasiado grande: pasa de " +
                                   N(util::kMaxInteger));
}

Verdict OtherName(bool gcd) {
    return Wrong(Hint::OtherName, std::string("Se pide el ") + NameOf(gcd) + ", no el " + NameOf(!gcd));
}

Verdict OtherNumbers(const std::vector<std::int32_t>& numbers, bool problem) {
    return Wrong(Hint::OtherNumbers, "Los números " + std::string(problem ? "del problema" : "del ejercicio") +
                                         " son " + NumberList(numbers));
}

Verdict GaveTheOther(bool gcd) {
    return gcd ? Wrong(Hint::GaveLcm, "Ese es el m.c.m., no el m.c.d.")
               : Wrong(Hint::GaveGcd, "Ese es el m.c.d., no el m.c.m.");
}

Verdict WhichOne(const std::string& which) { return Wrong(Hint::WhichOne, which); }

Verdict NotCommonDivisor(std::int64_t value, std::int32_t number) {
    return Wrong(Hint::NotCommonDivisor, N(value) + " no divide a " + N(number));
}

Verdict NotGreatest() { return Wrong(Hint::NotGreatest, "Es un divisor común, pero hay uno mayor"); }

Verdict ZeroAsLcm() {
    return Wrong(Hint::NotLeast, "0 es múltiplo de todos, pero el m.c.m. es el menor múltiplo común que no es 0");
}

Verdict NotCommonMultiple(std::int64_t value, std::int32_t number) {
    return Wrong(Hint::NotCommonMultiple, N(value) + " no es múltiplo de " + N(number));
}

Verdict NotLeast() { return Wrong(Hint::NotLeast, "Es un múltiplo común, pero hay uno menor"); }

Verdict ZeroPower(std::optional<std::int64_t> base) {
    return Wrong(Hint::ZeroPower, base ? N(*base) + "\u2070 vale 1: no se escribe"
                                       : std::string("Una potencia de exponente 0 vale 1: no se escribe"));
}

Verdict OneWritten() { return Wrong(Hint::OneWritten, "El 1 no se escribe: no es primo y no cambia el producto"); }

Verdict NotPrime(std::int64_t factor) { return Wrong(Hint::NotPrime, N(factor) + " no es primo"); }

Verdict MissingFactor(std::int32_t missing) {
    return Wrong(Hint::MissingFactor, "Falta multiplicar por " + PrimeProductText(missing));
}

Verdict WrongProduct(std::int64_t value, std::int32_t n) {
    return Wrong(Hint::WrongProduct, "El producto da " + N(value) + ", no " + N(n));
}

Verdict OtherNumber(std::int32_t n, std::optional<std::int64_t> given) {
    return Wrong(Hint::OtherNumber,
                 "Se pide la descomposición de " + N(n) + (given ? ", no la de " + N(*given) : std::string()));
}

Verdict OtherSubscript(int base, std::optional<std::int64_t> written) {
    const std::string b = std::to_string(base);
    return Wrong(Hint::OtherBase, written ? "El subíndice dice base " + N(*written) + ", pero se pide en base " + b
                                          : "Se pide el número en base " + b);
}

Verdict NotInBaseTen() { return Wrong(Hint::OtherBase, "Se pide el valor en base 10"); }

Verdict LetterDigit(int base, int digit) {
    return Wrong(Hint::LetterDigit, "En base " + std::to_string(base) + ", " + std::to_string(digit) + " se escribe " +
                                        numbers::DigitChar(digit));
}

Verdict RemaindersDownwards() { return Wrong(Hint::ReversedDigits, "Has leído los restos de arriba abajo"); }

Verdict DigitsBackwards() { return Wrong(Hint::ReversedDigits, "Has leído los dígitos de derecha a izquierda"); }

Verdict WrongValue(std::int64_t value, std::int32_t n) {
    return Wrong(Hint::WrongValue, "Ese número vale " + N(value) + ", no " + N(n));
}

Verdict WrongDecimalValue(std::int64_t value, const std::string& digits, int base, bool more) {
    return Wrong(Hint::WrongValue, N(value) + " no es su valor: " + digits + " en base " + std::to_string(base) +
                                       (more ? " vale menos" : " vale más"));
}

Verdict SaidPrime(std::int32_t n, std::int32_t least_prime) {
    const std::string criterion = CriterionHint(least_prime);
    return Wrong(Hint::SaidPrime, criterion.empty() ? TryPrimes(n) : criterion);
}

Verdict SaidNotPrime(std::int32_t n) { return Wrong(Hint::SaidNotPrime, TryPrimes(n)); }

Verdict TrivialDivisor(std::int32_t n) {
    return Wrong(Hint::TrivialDivisor, "Todo número se divide entre 1 y entre sí mismo: para no ser primo, " + N(n) +
                                           " necesita otro divisor");
}

Verdict OtherNumberAsked(std::int32_t n, std::int64_t given) {
    return Wrong(Hint::OtherNumber, "Se pregunta si " + N(n) + " es primo, no " + N(given));
}

Verdict NeedDivisor(std::int32_t n) {
    return {false, Hint::NeedDivisor,
            "Escribe también un divisor de " + N(n) + " distinto de 1 y de " + N(n) + ", así: «no, …»", 0};
}

Verdict ZeroNotDivisor(bool listing) {
    return Wrong(Hint::NotDivisor, listing ? "0 no es divisor de ningún número" : "0 no divide a ningún número");
}

Verdict NotDivisor(std::int64_t value, std::int32_t n, bool listing) {
    return Wrong(Hint::NotDivisor,
                 N(value) + (listing ? " no es divisor de " : " no divide a ") + N(n) + WithDivision(value, n));
}

Verdict MissingOneAndItself(std::int32_t n) {
    return Wrong(Hint::MissingDivisor, "1 y " + N(n) + " también son divisores de " + N(n));
}

Verdict MissingOne(std::int32_t n) {
    return Wrong(Hint::MissingDivisor, "1 también es divisor de " + N(n) + ": divide a todos los números");
}

Verdict MissingItself(std::int32_t n) {
    return Wrong(Hint::MissingDivisor, N(n) + " también es divisor de " + N(n) + ": todo número se divide a sí mismo");
}

Verdict MissingPartner(std::int64_t divisor, std::int32_t n) {
    return Wrong(Hint::MissingDivisor,
                 "Tienes el " + N(divisor) + ": " + N(n) + " : " + N(divisor) + " también es divisor de " + N(n));
}

Verdict MissingDivisors(std::int64_t missing) {
    return Wrong(Hint::MissingDivisor,
                 missing == 1 ? std::string("Te falta 1 divisor") : "Te faltan " + N(missing) + " divisores");
}

}  // namespace learn::hints
