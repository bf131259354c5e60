// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the platform layer: message boxes for the notices, file dialogs, opening
// documents and starting programs, the font stand-ins, and the guard that keeps exceptions
// out of Qt's event loop.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "util/notices.h"

class QWidget;

namespace util {

// Message boxes owned by the active window.
class QtNoticeSink final : public NoticeSink {
public:
    void ShowNotice(const std::string& caption, const std::string& text) override;
    int AskYesNo(const std::string& caption, const std::string& text, std::uint16_t flags) override;
    void ShowInformation(const std::string& text) override;
    void ReportError(const std::string& message) override;
};

// What a file dialog needs; filters are Qt filters ("Texts (*.txt);;All (*)").
struct FileDialogRequest {
    QWidget* parent = nullptr;
    QString filter;
    QString default_suffix;  // added to a name typed without one
};

// The file dialogs, replaceable by tests. An empty answer means cancelled.
struct FileDialogs {
    std::function<std::optional<std::string>(const FileDialogRequest&)> save;
    std::function<std::optional<std::string>(const FileDialogRequest&)> open;
};
FileDialogs& Dialogs();

// Starts a program directly (no shell, no arguments) or hands any other file to the
// desktop's default application. A bare name is looked up in the current directory, and a
// program also along PATH. Failures are silent.
void LaunchDocument(const std::string& file);

// Maps the window's Windows font families to metric-compatible free fonts.
void InstallFontSubstitutions();

// Installs the message boxes, the Qt file dialogs and LaunchDocument.
void InstallQtPlatform();

// Runs a handler; an exception that escapes it is shown in the error box and the program
// goes on.
template <class F>
void RunGuarded(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        ReportError(e.what());
    }
}

// A slot that runs obj->method(args...) under the guard.
template <class T, class... Args>
auto Guarded(T* obj, void (T::*method)(Args...)) {
    return [obj, method](Args... args) { RunGuarded([&] { (obj->*method)(args...); }); };
}

}  // namespace util
