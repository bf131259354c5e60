// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's operation panel: expressions over the series' letters.
#include <QApplication>
#include <QShortcut>

#include <chrono>

#include "calc/eval.h"
#include "guikit/strings.h"
#include "guikit/widgets.h"
#include "util/text.h"
#include "workbench/faults.h"
#include "workbench/prin.h"

void TFprin::EdOpDblClick() {
    if (evaluation_.Running()) return;  // one at a time; the panel says that it is working
    const std::string typed = util::RemoveSpaces(ui.EdOp->text().toStdString());
    std::string expression = typed;
    const workbench::Serie& serie = Series();
    for (std::uint8_t k = 1; k <= serie.count; ++k)
        expression = calc::SubstituteLetter(static_cast<char>(64 + k), std::to_string(serie.At(k)), expression);
    if (util::HasAnyOf("&|", expression)) {
        ShowWorked({}, {});
        guikit::SetFieldText(ui.ResOp, QString::number(calc::EvaluateBitwise(expression)));
    } else if (workbench::CheckExpression(typed)) {
        // The check quotes what the user typed; the evaluation reads the numbers. A long one goes
        // on while the window stays usable.
        using namespace std::chrono_literals;
        evaluating_ = expression;
        const bool finished = evaluation_.Start(
            expression, [this](const workbench::Evaluation::Outcome& o) { ShowEvaluation(o); }, 50ms);
        if (!finished) ShowWorking(true);
    }
}

void TFprin::ShowEvaluation(const workbench::Evaluation::Outcome& outcome) {
    ShowWorking(false);
    if (outcome.cancelled) return;  // the expression, the result and the series as they were
    workbench::ShowFaults(outcome.faults);
    if (outcome.error) {
        ShowWorked({}, {});
        std::rethrow_exception(outcome.error);
    }
    const std::string result = util::FloatText(outcome.value);
    guikit::SetFieldText(ui.ResOp, guikit::ToQString(result));
    ShowWorked(evaluating_, result);
}

void TFprin::ShowWorked(std::string expression, std::string result) {
    worked_ = std::move(expression);
    worked_result_ = std::move(result);
    TellBoard();
}

void TFprin::ShowWorking(bool working) {
    if (working == ui.LCalc->isVisible()) return;
    ui.LCalc->setVisible(working);
    ui.TeclaCancel->setEnabled(working);
    if (working)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFprin::CancelEvaluation() { evaluation_.Cancel(); }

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
    ShowWorked({}, {});
}
