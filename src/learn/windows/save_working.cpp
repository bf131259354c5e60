// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/save_working.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "guikit/platform.h"
#include "guikit/saving.h"
#include "guikit/strings.h"
#include "learn/windows/pdf.h"
#include "util/errors.h"
#include "util/notices.h"

namespace learn {

// Asks for a file name until the user cancels, picks one that is free or agrees to replace what is
// there, then writes the explanation to it. The name's ending alone picks the route: the PDF
// writer takes the document itself, while SaveText gets it flattened to plain text. A failed text
// write leaves as an exception, so true comes only after the writing call has returned.
bool AskAndSave(QWidget* parent, const learn::Document& document, const SaveAs& as) {
    guikit::FileDialogRequest request;
    request.parent = parent;
    request.filter = QCoreApplication::translate("SaveWorking", "PDF (*.pdf);;Texto UTF-8 (*.txt)");
    request.suffixes = QStringList{QStringLiteral("pdf"), QStringLiteral("txt")};
    request.default_suffix = request.suffixes.front();
    request.purpose = as.purpose;
    request.suggested_name = as.suggested_name;
    std::optional<std::string> name;
    for (;;) {
        name = guikit::AskSaveFileName(request);
        if (!name) return false;
        const QFileInfo chosen(guikit::ToQString(*name));
        if (!chosen.exists()) break;
        const QString question =
            QCoreApplication::translate("SaveWorking", "El fichero «%1» ya existe. ¿Quieres reemplazarlo?")
                .arg(chosen.fileName());
        if (util::AskYesNo(QCoreApplication::translate("SaveWorking", "Guardar").toStdString(), question.toStdString(),
                           util::kIconQuestion) == util::kAnswerYes)
            break;
        request.suggested_name = chosen.fileName();  // the dialog again, to choose another name
    }
    const QString file = guikit::ToQString(*name);
    // The filter picked in the dialog is not consulted: "hoja.PDF" becomes a PDF, and a name with
    // another ending gets text.
    if (file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        SavePdf(document, file, as.title);
    else
        SaveText(learn::PlainText(document), file);
    return true;
}

void SaveText(const std::string& text, const QString& file) {
    // An empty string means success; otherwise it is the reason, passed on in the exception.
    const std::string error = guikit::SaveAtomically(file, text);
    if (!error.empty()) throw util::InOutError(error);
}

}  // namespace learn
