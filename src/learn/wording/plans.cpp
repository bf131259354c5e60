// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/plans.h"

#include "learn/school/writing.h"
#include "util/limits.h"

namespace learn::plans {

namespace {

const char* const kBetween = "entre «Desde» y «Hasta»";

std::string HowMany(std::size_t count) { return std::to_string(count) + " números distintos"; }

}  // namespace

std::string RangeLacksNumber(Need need) {
    switch (need) {
    case Need::Factorise: return std::string("Para descomponer hace falta un número mayor que 1 ") + kBetween + ".";
    case Need::IsPrime:
        return std::string("Para preguntar si un número es primo hace falta uno mayor que 1 ") + kBetween + ".";
    case Need::Divisors: return std::string("Para buscar divisores hace falta un número mayor que 0 ") + kBetween + ".";
    }
    return {};
}

std::string RangeLacksGroup(const char* name, std::size_t count) {
    return std::string("Para el ") + name + " hacen falta " + HowMany(count) + " mayores que 0 " + kBetween + ".";
}

std::string RangeLacksSmallGroup(std::size_t count, bool lcm) {
    return "No encuentro " + std::string(kBetween) + " " + HowMany(count) + " cuyo m.c.m. " +
           (lcm ? "no pase de " + NumberText(util::kMaxInteger) : std::string("pueda calcular el programa")) +
           ": prueba con números más pequeños" + (count == 3 ? " o con 2 números." : ".");
}

std::string RangeLacksProblem(std::size_t count) {
    return "Para un problema hacen falta " + HowMany(count) + " mayores que 1 " + kBetween + ".";
}

std::string BoardLacksNumber(Need need, std::optional<std::int32_t> n, bool series_empty) {
    const char* what = need == Need::Factorise ? "para descomponer hace falta un número mayor que 1"
                       : need == Need::IsPrime ? "para preguntar si es primo hace falta un número mayor que 1"
                                               : "para buscar divisores hace falta un número mayor que 0";
    const std::string have = n ? "N vale " + NumberText(*n) : std::string("No hay N");
    return have + (series_empty ? " y la serie está vacía" : " y la serie no tiene ninguno") + ": " + what + ".";
}

std::string BoardLacksTwoButZero() { return "La serie necesita al menos dos números distintos de 0."; }

std::string BoardHasTooMany(std::size_t count, bool zero) {
    return "Un problema usa 2 o 3 números, y la serie tiene " + std::to_string(count) +
           (zero ? " sin contar el 0." : ".");
}

std::string BoardLcmTooBig(bool zero) {
    return std::string("El m.c.m. de la serie") + (zero ? " sin el 0" : "") + " pasa de " +
           NumberText(util::kMaxInteger) + ".";
}

}  // namespace learn::plans
