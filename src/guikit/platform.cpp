// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/platform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <utility>

#include "guikit/form.h"
#include "guikit/language.h"
#include "guikit/strings.h"
#include "guikit/widgets.h"
#include "util/documents.h"
#include "util/paths.h"
#include "util/translation.h"

namespace guikit {

namespace {

QMessageBox::Icon IconOf(std::uint16_t flags) {
    switch (flags & 0xF0) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box is at most this wide (Qt's own limit on a screen of this width); a text that cannot wrap
// within it would be cut.
int BoxWidthLimit(const QScreen* screen) {
    const int screen_width = screen != nullptr ? screen->availableGeometry().width() : 1024;
    return screen_width <= 1024 ? screen_width : std::min(screen_width - 480, 1000);
}

int RunBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    QWidget* owner = QApplication::activeWindow();
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const int limit = BoxWidthLimit(screen);
    QMessageBox box(icon, ToQString(caption), ToQString(text), buttons, owner);
    // The text wraps within the box, a run without blanks too, so that the "?" marking a fault at
    // the end of a long expression stays in sight; the text itself stays as it is, to read and
    // to copy.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        auto* wrapping = new WrappingText(label->text(), limit / 2, &box);
        wrapping->setObjectName(QStringLiteral("Texto"));
        wrapping->setFocusPolicy(Qt::ClickFocus);  // the keyboard starts on the buttons, as in any box
        // The layout hands back the label's item, which is then ours to delete.
        if (QLayoutItem* old = box.layout()->replaceWidget(label, wrapping)) {
            delete old;
            label->hide();
        }
    }
    // Wide enough for the whole caption in the title bar: its text in a bold title font, and
    // room for the window manager's icon and buttons.
    QFont title_font = QApplication::font();
    title_font.setBold(true);
    const int title = QFontMetrics(title_font).horizontalAdvance(ToQString(caption)) * 5 / 4 + 140;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::min(title, limit), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}

// A dialog is kept for each purpose for the program's life and shown again: a dialog made
// afresh for every report leaves more in Qt's accessibility cache each time (when a screen
// reader's bus is there), without end; and one dialog moved from folder to folder for different
// purposes leaves a screen reader asking its file list for rows that are gone. It goes with the
// window it was last shown over, and is made again after that. Qt's own dialog, not the
// desktop's: the same keys and Spanish texts everywhere, and a dialog that can be kept.
// Nothing of a dialog that has closed stays shown or holds the keyboard: the name suggestions a
// field was showing close, and its fields let go of the focus and of their completers (a line edit
// connects its completer each time it takes the focus and lets go only when it sees the focus
// leave, which a hidden dialog's field may not).
void LetGo(QFileDialog* dialog) {
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
        if (QCompleter* completer = field->completer()) {
            if (completer->popup() != nullptr) completer->popup()->hide();
            QObject::disconnect(completer, nullptr, field, nullptr);
        }
        if (field->hasFocus()) field->clearFocus();
    }
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode) {
    static std::map<std::pair<std::string, int>, QPointer<QFileDialog>> kept;
    QPointer<QFileDialog>& dialog = kept[{r.purpose, mode}];
    if (dialog.isNull()) {
        dialog = new QFileDialog(r.parent);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(mode);
        dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);  // the callers ask when they replace
    } else if (dialog->parentWidget() != r.parent) {
        dialog->setParent(r.parent, dialog->windowFlags());
    }
    dialog->setNameFilters(r.filter.isEmpty() ? QStringList() : r.filter.split(QStringLiteral(";;")));
    dialog->setDefaultSuffix(r.default_suffix);
    if (!r.suffixes.isEmpty()) dialog->selectNameFilter(dialog->nameFilters().value(0));
    if (QDir(r.folder) != dialog->directory()) dialog->setDirectory(r.folder);
    dialog->selectFile(r.suggested_name);
    // A name typed without a suffix takes the one of the chosen filter.
    const QMetaObject::Connection follow = QObject::connect(
        dialog.data(), &QFileDialog::filterSelected, dialog.data(), [&r, &dialog](const QString& filter) {
            const qsizetype at = dialog->nameFilters().indexOf(filter);
            if (at >= 0 && at < r.suffixes.size()) dialog->setDefaultSuffix(r.suffixes[at]);
        });
    // At every showing the keyboard goes to the file name, ready to type over it: a kept dialog
    // would otherwise give it back to whatever had it last.
    QLineEdit* name_field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name_field != nullptr)
        QMetaObject::invokeMethod(
            name_field,
            [name_field] {
                name_field->setFocus(Qt::OtherFocusReason);
                name_field->selectAll();
            },
            Qt::QueuedConnection);
    QPointer<QWidget> back = QApplication::activeWindow();
    if (back == nullptr && r.parent != nullptr) back = r.parent->window();
    const QPointer<QWidget> typing = QApplication::focusWidget();  // where the user left the keyboard
    const bool accepted = dialog->exec() == QDialog::Accepted;
    QObject::disconnect(follow);
    if (!dialog.isNull()) LetGo(dialog);
    // The window the dialog was over takes the keyboard and the mouse again at once, also where
    // no window manager gives them back, with the keyboard where the user left it.
    if (back != nullptr) back->activateWindow();
    if (typing != nullptr && typing->isVisible() && typing->window() == back)
        typing->setFocus(Qt::ActiveWindowFocusReason);
    if (dialog.isNull()) return std::nullopt;
    if (!accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return dialog->selectedFiles().first().toStdString();
}

std::optional<std::string> Ask(const std::function<std::optional<std::string>(const FileDialogRequest&)>& dialog,
                               FileDialogRequest request) {
    if (!dialog) return std::nullopt;
    FileDialogs::Chosen& last = Dialogs().chosen[request.purpose];
    request.folder = last.folder.isEmpty() ? QDir::currentPath() : last.folder;
    if (request.suggested_name.isEmpty()) request.suggested_name = last.name;
    std::optional<std::string> answer = dialog(request);
    if (answer) {
        const QFileInfo file(ToQString(*answer));
        last = {file.absolutePath(), file.fileName()};
    }
    return answer;
}

}  // namespace

void QtNoticeSink::ShowNotice(const std::string& caption, const std::string& text) {
    RunBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
}

int QtNoticeSink::AskYesNo(const std::string& caption, const std::string& text, std::uint16_t flags) {
    const int answer = RunBox(IconOf(flags), caption, text, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) return util::kAnswerYes;
    if (answer == QMessageBox::No) return util::kAnswerNo;
    return 0;
}

void QtNoticeSink::ShowInformation(const std::string& text) {
    RunBox(QMessageBox::Information, util::Tr("Platform", "Information"), text, QMessageBox::Ok);
}

void QtNoticeSink::ReportError(const std::string& message) {
    RunBox(QMessageBox::Critical, util::ApplicationTitle(), message + ".", QMessageBox::Ok);
}

FileDialogs& Dialogs() {
    static FileDialogs dialogs;
    return dialogs;
}

std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) { return Ask(Dialogs().save, request); }

std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) { return Ask(Dialogs().open, request); }

std::string OpenWithDesktop(const QFileInfo& file) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return util::Tr("Platform", "No hay ninguna aplicación para abrir este fichero.");
    QProcess process;
    process.setProgram(opener);
    process.setArguments({file.absoluteFilePath()});  // begins with "/": never read as an option
    process.setWorkingDirectory(file.absolutePath());
    if (!process.startDetached()) return process.errorString().toStdString();
    return {};
}

void LaunchDocument(const std::string& file) {
    if (file.empty()) return;
    const QString name = ToQString(file);
    QFileInfo info(name);  // relative names resolve against the current directory
    if (!info.exists() && !name.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty()) return;
        info.setFile(found);
    }
    if (!info.exists()) return;
    if (info.isFile() && info.isExecutable())
        QProcess::startDetached(info.absoluteFilePath(), {}, QDir::currentPath());
    else
        OpenWithDesktop(info);
}

std::string StartToolWithQt(const util::ToolLaunch& launch) {
    const QFileInfo info(ToQString(launch.file));
    if (info.isFile() && info.isExecutable()) {
        QProcess process;
        process.setProgram(info.absoluteFilePath());
        QStringList arguments;
        for (const std::string& a : launch.arguments) arguments << ToQString(a);
        process.setArguments(arguments);
        process.setWorkingDirectory(launch.work_dir.empty() ? QDir::currentPath() : ToQString(launch.work_dir));
        if (!process.startDetached()) return process.errorString().toStdString();
        return {};
    }
    return OpenWithDesktop(info);
}

void InstallFontSubstitutions() {
    const QString sans = QStringLiteral("Liberation Sans");
    const QString dejavu = QString::fromLatin1(kTextFamily);
    QFont::insertSubstitutions(QString::fromLatin1(kSansSerif), {sans, dejavu});
    QFont::insertSubstitutions(QString::fromLatin1(kTahoma), {sans, dejavu});
    QFont::insertSubstitutions(QString::fromLatin1(kArialNarrow), {QStringLiteral("Liberation Sans Narrow"), sans});
    QFont::insertSubstitutions(QString::fromLatin1(kComicSans), {QStringLiteral("Comic Neue"), dejavu});
}

void InstallQtFileDialogs() {
    Dialogs().save = [](const FileDialogRequest& r) { return RunFileDialog(r, QFileDialog::AcceptSave); };
    Dialogs().open = [](const FileDialogRequest& r) { return RunFileDialog(r, QFileDialog::AcceptOpen); };
}

void InstallQtPlatform() {
    QApplication::setStyle(new FocusVisibleStyle);
    static QtNoticeSink sink;
    util::SetNoticeSink(&sink);
    InstallQtFileDialogs();
    util::SetDocumentLauncher(&LaunchDocument);
    util::SetToolStarter(&StartToolWithQt);
    InstallFontSubstitutions();
    InstallCoreTranslator();
}

}  // namespace guikit
