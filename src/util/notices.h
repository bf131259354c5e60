// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the program speaks to the user: notices, the yes/no question, the information box and
// the error box. Everything goes to one installed sink: the program installs message boxes,
// a test installs a recorder.
#pragma once

#include <cstdint>
#include <string>

namespace util {

inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr std::uint16_t kIconQuestion = 0x20;
inline constexpr std::uint16_t kIconExclamation = 0x30;

class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    // A box with the caption, the text and an OK button, no icon.
    virtual void ShowNotice(const std::string& caption, const std::string& text) = 0;
    // A box with Yes and No; the icon chosen by the flags. Answers 6 (Yes) or 7 (No).
    virtual int AskYesNo(const std::string& caption, const std::string& text, std::uint16_t flags) = 0;
    // The information box, captioned "Information".
    virtual void ShowInformation(const std::string& text) = 0;
    // The error box for errors no handler caught: the message followed by a full stop.
    virtual void ReportError(const std::string& message) = 0;
};

// Installs a sink (nullptr restores the default, which writes to standard error and answers 0
// to questions) and returns the previous one.
NoticeSink* SetNoticeSink(NoticeSink* sink);

void ShowNotice(const std::string& caption, const std::string& text);
int AskYesNo(const std::string& caption, const std::string& text, std::uint16_t flags);
void ShowInformation(const std::string& text);
void ReportError(const std::string& message);

}  // namespace util
