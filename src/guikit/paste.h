// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted into a field read as people write it (util::ReadPasted): Paste's keys (Ctrl+V,
// Shift+Insert), the context menu's paste, the middle button's paste of the selection and a
// text dropped on the field all go through it. What it takes goes in at the caret in place of
// the selection, as a paste does (one step to undo); what it refuses leaves the field as it was
// and says why in a notice. Typing is untouched.
#pragma once

#include "util/pasted.h"

class QAbstractItemView;
class QLineEdit;

namespace guikit {

void ReadPastes(QLineEdit* field, util::PasteField kind);
// The same for the cells of an item view (it takes a delegate of its own): a cell's editor reads
// pastes so, and Paste's keys on a cell that is not being edited open its editor with the paste
// in place of the cell's text.
void ReadPastes(QAbstractItemView* view, util::PasteField kind);

}  // namespace guikit
