// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practice/progress.h"

#include <charconv>

#include "learn/wording/progress.h"

namespace learn {

namespace {

// The first line says the format: 1 without the skipped ones, 2 with them, last on each line.
constexpr const char* kFirstLineOld = "enteros-progreso 1";
// Write always uses this format; the older line is kept only so that Read can tell how many counts
// to expect.
constexpr const char* kFirstLine = "enteros-progreso 2";
constexpr int kLargest = 1000000000;  // more exercises than anyone does: beyond it the file is damaged

// Splits at spaces only, and several in a row count as one. The words are views into the line, so
// they last no longer than the text given to Read.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t k = 0;
    while (k < line.size()) {
        while (k < line.size() && line[k] == ' ') ++k;
        const std::size_t start = k;
        while (k < line.size() && line[k] != ' ') ++k;
        if (k > start) words.push_back(line.substr(start, k - start));
    }
    return words;
}

// The whole word must be a number from 0 to kLargest, so "12x" and "-3" are refused. A leading
// zero is refused too, as Write never puts one: "0" reads but "07" does not.
std::optional<int> Count(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > kLargest ||
        (word.size() > 1 && word[0] == '0'))
        return std::nullopt;
    return value;
}

}  // namespace

// One slot per kind, all at zero. The slots are reached by the number of the Kind, while Read
// places them by position in Kinds(), so the table must stay in the order of the enum.
Progress::Progress() : kinds_(Kinds().size()) {}

// Keeps what Read later demands: right and with_hints together never pass done, and the streak
// never passes right. A solution shown breaks the streak just as a wrong answer does.
void Progress::Record(Kind kind, Outcome outcome) {
    KindProgress& p = kinds_.at(static_cast<std::size_t>(kind));
    // At the limit nothing changes at all, not even the streak, so the counts still agree and the
    // file can be read back.
    if (p.done >= kLargest) return;
    ++p.done;
    if (outcome == Outcome::Right) {
        ++p.right;
        ++p.streak;
    } else {
        if (outcome == Outcome::RightWithHints) ++p.with_hints;
        p.streak = 0;
    }
}

void Progress::Skip(Kind kind) {
    KindProgress& p = kinds_.at(static_cast<std::size_t>(kind));
    if (p.skipped < kLargest) ++p.skipped;
}

const KindProgress& Progress::Of(Kind kind) const { return kinds_.at(static_cast<std::size_t>(kind)); }

std::vector<Kind> Progress::NeedsWork() const {
    std::vector<Kind> out;
    for (const KindInfo& k : Kinds()) {
        const KindProgress& p = Of(k.kind);
        // Compares right/done with 7/10 without fractions: 2 right of 3 gives 20 < 21 and needs
        // work, while 7 of 10 gives 70 < 70, false, and does not. The products are made as long
        // long because ten times kLargest overflows an int.
        if (p.done >= 3 && static_cast<long long>(p.right) * 10 < static_cast<long long>(p.done) * 7)
            out.push_back(k.kind);
    }
    return out;
}

bool Progress::Empty() const {
    for (const KindProgress& p : kinds_)
        if (p.done > 0 || p.skipped > 0) return false;
    return true;
}

// The lines starting with # are for people and Read skips them. The counts must go in the same
// order as `counts` in Read.
std::string Progress::Write() const {
    std::string out =
        "# Progreso de «Practicar» de enteros: por cada tipo de ejercicio, los hechos, los bien\n"
        "# sin ayuda, los bien con pistas, la racha de aciertos seguidos y los saltados.\n";
    out += std::string(kFirstLine) + "\n";
    for (const KindInfo& k : Kinds()) {
        const KindProgress& p = Of(k.kind);
        out += std::string(k.key) + " " + std::to_string(p.done) + " " + std::to_string(p.right) + " " +
               std::to_string(p.with_hints) + " " + std::to_string(p.streak) + " " + std::to_string(p.skipped) + "\n";
    }
    return out;
}

// Any fault gives up the whole file rather than keeping part of it. Kinds without a line stay at
// zero.
std::optional<Progress> Progress::Read(std::string_view text) {
    Progress progress;
    std::vector<bool> seen(progress.kinds_.size(), false);
    bool started = false;
    std::size_t fields = 0;  // the counts on each line
    std::size_t k = 0;
    while (k < text.size()) {
        std::size_t end = text.find('\n', k);
        if (end == std::string_view::npos) return std::nullopt;  // every line ends: a cut file is damaged
        std::string_view line = text.substr(k, end - k);
        k = end + 1;
        // Line ends changed to CR LF by an editor are accepted.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (!started) {
            if (line == kFirstLine)
                fields = 5;
            else if (line == kFirstLineOld)
                fields = 4;
            else
                return std::nullopt;
            started = true;
            continue;
        }
        const std::vector<std::string_view> words = Words(line);
        // The key and exactly as many counts as the format has: six words in the second format,
        // five in the first.
        if (words.size() != fields + 1) return std::nullopt;
        KindProgress p;
        // The skipped count comes last, so a file of the first format stops one short and leaves
        // it at 0.
        int* counts[] = {&p.done, &p.right, &p.with_hints, &p.streak, &p.skipped};
        for (std::size_t f = 0; f < fields; ++f) {
            const std::optional<int> v = Count(words[f + 1]);
            if (!v) return std::nullopt;
            *counts[f] = *v;
        }
        // Counts that Record could not have produced mean damage. The sum cannot overflow, as two
        // counts of at most kLargest make 2000000000, still within a 32-bit int.
        if (p.right + p.with_hints > p.done || p.streak > p.right) return std::nullopt;
        const std::span<const KindInfo> kinds = Kinds();
        std::size_t at = kinds.size();
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (words[0] == kinds[i].key) at = i;
        if (at == kinds.size()) continue;  // a kind this version does not know: left as it is
        // A second line for the same kind is damage, as there is no telling which one holds.
        if (seen[at]) return std::nullopt;
        seen[at] = true;
        progress.kinds_[at] = p;
    }
    // Text that is empty or holds nothing but comments never reached a format line, so it is not a
    // progress file.
    if (!started) return std::nullopt;
    return progress;
}

progress::Line Progress::LineOf(Kind kind) const {
    const KindProgress& p = Of(kind);
    return {KindName(kind), p.done, p.right, p.with_hints, p.streak, p.skipped};
}

std::string Progress::Summary(Kind kind) const { return progress::Summary(LineOf(kind)); }

std::vector<progress::Line> Progress::Lines() const {
    std::vector<progress::Line> lines;
    for (const KindInfo& k : Kinds()) lines.push_back(LineOf(k.kind));
    return lines;
}

std::vector<std::string> Progress::NamesNeedingWork() const {
    std::vector<std::string> names;
    for (const Kind kind : NeedsWork()) names.push_back(KindName(kind));
    return names;
}

Document Progress::Report() const { return progress::Report(Lines(), NamesNeedingWork()); }

Document Progress::HandedIn(const progress::Pupil& pupil) const {
    return progress::HandedIn(pupil, Lines(), NamesNeedingWork());
}

}  // namespace learn
