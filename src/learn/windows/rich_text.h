// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation (learn::Document) as rich text: headings, sentences, formulas, columns of
// numbers on tab stops, division ladders with their rule, and factor trees drawn as pictures.
#pragma once

#include <QTextFormat>

#include "learn/document.h"

class QTextDocument;

namespace learn {

// Where an explanation is laid out: on screen, in pixels; on paper, in points on pages.
enum class Medium { Screen, Paper };

// How paper keeps things together, marked on the blocks: a block it keeps on one page (an exercise
// sheet's question with its room), a heading (or a sentence that ends in ":") it keeps with what
// follows, and the rows of a table of columns (each table its own number), which it keeps on one
// page; only a table longer than a page runs on to the next.
inline constexpr int kKeepTogether = QTextFormat::UserProperty + 20;
inline constexpr int kKeepWithNext = QTextFormat::UserProperty + 21;
inline constexpr int kTableRow = QTextFormat::UserProperty + 22;
// A sheet's question: how many empty lines it leaves to work in, and whether they are squared paper.
inline constexpr int kRoom = QTextFormat::UserProperty + 23;
inline constexpr int kSquared = QTextFormat::UserProperty + 24;

// Fills a text document with the explanation. Distances grow with the document's font, so that
// a zoomed working keeps its proportions. `width`: the width the text will be laid out at, when
// the document does not have it yet.
void FillDocument(QTextDocument& target, const learn::Document& document, Medium medium = Medium::Screen,
                  qreal width = -1);

// The text as shown: a number of up to four groups of digits ("2 147 483 647") is kept on one
// line by no-break spaces, and "m.c.d.(" by a word joiner; ShownAsWritten takes them out again.
QString Shown(const std::string& text);
QString ShownAsWritten(QString shown);

}  // namespace learn
