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

namespace {

// "Para repasar: «m.c.d.» y «Pasar a base b» (menos de 7 de cada 10 bien sin ayuda)."
std::string ToGoOver(const std::vector<std::string>& needing_work) {
    //: %1 is the name of a kind of exercise, quoted in a list
    const std::string quoted = util::Tr("progress", "«%1»");
    std::vector<std::string> names;
    for (const std::string& name : needing_work) names.push_back(util::Fill(quoted, {name}));
    //: %1 lists the kinds of exercise to go over, "«m.c.d.» y «Pasar a base b»"
    return util::Fill(util::Tr("progress", "Para repasar: %1 (menos de 7 de cada 10 bien sin ayuda)."),
                      {JoinList(names)});
}

}  // namespace

Document Report(const std::vector<Line>& lines, const std::vector<std::string>& needing_work) {
    Document d{Heading(util::Tr("progress", "Tu progreso"))};
    Table t;
    t.header = true;
    t.names = true;
    t.rows.push_back({util::Tr("progress", "Ejercicio"), util::Tr("progress", "Hechos"),
                      util::Tr("progress", "Bien sin ayuda"), util::Tr("progress", "Con pistas"),
                      util::Tr("progress", "Saltados"), util::Tr("progress", "Racha")});
    bool empty = true;
    for (const Line& l : lines) {
        t.rows.push_back({l.name, std::to_string(l.done), std::to_string(l.right), std::to_string(l.with_hints),
                          std::to_string(l.skipped), std::to_string(l.streak)});
        empty = empty && l.done == 0;
    }
    d.push_back(TableBlock(std::move(t)));
    if (needing_work.empty()) {
        d.push_back(Text(empty ? util::Tr("progress", "Todavía no has hecho ningún ejercicio.")
                               : util::Tr("progress", "Ningún tipo de ejercicio necesita repaso por ahora.")));
        return d;
    }
    d.push_back(Text(ToGoOver(needing_work)));
    return d;
}

std::string Date(int year, int month, int day) {
    // A whole pattern for each month: Catalan writes "d'abril" but "de maig".
    std::string pattern;
    switch (month) {
    //: %1 is the day of the month, %2 the year; a pattern for each month
    case 1: pattern = util::Tr("progress", "%1 de enero de %2"); break;
    case 2: pattern = util::Tr("progress", "%1 de febrero de %2"); break;
    case 3: pattern = util::Tr("progress", "%1 de marzo de %2"); break;
    case 4: pattern = util::Tr("progress", "%1 de abril de %2"); break;
    case 5: pattern = util::Tr("progress", "%1 de mayo de %2"); break;
    case 6: pattern = util::Tr("progress", "%1 de junio de %2"); break;
    case 7: pattern = util::Tr("progress", "%1 de julio de %2"); break;
    case 8: pattern = util::Tr("progress", "%1 de agosto de %2"); break;
    case 9: pattern = util::Tr("progress", "%1 de septiembre de %2"); break;
    case 10: pattern = util::Tr("progress", "%1 de octubre de %2"); break;
    case 11: pattern = util::Tr("progress", "%1 de noviembre de %2"); break;
    default: pattern = util::Tr("progress", "%1 de diciembre de %2"); break;
    }
    return util::Fill(pattern, {std::to_string(day), std::to_string(year)});
}

Document HandedIn(const Pupil& pupil, const std::vector<Line>& lines, const std::vector<std::string>& needing_work) {
    Document d{Heading(util::Tr("progress", "Progreso en «Practicar»"))};
    //: the pupil's name
    d.push_back(Text(util::Fill(util::Tr("progress", "Nombre: %1"), {pupil.name})));
    //: the pupil's class, "1º ESO B"
    if (!pupil.course.empty()) d.push_back(Text(util::Fill(util::Tr("progress", "Curso: %1"), {pupil.course})));
    //: %1 is the day the report is made, "17 de diciembre de 2026"
    d.push_back(Text(util::Fill(util::Tr("progress", "Fecha: %1"), {Date(pupil.year, pupil.month, pupil.day)})));
    Table t;
    t.header = true;
    t.names = true;
    // Headings of one short word, told in full below: the longest kind's name and the five columns
    // fit across the page in every language.
    t.rows.push_back({util::Tr("progress", "Ejercicio"), util::Tr("progress", "Hechos"), util::Tr("progress", "Bien"),
                      util::Tr("progress", "Pistas"), util::Tr("progress", "Saltados")});
    bool empty = true;
    for (const Line& l : lines) {
        t.rows.push_back({l.name, std::to_string(l.done), std::to_string(l.right), std::to_string(l.with_hints),
                          std::to_string(l.skipped)});
        empty = empty && l.done == 0 && l.skipped == 0;
    }
    d.push_back(TableBlock(std::move(t)));
    d.push_back(Text(util::Tr("progress",
                              "Hechos: ejercicios contestados o cuya solución se vio. Bien: bien sin ayuda. Pistas: "
                              "bien con pistas. Saltados: dejados sin contestar para pedir otro.")));
    if (!needing_work.empty())
        d.push_back(Text(ToGoOver(needing_work)));
    else
        d.push_back(Text(empty ? util::Tr("progress", "Todavía no hay ningún ejercicio hecho.")
                               : util::Tr("progress", "Ningún tipo de ejercicio necesita repaso por ahora.")));
    return d;
}

}  // namespace learn::progress
