// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/pdf.h"

#include <QFile>
#include <QPdfWriter>
#include <QTextDocument>

#include "learn/windows/paper.h"
#include "util/errors.h"

namespace learn {

void SavePdf(const learn::Document& document, const QString& file, const QString& title) {
    {
        QFile probe(file);  // the PDF writer says nothing when it cannot write: ask first
        if (!probe.open(QIODevice::WriteOnly)) throw util::InOutError(probe.errorString().toStdString());
    }
    const PaperPage page = A4Page();
    QPdfWriter pdf(file);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("enteros"));
    pdf.setPageLayout(page.layout);
    pdf.setResolution(300);
    QTextDocument paper;
    FillPaper(paper, document, page);
    PaintPages(paper, pdf, page);
}

}  // namespace learn
