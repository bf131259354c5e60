// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise sheets for a whole class: versions with exercises of their own, and their keys.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "learn/exercises.h"
#include "learn/practice/kinds.h"
#include "util/utf8.h"

namespace learn {

namespace {

constexpr int kMaxVersions = 6;

int VersionCount(const SheetRequest& r) { return std::clamp(r.versions, 1, kMaxVersions); }
// How many are drawn besides the exercises of one's own.
int ExerciseCount(const SheetRequest& r) { return std::clamp(r.count, r.own.empty() ? 1 : 0, 100); }

// Each version draws from a seed of its own; version A from the sheet's seed.
std::uint64_t VersionSeed(std::uint32_t seed, std::size_t version) {
    return version == 0 ? seed : seed ^ (static_cast<std::uint64_t>(version) << 32);
}

}  // namespace

std::size_t WorkingLines(const Exercise& exercise) {
    std::size_t lines = 0;
    for (const Block& b : exercise.Solution()) {
        switch (b.kind) {
        case Block::Kind::Ladder: lines += b.ladder.rows.size(); break;
        case Block::Kind::Table:
            lines += b.table.rows.size() + (b.table.header ? 1 : 0);
            break;  // its rule under the header
        case Block::Kind::Steps:
            if (b.steps.title.empty()) lines += b.steps.rows.size();  // a second way is not asked for
            break;
        case Block::Kind::Formula: ++lines; break;
        default: break;  // what the working says in words, a factor tree, a number line
        }
    }
    return lines;
}

namespace {

// The room a question leaves for the working, in lines: what its worked solution takes, and a
// line more; never less than three.
int RoomFor(const Exercise& exercise) { return static_cast<int>(std::max<std::size_t>(WorkingLines(exercise) + 1, 3)); }

// A demoted copy of a solution, to stand under an item of the key.
void AppendWorked(Document& d, const Document& solution) {
    for (Block b : solution) {
        if (b.kind == Block::Kind::Heading) b.kind = Block::Kind::Subheading;
        d.push_back(std::move(b));
    }
}

std::string Description(const SheetRequest& r) {
    return sheet::Description(r.level, r.range.low, r.range.high, r.seed);
}

// A question short enough, with its room, to stand in half the page's width.
constexpr std::size_t kShortQuestion = 40;
constexpr int kShortRoom = 5;
bool Short(const Exercise& e) { return util::CharCount(e.Question()) <= kShortQuestion && RoomFor(e) <= kShortRoom; }

// A version's questions, each with its room for the answer and never split across two pages; two
// short questions in a row stand side by side on paper.
void AppendQuestions(Document& d, const SheetRequest& request, const std::vector<Exercise>& exercises,
                     std::size_t version, std::size_t versions) {
    d.push_back(Heading(sheet::Title(version, versions)));
    d.back().new_page = version > 0;
    d.push_back(Text(sheet::Header()));
    d.push_back(Text(Description(request)));
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const bool pair = i + 1 < exercises.size() && Short(exercises[i]) && Short(exercises[i + 1]);
        const int room = pair ? std::max(RoomFor(exercises[i]), RoomFor(exercises[i + 1])) : RoomFor(exercises[i]);
        for (std::size_t k = i; k <= (pair ? i + 1 : i); ++k) {
            d.push_back(Text(sheet::Item(k + 1, exercises[k].Question(), room, pair)));
            d.back().keep_together = true;
            d.back().room = room;
            d.back().squared = request.squared;
            d.back().beside = k > i;
        }
        if (pair) ++i;
    }
}

// A version's key, each answer with its working when the key shows it.
void AppendKey(Document& d, const SheetRequest& request, const std::vector<Exercise>& exercises, std::size_t version,
               std::size_t versions) {
    d.push_back(Heading(sheet::KeyTitle(version, versions)));
    d.back().new_page = true;
    d.push_back(Text(Description(request)));
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const std::string line = sheet::KeyItem(i + 1, exercises[i].KeyLine());
        if (!request.worked_key) {
            d.push_back(Text(line));
            continue;
        }
        d.push_back(Heading(line));
        AppendWorked(d, exercises[i].Solution());
    }
}

}  // namespace

std::vector<std::vector<Exercise>> MakeSheets(const SheetRequest& request) {
    if (request.kinds.empty() && request.own.empty()) throw std::invalid_argument("MakeSheet: no kind of exercise");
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
        for (const Exercise& e : request.own) {
            variety.Took(e);
            sheet.push_back(e);
        }
        const std::size_t wanted = sheet.size() + count;
        std::vector<bool> spent(kinds.size(), false);  // a kind that gave no new exercise
        for (std::size_t slot = 0; sheet.size() < wanted && !kinds.empty(); ++slot) {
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
    least -= std::min(least, request.own.size());  // the exercises of one's own are always there
    const auto asked = static_cast<std::size_t>(ExerciseCount(request));
    if (least < asked) notice += sheet::ShortSheet(least, asked, versions.size() > 1);
    while (!notice.empty() && notice.back() == '\n') notice.pop_back();
    return notice;
}

Document SheetDocument(const SheetRequest& request, const std::vector<Exercise>& exercises) {
    return SheetDocument(request, std::vector<std::vector<Exercise>>{exercises});
}

Document SheetDocument(const SheetRequest& request, const std::vector<std::vector<Exercise>>& versions) {
    Document d;
    for (std::size_t v = 0; v < versions.size(); ++v) AppendQuestions(d, request, versions[v], v, versions.size());
    for (std::size_t v = 0; v < versions.size(); ++v) AppendKey(d, request, versions[v], v, versions.size());
    return d;
}

}  // namespace learn
