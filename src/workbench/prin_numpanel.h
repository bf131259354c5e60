// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's number panel: N, its factorisation, its factorial and the bases grid with
// its chosen base. It holds the display bases, the current number's texts in them (BaseTexts)
// and the N on show, and works on its own controls of the window's form: IdN, RDF, RFctl,
// TBases and LstBases.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "numbers/notation.h"

namespace workbench {

class PanelHost;
struct PrinForm;

class NumberPanel {
public:
    NumberPanel(PrinForm& form, PanelHost& host) : ui(form), host_(host) {}

    const numbers::Bases& DisplayBases() const { return bases_; }
    // Entry k: the last number FillBaseTexts wrote in the base of entry k of the display bases.
    const std::array<std::string, 4>& BaseTexts() const { return base_texts_; }
    std::optional<std::int32_t> ShownN() const { return shown_n_; }
    // The texts it wrote in words ("No calculable"), in the language chosen since.
    void Retell();

    void MostraDF(std::int32_t n);
    void FillBaseTexts(std::int32_t n);
    void MostraRes1(std::int32_t n);
    void PosaN(std::int32_t n);
    void BuidaN();

    // The grid's current row converted back into N.
    void TBasesDblClick();
    // The chosen base typed or picked; its label set by a double click.
    void LstBasesChange(const QString& text);
    void LstBasesDblClick();

    void FitGridColumn();  // the number column as wide as its longest text, at least as designed
    void PlaceBaseBox();   // the chosen-base box over row 4's fixed cell, after its " B ="

private:
    void ShowFactorial(std::int32_t n);
    PrinForm& ui;
    PanelHost& host_;
    numbers::Bases bases_;
    std::array<std::string, 4> base_texts_;
    std::optional<std::int32_t> shown_n_;
};

}  // namespace workbench
