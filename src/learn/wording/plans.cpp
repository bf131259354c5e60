// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/plans.h"

#include "learn/school/writing.h"
#include "util/limits.h"
#include "util/translation.h"

namespace learn::plans {

namespace {

std::string Lcm() { return util::Tr("writing", "m.c.m."); }

std::string Count(std::size_t count) { return std::to_string(count); }

}  // namespace

std::string NeedsN() { return util::Tr("plans", "Escribe antes un número en la ventana principal."); }

std::string NeedsTwo() { return util::Tr("plans", "La serie necesita al menos dos números."); }

std::string NeedsExpression() {
    return util::Tr("plans", "Calcula antes una operación en el panel de operaciones de la ventana principal.");
}

std::string NeedsTwoIntegers() { return util::Tr("plans", "La serie necesita al menos dos números distintos."); }

std::string OwnStory() {
    return util::Tr("plans", "Los problemas con enteros no se toman de la calculadora: pulsa «Nuevo».");
}

std::string IntegerRangeTooSmall() {
    return util::Tr("plans",
                    "Para este ejercicio el rango tiene que tener al menos dos números distintos de 0; puede incluir "
                    "negativos (por ejemplo, desde −20 hasta 20).");
}

std::string RangeLacksNumber(Need need) {
    switch (need) {
    case Need::Factorise:
        //: «Desde» and «Hasta» are the fields of the range in the windows
        return util::Tr("plans", "Para descomponer hace falta un número mayor que 1 entre «Desde» y «Hasta».");
    case Need::IsPrime:
        return util::Tr("plans",
                        "Para preguntar si un número es primo hace falta uno mayor que 1 entre «Desde» y «Hasta».");
    case Need::Divisors:
        return util::Tr("plans", "Para buscar divisores hace falta un número mayor que 0 entre «Desde» y «Hasta».");
    }
    return {};
}

std::string RangeLacksGroup(bool lcm, std::size_t count) {
    const std::string name = lcm ? Lcm() : util::Tr("writing", "m.c.d.");
    //: %1 is m.c.d. or m.c.m.; %2 how many numbers it needs, 2 or 3
    return util::Fill(
        util::Tr("plans", "Para el %1 hacen falta %2 números distintos mayores que 0 entre «Desde» y «Hasta»."),
        {name, Count(count)});
}

std::string RangeLacksSmallGroup(std::size_t count, bool lcm) {
    std::string pattern;
    if (lcm) {
        //: %1 is how many numbers, 2 or 3; %2 is m.c.m.; %3 the largest number the program takes
        pattern = count == 3 ? util::Tr("plans",
                                        "No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 no pase de "
                                        "%3: prueba con números más pequeños o con 2 números.")
                             : util::Tr("plans",
                                        "No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 no pase de "
                                        "%3: prueba con números más pequeños.");
    } else {
        //: %1 is how many numbers, 2 or 3; %2 is m.c.m.
        pattern = count == 3 ? util::Tr("plans",
                                        "No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 pueda "
                                        "calcular el programa: prueba con números más pequeños o con 2 números.")
                             : util::Tr("plans",
                                        "No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 pueda "
                                        "calcular el programa: prueba con números más pequeños.");
    }
    return util::Fill(pattern, {Count(count), Lcm(), NumberText(util::kMaxInteger)});
}

std::string RangeLacksProblem(std::size_t count) {
    //: %1 is how many numbers a problem needs, 2 or 3
    return util::Fill(
        util::Tr("plans", "Para un problema hacen falta %1 números distintos mayores que 1 entre «Desde» y «Hasta»."),
        {Count(count)});
}

namespace {

// What the board has: N (when there is one) and the series.
std::string BoardHas(std::optional<std::int32_t> n, bool series_empty) {
    if (!n && series_empty) return util::Tr("plans", "No hay N y la serie está vacía");
    //: N is the calculator's number; "ninguno": no number that fits, said after the colon that follows
    if (!n) return util::Tr("plans", "No hay N y la serie no tiene ninguno");
    //: N is the calculator's number, %1 its value
    if (series_empty) return util::Fill(util::Tr("plans", "N vale %1 y la serie está vacía"), {NumberText(*n)});
    //: N is the calculator's number, %1 its value; "ninguno": no number that fits, said after the colon that follows
    return util::Fill(util::Tr("plans", "N vale %1 y la serie no tiene ninguno"), {NumberText(*n)});
}

std::string NumberNeeded(Need need) {
    switch (need) {
    case Need::Factorise: return util::Tr("plans", "para descomponer hace falta un número mayor que 1");
    case Need::IsPrime: return util::Tr("plans", "para preguntar si es primo hace falta un número mayor que 1");
    case Need::Divisors: break;
    }
    return util::Tr("plans", "para buscar divisores hace falta un número mayor que 0");
}

}  // namespace

std::string BoardLacksNumber(Need need, std::optional<std::int32_t> n, bool series_empty) {
    //: %1 says what the board has, "N vale 1 y la serie está vacía"; %2 what the exercise needs,
    //: "para descomponer hace falta un número mayor que 1"
    return util::Fill(util::Tr("plans", "%1: %2."), {BoardHas(n, series_empty), NumberNeeded(need)});
}

std::string BoardLacksTwoButZero() {
    return util::Tr("plans", "La serie necesita al menos dos números distintos de 0.");
}

std::string BoardHasTooMany(std::size_t count, bool zero) {
    //: %1 is how many numbers the series has
    const std::string pattern =
        zero ? util::Tr("plans", "Un problema usa 2 o 3 números, y la serie tiene %1 sin contar el 0.")
             : util::Tr("plans", "Un problema usa 2 o 3 números, y la serie tiene %1.");
    return util::Fill(pattern, {Count(count)});
}

std::string BoardLcmTooBig(bool zero) {
    //: %1 is m.c.m.; %2 the largest number the program takes
    const std::string pattern = zero ? util::Tr("plans", "El %1 de la serie sin el 0 pasa de %2.")
                                     : util::Tr("plans", "El %1 de la serie pasa de %2.");
    return util::Fill(pattern, {Lcm(), NumberText(util::kMaxInteger)});
}

}  // namespace learn::plans
