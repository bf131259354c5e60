// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practice/score.h"

#include "learn/wording/hints.h"
#include "learn/wording/progress.h"

namespace learn {

// Each outcome raises exactly one counter, which is what lets Done() be their plain sum.
void Tally::Add(Outcome outcome) {
    switch (outcome) {
    case Outcome::Right: ++right; break;
    case Outcome::RightWithHints: ++with_hints; break;
    case Outcome::Wrong: ++wrong; break;
    case Outcome::Shown: ++shown; break;
    }
}

std::string Tally::Text() const { return progress::Score(right, Done(), with_hints); }

// Clears all that belonged to the exercise before, above all the steps given, which would make the
// next right answer count as one with hints. The tally is left alone, as it belongs to the
// session.
void Session::Pose(const Exercise& exercise) {
    exercise_ = exercise;
    has_exercise_ = true;
    state_ = State::Open;
    result_.reset();
    steps_.reset();
    given_.clear();
    last_answer_.clear();
    last_message_.clear();
    last_note_ = Note::None;
}

// Keeps the answer and its message even when it decided nothing, so that Retell can work the
// message out again.
Reply Session::Answer(std::string_view answer) {
    Reply reply = Judge(answer);
    if (has_exercise_) {
        last_answer_ = answer;
        last_message_ = reply.message;
    }
    return reply;
}

Reply Session::Judge(std::string_view answer) {
    Reply reply;
    last_note_ = Note::None;
    if (!has_exercise_) return reply;
    reply.verdict = exercise_.Check(answer);
    reply.message = reply.verdict.message;
    // The exercise stays open after such an answer, so the next one can still decide it.
    if (!Decides(reply.verdict)) return reply;  // counts nothing
    reply.tone = reply.verdict.correct ? Reply::Tone::Right : Reply::Tone::Wrong;
    if (state_ == State::Open) {
        // A wrong answer is a miss with or without steps; these only matter to a right one.
        const Outcome outcome = !reply.verdict.correct ? Outcome::Wrong
                                : given_.empty()       ? Outcome::Right
                                                       : Outcome::RightWithHints;
        state_ = State::Decided;
        result_ = outcome;
        tally_.Add(outcome);
        reply.counted = outcome;
        if (outcome == Outcome::RightWithHints) last_note_ = Note::WithHints;
        reply.message += NoteText(last_note_);
        return reply;
    }
    // Decided or closed: the verdict only, and why a right answer adds nothing now.
    if (reply.verdict.correct) {
        // A right answer after an earlier right one gets no note, with hints or without.
        if (state_ == State::Closed)
            last_note_ = Note::SolutionSeen;
        else if (result_ == Outcome::Wrong)
            last_note_ = Note::FirstAnswerCounts;
    }
    reply.message += NoteText(last_note_);
    return reply;
}

std::string Session::NoteText(Note note) {
    switch (note) {
    case Note::None: break;
    case Note::WithHints: return hints::CountsWithHints();
    case Note::SolutionSeen: return hints::SolutionSeen();
    case Note::FirstAnswerCounts: return hints::FirstAnswerCounts();
    }
    return {};
}

// Neither the state nor the tally is touched. The note is taken from last_note_ and not judged
// again, since the answer that decided the exercise would now be treated as a later one.
void Session::Retell() {
    if (!has_exercise_) return;
    if (steps_) {
        steps_ = exercise_.Steps();
        for (std::size_t k = 0; k < given_.size() && k < steps_->size(); ++k)
            given_[k] = progress::Step(k + 1, (*steps_)[k]);
    }
    if (!last_message_.empty()) last_message_ = exercise_.Check(last_answer_).message + NoteText(last_note_);
}

// The steps are worked out once and kept. The number already given is also the index of the next,
// while the label counts from 1.
std::optional<std::string> Session::NextStep() {
    if (!has_exercise_) return std::nullopt;
    if (!steps_) steps_ = exercise_.Steps();
    if (given_.size() >= steps_->size()) return std::nullopt;
    given_.push_back(progress::Step(given_.size() + 1, (*steps_)[given_.size()]));
    return given_.back();
}

// Only an open exercise is closed; after a decision this changes nothing and returns nothing.
std::optional<Outcome> Session::ShowSolution() {
    if (!has_exercise_ || state_ != State::Open) return std::nullopt;
    state_ = State::Closed;
    result_ = Outcome::Shown;
    tally_.Add(Outcome::Shown);
    return Outcome::Shown;
}

}  // namespace learn
