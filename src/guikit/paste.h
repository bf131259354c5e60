// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted into a field read as people write it (util::ReadPasted): Paste's keys (Ctrl+V,
// Shift+Insert), the context menu's paste, the middle button's paste of the selection and a
// text dropped on the field all go through it. What it takes goes in at the caret in place of
// the selection, as a paste does (one step to undo); what it refuses leaves the field as it was
// and says why in a notice. Typing is untouched.
#pragma once

#include <QStyledItemDelegate>

#include "util/pasted.h"

class QLineEdit;

namespace guikit {

void ReadPastes(QLineEdit* field, util::PasteField kind);

// An item view's delegate whose line editors read pastes so.
class PastesReadDelegate : public QStyledItemDelegate {
public:
    PastesReadDelegate(util::PasteField kind, QObject* parent) : QStyledItemDelegate(parent), kind_(kind) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    util::PasteField kind_;
};

}  // namespace guikit
