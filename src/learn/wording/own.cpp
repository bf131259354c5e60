// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/own.h"

#include "learn/school/writing.h"
#include "util/limits.h"
#include "util/translation.h"

namespace learn::own {

namespace {

std::string Most() { return NumberText(util::kMaxInteger); }
std::string Count(std::size_t n) { return std::to_string(n); }

}  // namespace

std::string Empty() { return util::Tr("own", "Escribe los datos del ejercicio."); }

std::string NeedsNumber(std::int32_t least) {
    //: %1 is the least number the exercise takes (0, 1 or 2), %2 the largest of the program
    return util::Fill(util::Tr("own", "Escribe un número entero de %1 a %2."), {NumberText(least), Most()});
}

std::string TooBig(const std::string& number) {
    //: %1 is the number written, %2 the largest the program takes
    return util::Fill(util::Tr("own", "%1 es demasiado grande: el mayor número que admite el programa es %2."),
                      {number, Most()});
}

std::string NeedsNumbers(std::size_t least, std::size_t most) {
    if (least == most)
        //: %1 is how many numbers
        return util::Fill(util::Tr("own", "Escribe %1 números distintos mayores que 0, separados por comas."),
                          {Count(least)});
    //: %1 and %2 are how many numbers at least and at most
    return util::Fill(
        util::Tr("own",
                 "Escribe de %1 a %2 números distintos mayores que 0, separados por comas (por ejemplo, 12, 18)."),
        {Count(least), Count(most)});
}

std::string NeedsIntegers(std::size_t most) {
    //: %1 is how many integers at most
    return util::Fill(
        util::Tr("own", "Escribe de 2 a %1 enteros distintos, separados por comas (por ejemplo, −8, 5, 0, −3)."),
        {Count(most)});
}

std::string OutOfRange(const std::string& number) {
    //: %1 is the number written; %2 and %3 the least and the largest the program takes
    return util::Fill(util::Tr("own", "%1 se sale del rango del programa, que va de %2 a %3."),
                      {number, "\u2212" + Most(), Most()});
}

std::string Repeated(const std::string& number) {
    //: %1 is a number written twice
    return util::Fill(util::Tr("own", "El %1 está repetido: escribe números distintos."), {number});
}

std::string LcmTooBig() {
    //: %1 is m.c.m., %2 the largest number of the program
    return util::Fill(util::Tr("own", "El %1 de estos números pasa de %2, el mayor número que admite el programa."),
                      {util::Tr("writing", "m.c.m."), Most()});
}

std::string NeedsDigits(int base) {
    //: %1 is the base, from 2 to 16
    return util::Fill(util::Tr("own", "Escribe las cifras del número en base %1."), {std::to_string(base)});
}

std::string DigitOutOfBase(char digit, int base) {
    //: %1 is a digit, %2 the base
    return util::Fill(util::Tr("own", "%1 no es una cifra de la base %2."),
                      {std::string(1, digit), std::to_string(base)});
}

std::string DigitsTooBig(const std::string& digits, int base) {
    //: %1 are the digits, %2 the base, %3 the largest number of the program
    return util::Fill(util::Tr("own", "%1 en base %2 pasa de %3, el mayor número que admite el programa."),
                      {digits, std::to_string(base), Most()});
}

std::string StoryTellsTwo() { return util::Tr("own", "Esta historia cuenta solo dos números."); }

std::string StoryAmounts(std::size_t count) {
    //: %1 is how many amounts the story tells, 2 or 3
    return util::Fill(util::Tr("own",
                               "Esta historia cuenta %1 cantidades: escribe %1 números mayores que 0, separados "
                               "por comas."),
                      {Count(count)});
}

std::string SubmarineStaysUnder() {
    return util::Tr("own",
                    "El submarino sigue bajo el nivel del mar: lo que sube tiene que ser menos que la profundidad.");
}

std::string NeedsOperation() {
    return util::Tr("own",
                    "Escribe una operación con enteros, como −8 + (−5) · 2; un número solo no tiene nada que "
                    "calcular.");
}

std::string OnlySums() {
    return util::Tr("own",
                    "Este ejercicio es de sumas y restas: escribe una operación sin multiplicaciones, "
                    "divisiones, potencias ni raíces.");
}

std::string NeedsBrackets() {
    return util::Tr("own", "Este ejercicio es de quitar paréntesis: escribe una operación con paréntesis.");
}

std::string NeedsProducts() {
    return util::Tr("own",
                    "Este ejercicio es de la regla de los signos: escribe una operación con alguna "
                    "multiplicación o división.");
}

std::string NeedsAbsolute() {
    return util::Tr("own", "Este ejercicio es de valor absoluto y opuesto: escribe una operación con |…| o con op(…).");
}

std::string NeedsPower() {
    return util::Tr("own", "Este ejercicio es de potencias: escribe una operación con alguna potencia, como (−2)^3.");
}

}  // namespace learn::own
