// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation written to a PDF file, an A4 page after another, the trees included.
#pragma once

#include <QString>

#include "learn/document.h"

namespace learn {

// Throws util::InOutError with the reason when the file cannot be written.
void SavePdf(const learn::Document& document, const QString& file, const QString& title);

}  // namespace learn
