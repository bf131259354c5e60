// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that change under the user's eyes, told to a screen reader as they change.
#pragma once

#include <QString>

class QLabel;

namespace guikit {

// Shows `text` in the label and announces it: the label's accessible name becomes "what: text"
// (the text alone when `what` is empty; its description the text alone), which a screen reader
// reads out. With `again`, the same text
// shown a second time (a verdict repeated by Enter) is announced again.
void Announce(QLabel* label, const QString& what, const QString& text, bool again = false);

}  // namespace guikit
