// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/progress.h"

#include "learn/school/writing.h"
#include "util/translation.h"

namespace learn::progress {

std::string Score(int right, int done, int with_hints) {
    //: %1 answers right out of %2, %3 of them with hints
    return util::Fill(util::Tr("progress", "Aciertos: %1 de %2, con pistas: %3"),
                      {std::to_string(right), std::to_string(done), std::to_string(with_hints)});
}

std::string Step(std::size_t number, const std::string& step) {
    //: %1 is the step's number, %2 the step itself, "180 : 2 = 90"
    return util::Fill(util::Tr("progress", "Paso %1: %2"), {std::to_string(number), step});
}

std::string Summary(const Line& l) {
    if (l.done == 0) return util::Tr("progress", "ningún ejercicio hecho todavía");
    //: %1 exercises done, %2 right without help, %3 right with hints; %4 right in a row
    const std::string pattern = l.done == 1
                                    ? util::Tr("progress", "%1 hecho, %2 bien sin ayuda, %3 con pistas, racha de %4")
                                    : util::Tr("progress", "%1 hechos, %2 bien sin ayuda, %3 con pistas, racha de %4");
    return util::Fill(pattern, {std::to_string(l.done), std::to_string(l.right), std::to_string(l.with_hints),
                                std::to_string(l.streak)});
}

Document Report(const std::vector<Line>& lines, const std::vector<std::string>& needing_work) {
    Document d{Heading(util::Tr("progress", "Tu progreso"))};
    Table t;
    t.header = true;
    t.names = true;
    t.rows.push_back({util::Tr("progress", "Ejercicio"), util::Tr("progress", "Hechos"),
                      util::Tr("progress", "Bien sin ayuda"), util::Tr("progress", "Con pistas"),
                      util::Tr("progress", "Racha")});
    bool empty = true;
    for (const Line& l : lines) {
        t.rows.push_back({l.name, std::to_string(l.done), std::to_string(l.right), std::to_string(l.with_hints),
                          std::to_string(l.streak)});
        empty = empty && l.done == 0;
    }
    d.push_back(TableBlock(std::move(t)));
    if (needing_work.empty()) {
        d.push_back(Text(empty ? util::Tr("progress", "Todavía no has hecho ningún ejercicio.")
                               : util::Tr("progress", "Ningún tipo de ejercicio necesita repaso por ahora.")));
        return d;
    }
    //: %1 is the name of a kind of exercise, quoted in a list
    const std::string quoted = util::Tr("progress", "«%1»");
    std::vector<std::string> names;
    for (const std::string& name : needing_work) names.push_back(util::Fill(quoted, {name}));
    //: %1 lists the kinds of exercise to go over, "«m.c.d.» y «Pasar a base b»"
    d.push_back(Text(util::Fill(util::Tr("progress", "Para repasar: %1 (menos de 7 de cada 10 bien sin ayuda)."),
                                {JoinList(names)})));
    return d;
}

}  // namespace learn::progress
