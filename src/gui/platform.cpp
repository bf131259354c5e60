// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "gui/form.h"
#include "gui/strings.h"
#include "util/documents.h"
#include "util/paths.h"

namespace gui {

namespace {

// Connects the program's notices, file name questions and document opening to Qt.
// InstallQtPlatform does the wiring: it registers the notice sink, fills the two slots of
// Dialogs(), sets the document launcher and adds the font substitutions. From then on notices end
// in RunBox and file questions in RunFileDialog, both of which block until the user answers.
QMessageBox::Icon IconOf(std::uint16_t flags) {
    // Only the second hexadecimal digit chooses the icon: 0x34 gives 0x30, a warning.
    switch (flags & 0xF0) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int RunBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    // With no active window the parent is null and the box stands alone.
    QMessageBox box(icon, ToQString(caption), ToQString(text), buttons, QApplication::activeWindow());
    return box.exec();
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(r.parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog returns the name of an existing file without asking about overwriting it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!r.filter.isEmpty()) dialog.setNameFilter(r.filter);
    if (!r.default_suffix.isEmpty()) dialog.setDefaultSuffix(r.default_suffix);
    // Cancelling and an empty selection both give nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

void QtNoticeSink::ShowNotice(const std::string& caption, const std::string& text) {
    RunBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
}

int QtNoticeSink::AskYesNo(const std::string& caption, const std::string& text, std::uint16_t flags) {
    const int answer = RunBox(IconOf(flags), caption, text, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) return util::kAnswerYes;
    if (answer == QMessageBox::No) return util::kAnswerNo;
    // Any result other than the two buttons is neither yes nor no.
    return 0;
}

void QtNoticeSink::ShowInformation(const std::string& text) {
    RunBox(QMessageBox::Information, "Information", text, QMessageBox::Ok);
}

void QtNoticeSink::ReportError(const std::string& message) {
    // The full stop is added here, so messages come without one.
    RunBox(QMessageBox::Critical, util::ApplicationTitle(), message + ".", QMessageBox::Ok);
}

// One shared instance, made at the first call and returned by reference so that its slots can be
// replaced.
FileDialogs& Dialogs() {
    static FileDialogs dialogs;
    return dialogs;
}

std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) {
    // An unset slot answers like a cancelled dialog.
    return Dialogs().save ? Dialogs().save(request) : std::nullopt;
}

std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) {
    return Dialogs().open ? Dialogs().open(request) : std::nullopt;
}

// An empty name or a file that cannot be found ends the call silently.
void LaunchDocument(const std::string& file) {
    if (file.empty()) return;
    const QString name = ToQString(file);
    QFileInfo info(name);  // relative names resolve against the current directory
    // Only a bare name is looked up among the executables on the search path, and only when the
    // current directory lacks it; "docs/a.pdf" is never searched for.
    if (!info.exists() && !name.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty()) return;
        info.setFile(found);
    }
    if (!info.exists()) return;
    // The isFile test matters because directories usually carry the execute permission too; they
    // go to the desktop's handler like ordinary documents.
    if (info.isFile() && info.isExecutable()) {
        // The program starts without arguments, in the current directory, and does not depend on
        // this process staying alive.
        QProcess::startDetached(info.absoluteFilePath(), {}, QDir::currentPath());
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
}

// Qt tries the substitutes in the order given when the requested family is not installed.
void InstallFontSubstitutions() {
    const QString sans = QStringLiteral("Liberation Sans");
    const QString dejavu = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitutions(QString::fromLatin1(kSansSerif), {sans, dejavu});
    QFont::insertSubstitutions(QString::fromLatin1(kTahoma), {sans, dejavu});
    QFont::insertSubstitutions(QString::fromLatin1(kArialNarrow), {QStringLiteral("Liberation Sans Narrow"), sans});
    QFont::insertSubstitutions(QString::fromLatin1(kComicSans), {QStringLiteral("Comic Neue"), dejavu});
}

void InstallQtPlatform() {
    // Static because the sink is registered by its address and must outlive this call.
    static QtNoticeSink sink;
    util::SetNoticeSink(&sink);
    Dialogs().save = [](const FileDialogRequest& r) { return RunFileDialog(r, QFileDialog::AcceptSave); };
    Dialogs().open = [](const FileDialogRequest& r) { return RunFileDialog(r, QFileDialog::AcceptOpen); };
    util::SetDocumentLauncher(&LaunchDocument);
    InstallFontSubstitutions();
}

}  // namespace gui
