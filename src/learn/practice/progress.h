// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's progress in "Practicar", kept between runs: for each kind of exercise, how many were
// done, how many right without help and with hints, how many were skipped, and the current run
// of right answers; and the kinds that need more work. Written as a small UTF-8 text, one line
// per kind, and read back strictly: a text that is not exactly such a file is damaged. Files of
// the first format, without the skipped ones, still read (none skipped).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learn/document.h"
#include "learn/exercises.h"
#include "learn/practice/score.h"
#include "learn/wording/progress.h"

namespace learn {

struct KindProgress {
    int done = 0;        // exercises decided or whose solution was shown
    int right = 0;       // right without help
    int with_hints = 0;  // right after steps
    int streak = 0;      // right without help in a row, up to now
    int skipped = 0;     // left undecided for another exercise: not among those done
    bool operator==(const KindProgress&) const = default;
};

class Progress {
public:
    Progress();

    void Record(Kind kind, Outcome outcome);
    // An exercise of the kind left before it was decided, for a new one. The run of right
    // answers stays as it was: nothing was answered.
    void Skip(Kind kind);
    const KindProgress& Of(Kind kind) const;
    // Kinds with at least 3 exercises done and fewer than 7 in 10 right without help.
    std::vector<Kind> NeedsWork() const;
    bool Empty() const;

    // The file's text, and the progress read back from it (nothing when it is damaged).
    std::string Write() const;
    static std::optional<Progress> Read(std::string_view text);

    // "12 hechos, 8 bien sin ayuda, 2 con pistas, racha de 3".
    std::string Summary(Kind kind) const;
    // Every kind as a table, then what needs work.
    Document Report() const;
    // The progress handed in to the teacher: who, when, every kind's counts, what needs work.
    Document HandedIn(const progress::Pupil& pupil) const;

    bool operator==(const Progress&) const = default;

private:
    progress::Line LineOf(Kind kind) const;
    std::vector<progress::Line> Lines() const;
    std::vector<std::string> NamesNeedingWork() const;

    std::vector<KindProgress> kinds_;  // in the order of Kind
};

}  // namespace learn
