// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/progress.h"

#include "learn/school/writing.h"

namespace learn::progress {

std::string Score(int right, int done, int with_hints) {
    return "Aciertos: " + std::to_string(right) + " de " + std::to_string(done) +
           ", con pistas: " + std::to_string(with_hints);
}

std::string Step(std::size_t number, const std::string& step) { return "Paso " + std::to_string(number) + ": " + step; }

std::string Summary(const Line& l) {
    if (l.done == 0) return "ningún ejercicio hecho todavía";
    return std::to_string(l.done) + (l.done == 1 ? " hecho" : " hechos") + ", " + std::to_string(l.right) +
           " bien sin ayuda, " + std::to_string(l.with_hints) + " con pistas, racha de " + std::to_string(l.streak);
}

Document Report(const std::vector<Line>& lines, const std::vector<std::string>& needing_work) {
    Document d{Heading("Tu progreso")};
    Table t;
    t.header = true;
    t.names = true;
    t.rows.push_back({"Ejercicio", "Hechos", "Bien sin ayuda", "Con pistas", "Racha"});
    bool empty = true;
    for (const Line& l : lines) {
        t.rows.push_back({l.name, std::to_string(l.done), std::to_string(l.right), std::to_string(l.with_hints),
                          std::to_string(l.streak)});
        empty = empty && l.done == 0;
    }
    d.push_back(TableBlock(std::move(t)));
    if (needing_work.empty()) {
        d.push_back(Text(empty ? "Todavía no has hecho ningún ejercicio."
                               : "Ningún tipo de ejercicio necesita repaso por ahora."));
        return d;
    }
    std::vector<std::string> names;
    for (const std::string& name : needing_work) names.push_back("«" + name + "»");
    d.push_back(Text("Para repasar: " + JoinList(names) + " (menos de 7 de cada 10 bien sin ayuda)."));
    return d;
}

}  // namespace learn::progress
