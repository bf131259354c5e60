// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the platform layer: message boxes for the notices, file dialogs, opening
// documents and starting programs, and the font stand-ins.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "util/documents.h"
#include "util/notices.h"

class QFileInfo;
class QWidget;

namespace guikit {

// Message boxes owned by the active window.
class QtNoticeSink final : public util::NoticeSink {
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
    QStringList suffixes;    // when given, the suffix that goes with each filter, in order
    // What the file is for ("informe", "procedimiento"...): each purpose remembers the folder and
    // the name chosen last for it, for the program's run.
    std::string purpose;
    QString suggested_name;  // the name offered; empty: the one chosen last for the purpose
    QString folder;          // where the dialog starts: set by AskSaveFileName / AskOpenFileName
};

// The file dialogs, replaceable by tests. An empty answer means cancelled.
struct FileDialogs {
    std::function<std::optional<std::string>(const FileDialogRequest&)> save;
    std::function<std::optional<std::string>(const FileDialogRequest&)> open;
    struct Chosen {
        QString folder, name;
    };
    std::map<std::string, Chosen> chosen;  // by purpose, the folder and the name chosen last
};
FileDialogs& Dialogs();

// Runs the save or open dialog that is installed (cancelled when none is), starting in the
// folder last used for the request's purpose (the current folder the first time), with the
// suggested name or the one chosen last.
std::optional<std::string> AskSaveFileName(const FileDialogRequest& request);
std::optional<std::string> AskOpenFileName(const FileDialogRequest& request);

// Hands a document to the desktop's default application through the desktop's opener
// (xdg-open), started directly with the file's absolute path as its one argument: no character
// of the name, quotes and shell signs included, can change what runs. The reason when it cannot
// be handed over, empty otherwise.
std::string OpenWithDesktop(const QFileInfo& file);

// Starts a program directly (no shell, no arguments) or hands any other file to the
// desktop's default application. A bare name is looked up in the current directory, and a
// program also along PATH. Failures are silent.
void LaunchDocument(const std::string& file);

// Starts a tool found and prepared by the tool list: a program directly, with its arguments and
// in its working directory; any other file with the desktop's default application. The
// reason when it cannot be started, empty otherwise.
std::string StartToolWithQt(const util::ToolLaunch& launch);

// Maps the window's Windows font families to metric-compatible free fonts.
void InstallFontSubstitutions();

// Installs Qt's file dialogs (one kept for saving, one for opening).
void InstallQtFileDialogs();

// Installs the message boxes, the Qt file dialogs, LaunchDocument, StartToolWithQt and the core's
// translator.
void InstallQtPlatform();

}  // namespace guikit
