// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The operation panel: expressions over the series' letters.
#include "calc/check.h"
#include "calc/eval.h"
#include "util/text.h"
#include "workbench/prin.h"

void TFprin::EdOpDblClick() {
    const std::string typed = util::RemoveSpaces(ui.EdOp->text().toStdString());
    std::string expression = typed;
    for (std::uint8_t k = 1; k <= serie_.count; ++k)
        expression = calc::SubstituteLetter(static_cast<char>(64 + k), std::to_string(serie_.At(k)), expression);
    if (util::HasAnyOf("&|", expression)) {
        ui.ResOp->setText(QString::number(calc::EvaluateBitwise(expression)));
    } else if (calc::CheckExpression(typed)) {
        // The check quotes what the user typed; the evaluation reads the numbers.
        ui.ResOp->setText(QString::fromStdString(util::FloatText(calc::EvaluateExpression(expression))));
    }
}

void TFprin::InsertIntoEdOp(const QString& text) { ui.EdOp->InsertAtCaret(text); }

void TFprin::CBLletresChange(const QString& text) {
    // The entry chosen at this moment: a picked letter, or typed text that names one; other
    // typed text inserts nothing and only removes the selection.
    const int index = ui.CBLletres->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    InsertIntoEdOp(index >= 0 ? ui.CBLletres->itemText(index) : QString());
}

void TFprin::BtBrrOpClick() {
    ui.EdOp->clear();
    ui.ResOp->clear();
}
