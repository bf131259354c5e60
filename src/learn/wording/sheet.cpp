// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/sheet.h"

#include <algorithm>

#include "learn/school/writing.h"

namespace learn::sheet {

namespace {

std::string Letter(std::size_t version) { return std::string(1, static_cast<char>('A' + version)); }

}  // namespace

std::string Title(std::size_t version, std::size_t versions) {
    return versions > 1 ? "Hoja de ejercicios \u2014 Versión " + Letter(version) : std::string("Hoja de ejercicios");
}

std::string KeyTitle(std::size_t version, std::size_t versions) {
    return versions > 1 ? std::string(kKeyHeading) + " \u2014 Versión " + Letter(version) : std::string(kKeyHeading);
}

std::string Description(int level, std::int64_t low, std::int64_t high, std::uint32_t seed) {
    const std::string what = level >= 1 && level <= 3 ? "Nivel " + std::to_string(level) + "."
                                                      : "Números de " + NumberText(std::min(low, high)) + " a " +
                                                            NumberText(std::max(low, high)) + ".";
    return what + " Semilla " + std::to_string(seed) + " (la misma semilla da las mismas hojas).";
}

std::string Item(std::size_t number, const std::string& question, int room) {
    std::string item = std::to_string(number) + ". " + question + "\n";
    item.append(static_cast<std::size_t>(std::max(room, 0)), '\n');
    return item + "    Respuesta: ________________________________________\n";
}

std::string KeyItem(std::size_t number, const std::string& key_line) {
    return std::to_string(number) + ". " + key_line;
}

std::string ShortSheet(std::size_t made, std::size_t asked, bool versions) {
    return "Con estos tipos de ejercicio y estos números solo " +
           (made == 1 ? std::string("sale 1 ejercicio distinto")
                      : "salen " + std::to_string(made) + " ejercicios distintos") +
           (versions ? " en alguna versión" : "") + ", no " + std::to_string(asked) + ".";
}

}  // namespace learn::sheet
