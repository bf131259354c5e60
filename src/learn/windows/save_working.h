// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a worked explanation where the user chooses: a PDF or UTF-8 text.
#pragma once

#include <QString>

#include <string>

#include "learn/document.h"

class QWidget;

namespace learn {

// How an explanation is offered for saving.
struct SaveAs {
    QString title;           // the PDF's title
    std::string purpose;     // the kind of file, whose folder the dialog remembers
    QString suggested_name;  // from what is shown: "procedimiento-360.pdf"
};

// Asks where to save the explanation, a PDF or UTF-8 text (PDF offered first), asking before it
// replaces a file, and writes it there in the form its name ends with. False when the user
// cancelled; throws util::InOutError with the reason when it cannot be written.
bool AskAndSave(QWidget* parent, const learn::Document& document, const SaveAs& as);

// Writes the explanation as UTF-8 text, atomically. Throws util::InOutError with the reason when
// it cannot be written.
void SaveText(const std::string& text, const QString& file);

}  // namespace learn
