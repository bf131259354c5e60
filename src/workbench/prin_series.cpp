// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/prin_series.h"

#include <QListWidget>
#include <QScrollBar>

#include "guikit/strings.h"
#include "guikit/widgets.h"
#include "util/errors.h"
#include "util/notices.h"
#include "util/text.h"
#include "util/translation.h"
#include "workbench/panel_host.h"
#include "workbench/prin_form.h"
#include "workbench/prin_numpanel.h"

namespace workbench {

using guikit::ToQString;

namespace {

// The highlighted line of a list, -1 when none.
int Highlighted(const QListWidget* list) {
    // A row can stay current after its selection is cleared, so the current row alone does not
    // prove that a line is highlighted.
    const int row = list->currentRow();
    return (row >= 0 && list->item(row)->isSelected()) ? row : -1;
}

void Highlight(QListWidget* list, int row) {
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

void ShowLcmLimit() {
    util::ShowNotice(
        util::Tr("FPrin", "No se puede calcular el MCM"),
        util::Fill(util::Tr("FPrin", "Superado el límite para enteros grandes: %1"), {std::to_string(kLcmLimit)}));
}

}  // namespace

// The check comes before At() because place 0 would wrap to a huge index and throw, and a place
// just above count could read a number no longer in the series.
std::optional<std::int32_t> SeriesPanel::Selected() const {
    if (!serie_.HasSelection()) return std::nullopt;
    return serie_.At(serie_.selected);
}

// Takes the N field's text through conversion, the series' rules and the lcm limit, and touches
// the lists only once the series holds the number. A repeated number, a full series or a refused
// lcm leaves the typed text in the field; a negative number clears it.
void SeriesPanel::IncorporaNum() {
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
    case AddCheck::Negative:
        util::ShowNotice(util::Tr("FPrin", "Valor no permitido"), util::Tr("FPrin", "Sólo enteros positivos"));
        number_.BuidaN();
        return;
    case AddCheck::SameAsSelected: number_.BuidaN(); return;
    case AddCheck::Repeated:
        util::ShowNotice(util::Tr("FPrin", "Número repetido"), util::Tr("FPrin", "Ya está en la lista"));
        return;
    case AddCheck::Full:
        util::ShowNotice(util::Tr("FPrin", "Serie completa"), util::Tr("FPrin", "La serie ya tiene 20 números"));
        return;
    case AddCheck::Accept: break;
    }
    if (!serie_.Append(n)) {
        ShowLcmLimit();
        return;
    }
    // This must run before MostraRes1: it leaves the lcm's texts in BaseTexts() and the grid, and
    // MostraRes1 puts those of n back for the new line to read.
    MostraMCDMCM();
    number_.MostraRes1(n);
    const auto& texts = number_.BaseTexts();
    ui.IdLst->addItem(ToQString(t + '\t' + texts[0] + '\t' + texts[1]));
    LlistaLletres();
    host_.TellBoard();
}

// Borrows the number panel's conversion, which overwrites the grid and BaseTexts(), so the caller
// has to show or clear N afterwards.
void SeriesPanel::MostraMCDMCM() {
    // The value in decimal, base 16 and base 2, separated by runs of blanks.
    const auto show = [this](QLineEdit* field, std::int32_t value, std::size_t blanks) {
        number_.FillBaseTexts(value);
        const auto& texts = number_.BaseTexts();
        const std::string gap(blanks, ' ');
        guikit::SetFieldText(field, ToQString(std::to_string(value) + gap + texts[0] + gap + texts[1]));
    };
    show(ui.IdMCD, serie_.gcd, 23);
    show(ui.IdMCM, serie_.lcm, 17);
}

void SeriesPanel::LlistaLletres() {
    ui.LstNoms->clear();
    ui.CBLletres->clear();
    for (int k = 1; k <= serie_.count; ++k) {
        // Place 1 gives code 97, "a", and place 20 gives 116, "t".
        const QString letter(QChar(96 + k));
        ui.LstNoms->addItem(letter);
        ui.CBLletres->addItem(letter);
    }
    // Filling an empty combo box makes its first entry current; this leaves no letter chosen.
    ui.CBLletres->setCurrentIndex(-1);
    AlignLetters();
}

void SeriesPanel::AlignLetters() {
    // The viewport's place is relative to the list, so its y is added to the list's own to skip
    // the frame. With the list at 40 and a frame of 1, the letters start at 41.
    const QRect lines = ui.IdLst->viewport()->geometry();
    ui.LstNoms->setGeometry(ui.LstNoms->x(), ui.IdLst->y() + lines.y(), ui.LstNoms->width(), lines.height());
    ui.LstNoms->verticalScrollBar()->setValue(ui.IdLst->verticalScrollBar()->value());
}

void SeriesPanel::BtBrrclick() {
    const int line = Highlighted(ui.IdLst);
    // Remove() also returns false for a place outside the series; ruling that out here leaves the
    // lcm limit as the one cause of a refusal.
    if (line < 0 || line >= serie_.count) return;
    if (!serie_.Remove(static_cast<std::uint8_t>(line + 1))) {
        ShowLcmLimit();  // nothing changes
        return;
    }
    // takeItem() hands the item over to the caller, which must delete it.
    delete ui.IdLst->takeItem(line);
    LlistaLletres();
    // An emptied series keeps its last gcd and lcm, so the fields are cleared rather than filled
    // from it.
    if (serie_.count > 0)
        MostraMCDMCM();
    else
        NetejaMD();
    number_.BuidaN();
}

void SeriesPanel::ReiniciaSerie() {
    ui.IdLst->clear();
    ui.LstNoms->clear();
    ui.CBLletres->clear();
    // The series is emptied before BuidaN(), so whoever that call tells already finds no numbers.
    serie_.Clear();
    NetejaMD();
    number_.BuidaN();  // tells the "Aprender" windows
}

void SeriesPanel::BtRstClick() {
    if (serie_.count == 0) return;
    if (util::AskYesNo(util::Tr("FPrin", "Confirmar reset"), util::Tr("FPrin", "¿Eliminar todos los números?"),
                       util::kIconExclamation) != util::kAnswerNo)
        ReiniciaSerie();
}

void SeriesPanel::SelectPlace(int line, QListWidget* other) {
    serie_.selected = static_cast<std::uint8_t>(line + 1);
    if (line >= 0 && line < serie_.count) {
        number_.PosaN(serie_.At(serie_.selected));
        Highlight(other, line);
    }
}

void SeriesPanel::IdLstClick() { SelectPlace(Highlighted(ui.IdLst), ui.LstNoms); }

void SeriesPanel::LstNomsClick() { SelectPlace(Highlighted(ui.LstNoms), ui.IdLst); }

// Rewrites the factorisation alone; N, the factorial and the grid stay.
void SeriesPanel::IdLstDblClick() {
    const int line = Highlighted(ui.IdLst);
    if (line >= 0 && line < serie_.count) number_.MostraDF(serie_.At(static_cast<std::uint8_t>(line + 1)));
}

void SeriesPanel::NetejaMD() {
    ui.IdMCD->clear();
    ui.IdMCM->clear();
}

bool SeriesPanel::SelectNumber(std::int32_t n) {
    for (std::uint8_t place = 1; place <= serie_.count; ++place) {
        if (serie_.At(place) != n) continue;
        // A click would already have highlighted this line; SelectPlace() only highlights the
        // other list.
        Highlight(ui.IdLst, place - 1);
        SelectPlace(place - 1, ui.LstNoms);
        return true;
    }
    return false;
}

// Only the highlights go. The series keeps its selected place, so Selected() and CheckAdd() still
// see that number.
void SeriesPanel::Unselect() {
    Highlight(ui.IdLst, -1);
    Highlight(ui.LstNoms, -1);
}

}  // namespace workbench
