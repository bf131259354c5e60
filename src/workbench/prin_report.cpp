// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's work report: each number of the series with its results, appended to a text
// file.
#include <cerrno>

#include "guikit/platform.h"
#include "util/documents.h"
#include "util/errors.h"
#include "util/text.h"
#include "util/textfile.h"
#include "util/translation.h"
#include "workbench/prin.h"

namespace {

// Leading and trailing blanks and control characters removed.
std::string Trimmed(const QString& s) {
    const std::string t = s.toStdString();
    std::size_t a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) <= 32) --b;
    return t.substr(a, b - a);
}

// Writes one line and stops the report at the first input/output error.
void Put(util::TextFile& file, const std::string& line) {
    file.WriteLine(line);
    util::CheckIO(file.IOResult());
}

}  // namespace

void TFprin::WriteReport(const std::string& file_name) {
    const workbench::Serie& serie = Series();
    util::TextFile file;  // released when the report ends, also after an error
    if (!util::OpenForAppending(file, file_name)) util::CheckIO(file.OpenError() != 0 ? file.OpenError() : EIO);

    std::string numbers_text;
    for (std::uint8_t k = 1; k <= serie.count; ++k) {
        if (k > 1) numbers_text += ',';
        numbers_text += std::to_string(serie.At(k));
    }
    // The report's fixed words in the interface's language.
    Put(file, "\r\n " + util::Tr("Report", "Números") + " : " + numbers_text);
    Put(file, util::RuleLine(30));
    const std::string base_box = Trimmed(ui.LstBases->currentText());
    for (std::uint8_t k = 1; k <= serie.count; ++k) {
        const std::int32_t n = serie.At(k);
        PosaN(n);
        Put(file, " N = " + std::to_string(n));
        Put(file, " " + util::Tr("Report", "Factorización") + ": " + ui.RDF->text().toStdString());
        Put(file, " N! = " + ui.RFctl->text().toStdString());
        std::string bases = " " + util::Tr("Report", "En base B") + ": ";
        for (int r = 1; r <= 3; ++r)
            bases += " [" + Trimmed(workbench::GridCell(ui.TBases, r, 0)) +
                     "]-> N= " + workbench::GridCell(ui.TBases, r, 1).toStdString();
        if (!base_box.empty())
            bases += " [B=" + base_box + "]-> N= " + workbench::GridCell(ui.TBases, 4, 1).toStdString();
        Put(file, bases);
        Put(file, util::RuleLine(80));
    }
    if (serie.count >= 2) {
        const std::string numbers_in_parens = "(" + numbers_text + ")";
        Put(file, "\r\n " + util::Tr("Report", "mcd") + numbers_in_parens + " = " + std::to_string(serie.gcd));
        Put(file, " " + util::Tr("Report", "MCM") + numbers_in_parens + " = " + std::to_string(serie.lcm));
    }
    Put(file, std::string(80, '='));
    util::CheckIO(file.Close());
}

void TFprin::OpGuardClick() {
    guikit::FileDialogRequest request;
    request.parent = this;
    request.filter = tr("Ficheros de texto (*.txt);;Todos (*.*)");
    request.default_suffix = QStringLiteral("txt");
    request.purpose = "informe";  // offers the report chosen last: another report goes at its end
    const std::optional<std::string> name = guikit::AskSaveFileName(request);
    if (!name) return;
    WriteReport(*name);
    util::OpenDocument(*name);
}
