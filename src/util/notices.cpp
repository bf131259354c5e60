// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/notices.h"

#include <cstdio>

namespace util {

namespace {

// Forwards every message and question for the user to the sink that g_sink points to. Until
// another is installed, and again after a null is passed, that is this one, which prints to
// standard error and waits for no reply.
class StderrSink final : public NoticeSink {
public:
    void ShowNotice(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    int AskYesNo(const std::string& caption, const std::string& text, std::uint16_t) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        // Neither kAnswerYes nor kAnswerNo, so a comparison with either fails.
        return 0;
    }
    void ShowInformation(const std::string& text) override { std::fprintf(stderr, "Information: %s\n", text.c_str()); }
    void ReportError(const std::string& message) override { std::fprintf(stderr, "%s.\n", message.c_str()); }
};

StderrSink g_default;
// Never null, so the functions below call through it without a test.
NoticeSink* g_sink = &g_default;

}  // namespace

// The sink is not owned: it must outlive its installation. The returned pointer may be the default
// sink and can be passed back to restore it.
NoticeSink* SetNoticeSink(NoticeSink* sink) {
    NoticeSink* previous = g_sink;
    g_sink = sink != nullptr ? sink : &g_default;
    return previous;
}

void ShowNotice(const std::string& caption, const std::string& text) { g_sink->ShowNotice(caption, text); }

int AskYesNo(const std::string& caption, const std::string& text, std::uint16_t flags) {
    return g_sink->AskYesNo(caption, text, flags);
}

void ShowInformation(const std::string& text) { g_sink->ShowInformation(text); }

void ReportError(const std::string& message) { g_sink->ReportError(message); }

}  // namespace util
