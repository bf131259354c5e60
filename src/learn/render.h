// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation (learn::Document) on screen and on paper: as rich text with its factor
// trees drawn as pictures, and as a PDF.
#pragma once

#include <QString>

#include <string>

#include "learn/document.h"

class QTextBrowser;
class QTextDocument;
class QWidget;

namespace learn {

// Fills a text document with the explanation; each tree (composite numbers as text, primes in
// circles, a line from each number to its two factors) takes the width of the text and is
// painted when it shows.
void FillDocument(QTextDocument& target, const learn::Document& document);

// Shows the explanation in a text view, in the view's font and laid out once at its width: a new
// document is filled away from the view and then swapped in, cheaper than changing the one on
// show.
void ShowInView(QTextBrowser* view, const learn::Document& document);

// Writes the explanation to a PDF file, an A4 page after another, the trees included. Throws
// util::InOutError with the reason when the file cannot be written.
void SavePdf(const learn::Document& document, const QString& file, const QString& title);

// Writes the explanation as UTF-8 text, safely: the file is replaced only once it is complete.
// Throws util::InOutError with the reason when it cannot be written.
void SaveText(const std::string& text, const QString& file);

// How an explanation is offered for saving.
struct SaveAs {
    QString title;           // the PDF's title
    std::string purpose;     // the kind of file, whose folder the dialog remembers
    QString suggested_name;  // from what is shown: "procedimiento-360.pdf"
};

// Asks where to save the explanation, a PDF or UTF-8 text (PDF offered first), asking before it
// replaces a file, and writes it there in the form its name ends with. False when the user
// cancelled.
bool AskAndSave(QWidget* parent, const learn::Document& document, const SaveAs& as);

}  // namespace learn
