// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What exercises are drawn from, chosen the same way in Practicar and in the sheet dialog: "Nivel
// 1" to "Nivel 3", or "Personalizado" with its range "Desde"–"Hasta" (enabled only then; below 0
// for the exercises with integers, kept to 0 and up for the others).
#pragma once

#include "learn/exercises.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

namespace guikit {
class FormBuilder;
}

namespace learn {

struct LevelPicker {
    QLabel *LNivel, *LDesde, *LHasta;
    QComboBox* CbNivel;
    QSpinBox *SpDesde, *SpHasta;

    // The level box's entry for "Personalizado".
    static constexpr int kCustom = 3;

    // The level chosen (1 to 3, or 0 for the range) and the range.
    Plan Chosen() const;
    // The range's boxes are enabled for "Personalizado" only; called when the level changes.
    void EnableRange();
    // The same choice as another picker.
    void Take(const LevelPicker& other);
};

// Builds the picker's controls, each with its accessible name and its buddy, at tab places `tab`
// (the level), `tab + 1` and `tab + 2` (the range).
void BuildLevelPicker(QWidget* window, guikit::FormBuilder& b, int tab, LevelPicker& p);

}  // namespace learn
