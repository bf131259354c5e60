// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise sheets for a whole class: versions with exercises of their own, and their keys.
#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "learn/exercises.h"
#include "learn/school/writing.h"

namespace learn {

namespace {

constexpr int kMaxVersions = 6;

std::string Letter(std::size_t version) { return std::string(1, static_cast<char>('A' + version)); }

int VersionCount(const SheetRequest& r) { return std::clamp(r.versions, 1, kMaxVersions); }
int ExerciseCount(const SheetRequest& r) { return std::clamp(r.count, 1, 100); }

// Each version draws from a seed of its own; version A from the sheet's seed.
std::uint64_t VersionSeed(std::uint32_t seed, std::size_t version) {
    return version == 0 ? seed : seed ^ (static_cast<std::uint64_t>(version) << 32);
}

// How much room a question leaves for the working, in lines.
int RoomFor(Kind kind) {
    switch (kind) {
    case Kind::Problem: return 5;
    case Kind::Factorise:
    case Kind::Gcd:
    case Kind::Lcm: return 4;
    default: return 3;
    }
}

// A number stays on the line of the word before it, so that no line of a question starts with a
// number that would look like an exercise's own ("... otro cada\n10. Ahora ...").
std::string Glued(const std::string& question) {
    std::string out;
    for (std::size_t i = 0; i < question.size(); ++i) {
        const bool after_word = i > 0 && (std::isalpha(static_cast<unsigned char>(question[i - 1])) != 0 ||
                                          static_cast<unsigned char>(question[i - 1]) >= 0x80);
        const bool before_number =
            i + 1 < question.size() && std::isdigit(static_cast<unsigned char>(question[i + 1])) != 0;
        out += question[i] == ' ' && after_word && before_number ? std::string("\u00A0") : std::string(1, question[i]);
    }
    return out;
}

// A demoted copy of a solution, to stand under an item of the key.
void AppendWorked(Document& d, const Document& solution) {
    for (Block b : solution) {
        if (b.kind == Block::Kind::Heading) b.kind = Block::Kind::Subheading;
        d.push_back(std::move(b));
    }
}

std::string SheetTitle(std::size_t version, std::size_t versions) {
    return versions > 1 ? "Hoja de ejercicios \u2014 Versión " + Letter(version) : std::string("Hoja de ejercicios");
}

std::string KeyTitle(std::size_t version, std::size_t versions) {
    return versions > 1 ? std::string(kKeyHeading) + " \u2014 Versión " + Letter(version) : std::string(kKeyHeading);
}

// What the sheet's exercises are made of: the level, or the range.
std::string Description(const SheetRequest& r) {
    std::string d = r.level >= 1 && r.level <= 3 ? "Nivel " + std::to_string(r.level) + "."
                                                 : "Números de " + NumberText(std::min(r.range.low, r.range.high)) +
                                                       " a " + NumberText(std::max(r.range.low, r.range.high)) + ".";
    return d + " Semilla " + std::to_string(r.seed) + " (la misma semilla da las mismas hojas).";
}

}  // namespace

std::vector<std::vector<Exercise>> MakeSheets(const SheetRequest& request) {
    if (request.kinds.empty()) throw std::invalid_argument("MakeSheet: no kind of exercise");
    const Plan plan = request.ToPlan();
    const auto count = static_cast<std::size_t>(ExerciseCount(request));
    // A kind the plan cannot give is left out at once.
    std::vector<Kind> kinds;
    for (Kind k : request.kinds)
        if (Unfit(k, plan).empty()) kinds.push_back(k);
    std::set<std::string> anywhere;  // every version's exercises: each version avoids the others' while it can
    std::vector<std::vector<Exercise>> versions;
    for (std::size_t v = 0; v < static_cast<std::size_t>(VersionCount(request)); ++v) {
        Draws draws(VersionSeed(request.seed, v));
        Variety variety(true);
        std::vector<Exercise> sheet;
        std::vector<bool> spent(kinds.size(), false);  // a kind that gave no new exercise
        for (std::size_t slot = 0; sheet.size() < count && !kinds.empty(); ++slot) {
            const std::size_t k = slot % kinds.size();
            if (std::all_of(spent.begin(), spent.end(), [](bool s) { return s; })) break;
            if (spent[k]) continue;
            bool found = false;
            for (int attempt = 0; attempt < 60 && !found; ++attempt) {
                const Exercise e = Draw(kinds[k], plan, draws);
                if (!variety.Welcome(e) || (attempt < 40 && anywhere.count(e.Identity()) > 0)) continue;
                variety.Took(e);
                anywhere.insert(e.Identity());
                sheet.push_back(e);
                found = true;
            }
            if (!found) spent[k] = true;
        }
        versions.push_back(std::move(sheet));
    }
    return versions;
}

std::vector<Exercise> MakeSheet(const SheetRequest& request) {
    SheetRequest one = request;
    one.versions = 1;
    return MakeSheets(one).front();
}

std::string ShortSheetNotice(const SheetRequest& request, const std::vector<std::vector<Exercise>>& versions) {
    const Plan plan = request.ToPlan();
    std::string notice;
    for (Kind k : request.kinds) {
        const std::string why = Unfit(k, plan);
        if (!why.empty()) notice += "«" + KindName(k) + "»: " + why + "\n";
    }
    std::size_t least = versions.empty() ? 0 : versions.front().size();
    for (const auto& v : versions) least = std::min(least, v.size());
    const auto asked = static_cast<std::size_t>(ExerciseCount(request));
    if (least < asked)
        notice += "Con estos tipos de ejercicio y estos números solo salen " + std::to_string(least) +
                  (least == 1 ? " ejercicio distinto" : " ejercicios distintos") +
                  (versions.size() > 1 ? " en alguna versión" : "") + ", no " + std::to_string(asked) + ".";
    while (!notice.empty() && notice.back() == '\n') notice.pop_back();
    return notice;
}

Document SheetDocument(const SheetRequest& request, const std::vector<Exercise>& exercises) {
    return SheetDocument(request, std::vector<std::vector<Exercise>>{exercises});
}

Document SheetDocument(const SheetRequest& request, const std::vector<std::vector<Exercise>>& versions) {
    Document d;
    const std::size_t total = versions.size();
    for (std::size_t v = 0; v < total; ++v) {
        d.push_back(Heading(SheetTitle(v, total)));
        d.back().new_page = v > 0;
        d.push_back(Text("Nombre: ______________________________   Curso: __________   Fecha: ____________"));
        d.push_back(Text(Description(request)));
        for (std::size_t i = 0; i < versions[v].size(); ++i) {
            const Exercise& e = versions[v][i];
            // The question and its room for the answer, never split across two pages.
            std::string item = std::to_string(i + 1) + ". " + Glued(e.Question()) + "\n";
            for (int line = 0; line < RoomFor(e.kind); ++line) item += "\n";
            item += "    Respuesta: ________________________________________\n";
            d.push_back(Text(item));
            d.back().keep_together = true;
        }
    }
    for (std::size_t v = 0; v < total; ++v) {
        d.push_back(Heading(KeyTitle(v, total)));
        d.back().new_page = true;
        d.push_back(Text(Description(request)));
        for (std::size_t i = 0; i < versions[v].size(); ++i) {
            const Exercise& e = versions[v][i];
            const std::string line = std::to_string(i + 1) + ". " + e.KeyLine();
            if (!request.worked_key) {
                d.push_back(Text(line));
                continue;
            }
            d.push_back(Heading(line));
            AppendWorked(d, e.Solution());
        }
    }
    return d;
}

}  // namespace learn
