// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A notice sink for tests: records every notice, answers questions as scripted, and installs
// itself for the life of the object. A test that meets a notice it did not take fails.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "util/notices.h"

namespace testing_support {

struct Notice {
    std::string kind;  // "notice", "question", "information", "error"
    std::string caption;
    std::string text;
    bool operator==(const Notice&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Notice& n) {
    return os << n.kind << " [" << n.caption << "] " << n.text;
}

class RecordingSink final : public util::NoticeSink {
public:
    RecordingSink() : previous_(util::SetNoticeSink(this)) {}
    ~RecordingSink() override {
        util::SetNoticeSink(previous_);
        EXPECT_TRUE(notices_.empty()) << "notices nobody expected, the first: " << notices_.front();
    }

    void ShowNotice(const std::string& caption, const std::string& text) override {
        notices_.push_back({"notice", caption, text});
    }
    int AskYesNo(const std::string& caption, const std::string& text, std::uint16_t flags) override {
        notices_.push_back({"question", caption, text});
        last_flags = flags;
        if (answers.empty()) {
            ADD_FAILURE() << "a question nobody scripted an answer for: " << text;
            return util::kAnswerNo;
        }
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowInformation(const std::string& text) override { notices_.push_back({"information", "Information", text}); }
    void ReportError(const std::string& message) override { notices_.push_back({"error", "", message}); }

    // Takes every recorded notice.
    std::vector<Notice> Take() { return std::exchange(notices_, {}); }
    // Takes the one recorded notice; fails unless there is exactly one.
    Notice TakeOne() {
        std::vector<Notice> all = Take();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? Notice{} : all.front();
    }
    bool Empty() const { return notices_.empty(); }

    std::deque<int> answers;
    std::uint16_t last_flags = 0;

private:
    util::NoticeSink* previous_;
    std::vector<Notice> notices_;
};

}  // namespace testing_support
