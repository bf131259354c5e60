// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's series panel: the series (workbench::Serie, whose rules it maps to notices),
// its lists of lines and letters, the letters box of the operation panel and the mcd and MCM
// fields. It works on those controls of the window's form and shows its numbers through the
// number panel.
#pragma once

#include <cstdint>
#include <optional>

#include "workbench/serie.h"

class QListWidget;

namespace workbench {

class NumberPanel;
class PanelHost;
struct PrinForm;

class SeriesPanel {
public:
    SeriesPanel(PrinForm& form, NumberPanel& number_panel, PanelHost& host)
        : ui(form), number_(number_panel), host_(host) {}

    const Serie& Series() const { return serie_; }
    std::optional<std::int32_t> Selected() const;

    void IncorporaNum();  // adds the number typed in the N field
    void LlistaLletres();
    void MostraMCDMCM();
    void ReiniciaSerie();
    void NetejaMD();

    void BtBrrclick();  // removes the number of the highlighted line
    void BtRstClick();  // asks, then empties the series
    void IdLstClick();
    void LstNomsClick();
    void IdLstDblClick();

    // Selects the number's place as a click on its line does; false when it is not in the series.
    bool SelectNumber(std::int32_t n);
    void Unselect();      // no line of either list highlighted
    void AlignLetters();  // the letters' list level with the lines, at the same scroll position

private:
    void SelectPlace(int line, QListWidget* other);

    PrinForm& ui;
    NumberPanel& number_;
    PanelHost& host_;
    Serie serie_;
};

}  // namespace workbench
