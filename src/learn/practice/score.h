// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score of a practice session, kept the way a teacher keeps it. Each exercise counts once,
// and its first answer that can be read decides it: right without help is an "acierto", right
// after the "Pista" steps is an "acierto con pistas", anything else is a miss. An exercise whose
// solution was shown before it was decided is closed: it counts as done and scores nothing.
// Answering again (the same answer or another) only shows its verdict; nothing written, an
// answer that cannot be read and an unfinished one only get their message and count nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learn/exercises.h"

namespace learn {

// How an exercise counted.
enum class Outcome { Right, RightWithHints, Wrong, Shown };

struct Tally {
    int right = 0, with_hints = 0, wrong = 0, shown = 0;
    int Done() const { return right + with_hints + wrong + shown; }
    void Add(Outcome outcome);
    // "Aciertos: 3 de 5, con pistas: 1": right without help out of the exercises done, and
    // those right with hints.
    std::string Text() const;
    bool operator==(const Tally&) const = default;
};

// What an answer gets.
struct Reply {
    enum class Tone { Neutral, Right, Wrong };
    std::string message;
    Tone tone = Tone::Neutral;
    std::optional<Outcome> counted;  // set when this answer decided the exercise
    Verdict verdict{false, Hint::Empty, {}, 0};
};

// One exercise at a time, and the session's score.
class Session {
public:
    void Pose(const Exercise& exercise);
    bool HasExercise() const { return has_exercise_; }
    const Exercise& Current() const { return exercise_; }

    Reply Answer(std::string_view answer);
    // The next step of the working, numbered ("Paso 2: 180 : 2 = 90"); nothing when every step
    // has been given. A step asked for before the exercise is decided makes its acierto one
    // "con pistas".
    std::optional<std::string> NextStep();
    const std::vector<std::string>& StepsGiven() const { return given_; }
    // The solution is shown: an exercise not yet decided is closed and counts as shown.
    std::optional<Outcome> ShowSolution();

    bool Decided() const { return state_ != State::Open; }
    // The message of the last answer, empty until one is given.
    const std::string& LastMessage() const { return last_message_; }
    // The steps given and the last answer's message, worked out again: in the language chosen
    // since they were.
    void Retell();
    const Tally& Score() const { return tally_; }

private:
    enum class State { Open, Decided, Closed };
    enum class Note { None, WithHints, SolutionSeen, FirstAnswerCounts };
    Reply Judge(std::string_view answer);
    static std::string NoteText(Note note);

    Exercise exercise_;
    bool has_exercise_ = false;
    State state_ = State::Open;
    std::optional<Outcome> result_;
    std::optional<std::vector<std::string>> steps_;  // worked out when first asked for
    std::vector<std::string> given_;
    std::string last_answer_;
    std::string last_message_;
    Note last_note_ = Note::None;  // what was added to the verdict: why it scores as it does
    Tally tally_;
};

}  // namespace learn
