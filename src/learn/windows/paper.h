// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation on paper: 11-point text on A4 pages, each page numbered; a factor tree or
// a block marked to keep together (a question with its room) never cut by the end of a page.
#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "learn/document.h"

class QPagedPaintDevice;
class QTextDocument;

namespace learn {

// A page of paper: its layout, and the size of its printable part in points.
struct PaperPage {
    QPageLayout layout;
    QSizeF size;
    QSizeF TextSize() const;  // the part for the text, above the page number
};
// An A4 page with margins of 18 mm.
PaperPage A4Page();
// Fills a document for paper: 11-point text laid out in points on pages of `page`.
void FillPaper(QTextDocument& target, const learn::Document& document, const PaperPage& page);
// Paints a document filled by FillPaper on the device, a page after another, each with its
// number. Throws util::InOutError when the device cannot be painted on.
void PaintPages(QTextDocument& paper, QPagedPaintDevice& device, const PaperPage& page);
// Where a document filled by FillPaper has squared paper: the room to work in of each question
// marked so, in the document's points (pages one under another). PaintPages draws squares of
// 5 mm there.
std::vector<QRectF> SquaredRooms(QTextDocument& paper);

}  // namespace learn
