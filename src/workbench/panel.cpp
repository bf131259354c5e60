// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number panel (N, factorisation, factorial, bases grid) and the series with its lists.
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

#include "gui/strings.h"
#include "gui/widgets.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/errors.h"
#include "util/notices.h"
#include "util/text.h"
#include "workbench/prin.h"

using gui::ToQString;

namespace {

// The highlighted line of a list, -1 when none.
int Highlighted(const QListWidget* list) {
    const int row = list->currentRow();
    return (row >= 0 && list->item(row)->isSelected()) ? row : -1;
}

void Highlight(QListWidget* list, int row) {
    // Rows outside the list, such as the -1 that BuidaN passes, remove the highlight and the
    // current row together, so Highlighted then gives -1.
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

void ShowLcmLimit() {
    util::ShowNotice("No se puede calcular el MCM",
                     "Superado el l\u00EDmite para enteros grandes: " + std::to_string(workbench::kLcmLimit));
}

}  // namespace

// ---- The number panel ----

void TFprin::MostraDF(std::int32_t n) { gui::SetFieldText(ui.RDF, ToQString(numbers::FactorText(n))); }

// Leaves its results in BaseTexts as well as in the grid; MostraMCDMCM and IncorporaNum read them
// from there right after a fill, before another number replaces them.
void TFprin::FillBaseTexts(std::int32_t n) {
    for (std::size_t k = 0; k < 4; ++k) {
        // A base of 0 means none is set: that row and its text stay as they were.
        if (bases_[k] == 0) continue;
        BaseTexts[k] = numbers::ToBase(n, bases_[k]);
        workbench::SetGridCell(ui.TBases, static_cast<int>(k) + 1, 1, ToQString(BaseTexts[k]));
    }
}

void TFprin::MostraRes1(std::int32_t n) {
    shown_n_ = n;
    MostraDF(n);
    const double f = numbers::Factorial(n);
    // 0.0 can only mean out of range, as the smallest factorial is 1.
    gui::SetFieldText(ui.RFctl, f == 0.0 ? QStringLiteral("No calculable (N > 170)") : ToQString(util::FloatText(f)));
    FillBaseTexts(n);
    emit LearnStateChanged();
}

void TFprin::PosaN(std::int32_t n) {
    ui.IdN->setText(QString::number(n));  // always fits: the caret stays at its end for typing on
    MostraRes1(n);
}

void TFprin::BuidaN() {
    ui.IdN->clear();
    ui.RDF->clear();
    ui.RFctl->clear();
    for (int r = 1; r <= 4; ++r) workbench::SetGridCell(ui.TBases, r, 1, QString());
    ui.IdN->setFocus();
    Highlight(ui.IdLst, -1);
    Highlight(ui.LstNoms, -1);
    shown_n_.reset();
    emit LearnStateChanged();
}

// The column is as wide as its longest text plus 12 pixels, but never below the designed width:
// with 150 designed, a text of 200 gives 212 and one of 100 gives 150.
void TFprin::FitGridColumn() {
    QTableWidget* g = ui.TBases;
    const int designed = g->width() - g->horizontalHeader()->defaultSectionSize();
    const QFontMetrics metrics(g->font());
    int width = designed;
    for (int r = 0; r < g->rowCount(); ++r)
        width = std::max(width, metrics.horizontalAdvance(workbench::GridCell(g, r, 1)) + 12);  // margins and line
    if (g->columnWidth(1) != width) g->setColumnWidth(1, width);
    PlaceBaseBox();
}

void TFprin::PlaceBaseBox() {
    // At rest the box stands at (38, 192) in the results panel: 32 pixels into the fixed cell of
    // row 4 and 2 below its top. Scrolled so far that it would stick out of the grid, it hides.
    QTableWidget* g = ui.TBases;
    const QRect cell = g->visualRect(g->model()->index(4, 0));
    const QRect box(cell.left() + 32, cell.top() + 2, ui.LstBases->width(), ui.LstBases->height());
    const bool inside = g->viewport()->rect().contains(box);
    // The cell's place is in viewport coordinates; mapTo turns it into those of the results panel,
    // where the box is placed.
    if (inside) ui.LstBases->move(g->viewport()->mapTo(ui.P1N, box.topLeft()));
    ui.LstBases->setVisible(inside);
}

void TFprin::NetejaMD() {
    ui.IdMCD->clear();
    ui.IdMCM->clear();
}

void TFprin::BtNouclick() { BuidaN(); }

// Takes the text of the current row back as a number in that row's base: FF in the row of base 16
// makes N 255, and PosaN then rewrites the grid.
void TFprin::TBasesDblClick() {
    const int r = ui.TBases->currentRow();
    if (r < 1 || r > 4) return;
    const std::string t = workbench::GridCell(ui.TBases, r, 1).toStdString();
    const std::uint8_t b = bases_[static_cast<std::size_t>(r - 1)];
    if (!numbers::DigitsValid(t, b)) {
        util::ShowNotice("Expresi\u00F3n incorrecta en base " + std::to_string(b), t);
        return;
    }
    const std::int32_t v = numbers::FromBase(b, t);
    if (v > 0) {
        PosaN(v);
    } else {
        util::ShowNotice("Error de magnitud", "Supera el l\u00EDmite para enteros grandes");
        BuidaN();
    }
}

// ---- The series ----

void TFprin::IdNDblClick() { IncorporaNum(); }

// The series decides before the lists change: CheckAdd sorts out the refusals, Append can still
// refuse because of the lcm, and a line is added only after it accepts.
void TFprin::IncorporaNum() {
    const std::string t = ui.IdN->text().toStdString();
    if (t.empty()) return;
    std::int32_t n = 0;
    try {
        n = util::StrToInt(t);
    } catch (const util::ConversionError& e) {
        util::ShowInformation(e.what());
        return;
    }
    switch (serie_.CheckAdd(n)) {
    case workbench::AddCheck::Negative:
        util::ShowNotice("Valor no permitido", "S\u00F3lo enteros positivos");
        BuidaN();
        return;
    case workbench::AddCheck::SameAsSelected: BuidaN(); return;
    case workbench::AddCheck::Repeated: util::ShowNotice("N\u00FAmero repetido", "Ya est\u00E1 en la lista"); return;
    case workbench::AddCheck::Full: util::ShowNotice("Serie completa", "La serie ya tiene 20 n\u00FAmeros"); return;
    case workbench::AddCheck::Accept: break;
    }
    if (!serie_.Append(n)) {
        ShowLcmLimit();
        return;
    }
    // The order matters: MostraMCDMCM leaves the lcm's digits in BaseTexts, and MostraRes1 must
    // put n's back before the list line is built from them. For 25 the line holds 25, 19 and
    // 11001.
    MostraMCDMCM();
    MostraRes1(n);
    ui.IdLst->addItem(ToQString(t + '\t' + BaseTexts[0] + '\t' + BaseTexts[1]));
    LlistaLletres();
    emit LearnStateChanged();
}

void TFprin::MostraMCDMCM() {
    // The value in decimal, base 16 and base 2, separated by runs of blanks.
    const auto show = [this](QLineEdit* field, std::int32_t value, std::size_t blanks) {
        FillBaseTexts(value);
        const std::string gap(blanks, ' ');
        gui::SetFieldText(field, ToQString(std::to_string(value) + gap + BaseTexts[0] + gap + BaseTexts[1]));
    };
    // The lcm comes last and so stays in the grid: callers follow with MostraRes1 or BuidaN, which
    // replace or clear it there.
    show(ui.IdMCD, serie_.gcd, 23);
    show(ui.IdMCM, serie_.lcm, 17);
}

void TFprin::LlistaLletres() {
    ui.LstNoms->clear();
    ui.CBLletres->clear();
    for (int k = 1; k <= serie_.count; ++k) {
        // Places count from 1, so 96 + 1 is 'a'; the limit of 20 numbers ends at 't'.
        const QString letter(QChar(96 + k));
        ui.LstNoms->addItem(letter);
        ui.CBLletres->addItem(letter);
    }
    // Adding to an empty box makes its first entry current; -1 leaves no letter chosen.
    ui.CBLletres->setCurrentIndex(-1);
    AlignLetters();
}

void TFprin::AlignLetters() {
    const QRect lines = ui.IdLst->viewport()->geometry();
    // The viewport's rectangle leaves out the frame and a horizontal scroll bar, so equal scroll
    // values put each letter beside its line.
    ui.LstNoms->setGeometry(ui.LstNoms->x(), ui.IdLst->y() + lines.y(), ui.LstNoms->width(), lines.height());
    ui.LstNoms->verticalScrollBar()->setValue(ui.IdLst->verticalScrollBar()->value());
}

void TFprin::BtBrrclick() {
    const int line = Highlighted(ui.IdLst);
    if (line < 0 || line >= serie_.count) return;
    if (!serie_.Remove(static_cast<std::uint8_t>(line + 1))) {
        ShowLcmLimit();  // nothing changes
        return;
    }
    delete ui.IdLst->takeItem(line);
    LlistaLletres();
    if (serie_.count > 0)
        MostraMCDMCM();
    else
        NetejaMD();
    // Runs last, as MostraMCDMCM has just filled the grid with the lcm.
    BuidaN();
}

void TFprin::ReiniciaSerie() {
    ui.IdLst->clear();
    ui.LstNoms->clear();
    ui.CBLletres->clear();
    // Emptied before BuidaN sends the signal, so that whoever follows reads an empty series.
    serie_.Clear();
    NetejaMD();
    BuidaN();  // tells the "Aprender" windows
}

void TFprin::BtRstClick() {
    if (serie_.count == 0) return;
    if (util::AskYesNo("Confirmar reset", "\u00BFEliminar todos los n\u00FAmeros?", util::kIconExclamation) !=
        util::kAnswerNo)
        ReiniciaSerie();
}

void TFprin::SelectPlace(int line, QListWidget* other) {
    // Line -1 stores 0, the place of no line.
    serie_.selected = static_cast<std::uint8_t>(line + 1);
    if (line >= 0 && line < serie_.count) {
        PosaN(serie_.At(serie_.selected));
        // The handlers are bound to clicks, which a change made in code does not send, so the two
        // lists do not call each other in a circle.
        Highlight(other, line);
    }
}

void TFprin::IdLstClick() { SelectPlace(Highlighted(ui.IdLst), ui.LstNoms); }

void TFprin::LstNomsClick() { SelectPlace(Highlighted(ui.LstNoms), ui.IdLst); }

void TFprin::IdLstDblClick() {
    const int line = Highlighted(ui.IdLst);
    // Shows only the factorisation; N, the factorial and the grid keep what they had.
    if (line >= 0 && line < serie_.count) MostraDF(serie_.At(static_cast<std::uint8_t>(line + 1)));
}

void TFprin::LstBasesChange(const QString& text) {
    if (text.trimmed().isEmpty()) return;  // cleared to type another base: the base stays
    const std::int32_t value = util::StrToInt(text.toStdString());
    // Only a base with digits is used: "1" on the way to "12", "17" or "300" leave the
    // previous base in force.
    if (value < 2 || value > 16) return;
    bases_[3] = static_cast<std::uint8_t>(value);
    // Only the selected number is converted again; without one the new base is used at the next
    // fill.
    if (serie_.HasSelection()) FillBaseTexts(serie_.At(serie_.selected));
    emit LearnStateChanged();
}

void TFprin::LstBasesDblClick() {
    if (ui.LstBasesEdit->selectedText().isEmpty()) return;
    const QString text = ui.LstBases->currentText();
    workbench::SetGridCell(ui.TBases, 4, 0, text);
    const std::int32_t value = util::StrToInt(text.toStdString());
    if (value >= 2 && value <= 16) bases_[3] = static_cast<std::uint8_t>(value);
    emit LearnStateChanged();
}
