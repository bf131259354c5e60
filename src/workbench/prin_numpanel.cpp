// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/prin_numpanel.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

#include "guikit/strings.h"
#include "guikit/widgets.h"
#include "numbers/arith.h"
#include "util/notices.h"
#include "util/text.h"
#include "util/translation.h"
#include "workbench/panel_host.h"
#include "workbench/prin_form.h"

namespace workbench {

using guikit::ToQString;

void NumberPanel::MostraDF(std::int32_t n) { guikit::SetFieldText(ui.RDF, ToQString(numbers::FactorText(n))); }

void NumberPanel::FillBaseTexts(std::int32_t n) {
    for (std::size_t k = 0; k < 4; ++k) {
        if (bases_[k] == 0) continue;
        base_texts_[k] = numbers::ToBase(n, bases_[k]);
        SetGridCell(ui.TBases, static_cast<int>(k) + 1, 1, ToQString(base_texts_[k]));
    }
}

void NumberPanel::MostraRes1(std::int32_t n) {
    shown_n_ = n;
    MostraDF(n);
    ShowFactorial(n);
    FillBaseTexts(n);
    host_.TellBoard();
}

void NumberPanel::ShowFactorial(std::int32_t n) {
    const double f = numbers::Factorial(n);
    guikit::SetFieldText(ui.RFctl, f == 0.0 ? QCoreApplication::translate("FPrin", "No calculable (N > 170)")
                                            : ToQString(util::FloatText(f)));
}

void NumberPanel::Retell() {
    if (shown_n_ && !ui.RFctl->text().isEmpty()) ShowFactorial(*shown_n_);
}

void NumberPanel::PosaN(std::int32_t n) {
    ui.IdN->setText(QString::number(n));  // always fits: the caret stays at its end for typing on
    MostraRes1(n);
}

void NumberPanel::BuidaN() {
    ui.IdN->clear();
    ui.RDF->clear();
    ui.RFctl->clear();
    for (int r = 1; r <= 4; ++r) SetGridCell(ui.TBases, r, 1, QString());
    ui.IdN->setFocus();
    host_.UnselectSeries();
    shown_n_.reset();
    host_.TellBoard();
}

void NumberPanel::FitGridColumn() {
    QTableWidget* g = ui.TBases;
    const int designed = g->width() - g->horizontalHeader()->defaultSectionSize();
    const QFontMetrics metrics(g->font());
    int width = designed;
    for (int r = 0; r < g->rowCount(); ++r)
        width = std::max(width, metrics.horizontalAdvance(GridCell(g, r, 1)) + 12);  // margins and line
    if (g->columnWidth(1) != width) g->setColumnWidth(1, width);
    PlaceBaseBox();
}

void NumberPanel::PlaceBaseBox() {
    // At rest the box stands at (38, 192) in the results panel: 32 pixels into the fixed cell of
    // row 4 and 2 below its top. Scrolled so far that it would stick out of the grid, it hides.
    QTableWidget* g = ui.TBases;
    const QRect cell = g->visualRect(g->model()->index(4, 0));
    const QRect box(cell.left() + 32, cell.top() + 2, ui.LstBases->width(), ui.LstBases->height());
    const bool inside = g->viewport()->rect().contains(box);
    if (inside) ui.LstBases->move(g->viewport()->mapTo(ui.P1N, box.topLeft()));
    ui.LstBases->setVisible(inside);
}

void NumberPanel::TBasesDblClick() {
    const int r = ui.TBases->currentRow();
    if (r < 1 || r > 4) return;
    const std::string t = GridCell(ui.TBases, r, 1).toStdString();
    const std::uint8_t b = bases_[static_cast<std::size_t>(r - 1)];
    if (!numbers::DigitsValid(t, b)) {
        util::ShowNotice(util::Fill(util::Tr("FPrin", "Expresión incorrecta en base %1"), {std::to_string(b)}), t);
        return;
    }
    const std::int32_t v = numbers::FromBase(b, t);
    if (v > 0) {
        PosaN(v);
    } else {
        util::ShowNotice(util::Tr("FPrin", "Error de magnitud"),
                         util::Tr("FPrin", "Supera el límite para enteros grandes"));
        BuidaN();
    }
}

void NumberPanel::LstBasesChange(const QString& text) {
    if (text.trimmed().isEmpty()) return;  // cleared to type another base: the base stays
    const std::int32_t value = util::StrToInt(text.toStdString());
    // Only a base with digits is used: "1" on the way to "12", "17" or "300" leave the
    // previous base in force.
    if (value < 2 || value > 16) return;
    bases_[3] = static_cast<std::uint8_t>(value);
    if (const std::optional<std::int32_t> selected = host_.SelectedNumber()) FillBaseTexts(*selected);
    host_.TellBoard();
}

void NumberPanel::LstBasesDblClick() {
    if (ui.LstBasesEdit->selectedText().isEmpty()) return;
    const QString text = ui.LstBases->currentText();
    SetGridCell(ui.TBases, 4, 0, text);
    const std::int32_t value = util::StrToInt(text.toStdString());
    if (value >= 2 && value <= 16) bases_[3] = static_cast<std::uint8_t>(value);
    host_.TellBoard();
}

}  // namespace workbench
