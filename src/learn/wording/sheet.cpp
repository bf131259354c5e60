// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/sheet.h"

#include <algorithm>

#include "learn/school/writing.h"
#include "util/translation.h"

namespace learn::sheet {

namespace {

std::string Letter(std::size_t version) { return std::string(1, static_cast<char>('A' + version)); }

}  // namespace

std::string Header() {
    //: The line where a pupil writes name, class and date; the blanks are the room to write in
    return util::Tr("sheet", "Nombre: ______________________________   Curso: __________   Fecha: ____________");
}

std::string Title(std::size_t version, std::size_t versions) {
    if (versions <= 1) return util::Tr("sheet", "Hoja de ejercicios");
    //: %1 is the version's letter, A, B, C...
    return util::Fill(util::Tr("sheet", "Hoja de ejercicios — Versión %1"), {Letter(version)});
}

std::string KeyTitle(std::size_t version, std::size_t versions) {
    if (versions <= 1) return util::Tr("sheet", "Soluciones");
    //: %1 is the version's letter, A, B, C...
    return util::Fill(util::Tr("sheet", "Soluciones — Versión %1"), {Letter(version)});
}

std::string Description(int level, std::int64_t low, std::int64_t high, std::uint32_t seed) {
    const std::string what = level >= 1 && level <= 3
                                 ? util::Fill(util::Tr("sheet", "Nivel %1."), {std::to_string(level)})
                                 : util::Fill(util::Tr("sheet", "Números de %1 a %2."),
                                              {NumberText(std::min(low, high)), NumberText(std::max(low, high))});
    //: %1 is the number the sheet's exercises were drawn from
    return what + " " +
           util::Fill(util::Tr("sheet", "Semilla %1 (la misma semilla da las mismas hojas)."), {std::to_string(seed)});
}

std::string Item(std::size_t number, const std::string& question, int room, bool narrow) {
    std::string item = std::to_string(number) + ". " + question + "\n";
    item.append(static_cast<std::size_t>(std::max(room, 0)), '\n');
    if (narrow)
        //: The line a pupil writes the answer on, in half the page's width
        return item.append("    ").append(util::Tr("sheet", "Respuesta: ____________________")) + "\n";
    //: The line a pupil writes the answer on; the blank is the room to write in
    return item.append("    ").append(util::Tr("sheet", "Respuesta: ________________________________________")) + "\n";
}

std::string KeyItem(std::size_t number, const std::string& key_line) {
    return std::to_string(number) + ". " + key_line;
}

std::string ShortSheet(std::size_t made, std::size_t asked, bool versions) {
    const std::string asked_text = std::to_string(asked);
    if (made == 1) {
        //: %1 is how many exercises were asked for
        return util::Fill(versions ? util::Tr("sheet",
                                              "Con estos tipos de ejercicio y estos números solo sale 1 ejercicio "
                                              "distinto en alguna versión, no %1.")
                                   : util::Tr("sheet",
                                              "Con estos tipos de ejercicio y estos números solo sale 1 ejercicio "
                                              "distinto, no %1."),
                          {asked_text});
    }
    //: %1 is how many different exercises came out, %2 how many were asked for
    const std::string pattern = versions ? util::Tr("sheet",
                                                    "Con estos tipos de ejercicio y estos números solo salen %1 "
                                                    "ejercicios distintos en alguna versión, no %2.")
                                         : util::Tr("sheet",
                                                    "Con estos tipos de ejercicio y estos números solo salen %1 "
                                                    "ejercicios distintos, no %2.");
    return util::Fill(pattern, {std::to_string(made), asked_text});
}

}  // namespace learn::sheet
