// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/level_picker.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "guikit/form.h"
#include "guikit/language.h"
#include "util/limits.h"

namespace learn {

// Builds a level box with two range boxes and reads them back as a Plan. BuildLevelPicker must run
// first, since the methods follow the control pointers without checking them. The range is put in
// the plan even when a level is chosen, so plan.level being 0 is what tells that it counts.
Plan LevelPicker::Chosen() const {
    Plan plan;
    const int level = CbNivel->currentIndex();
    // Indexes 0 to 2 become levels 1 to 3; kCustom gives 0, and so does -1, which Qt returns when
    // nothing is selected.
    plan.level = level >= 0 && level < kCustom ? level + 1 : 0;
    plan.range = {SpDesde->value(), SpHasta->value()};
    return plan;
}

void LevelPicker::EnableRange() {
    const bool custom = CbNivel->currentIndex() == kCustom;
    SpDesde->setEnabled(custom);
    SpHasta->setEnabled(custom);
}

void LevelPicker::Take(const LevelPicker& other) {
    CbNivel->setCurrentIndex(other.CbNivel->currentIndex());
    SpDesde->setValue(other.SpDesde->value());
    SpHasta->setValue(other.SpHasta->value());
    // Called directly, so the range boxes are right even if the index did not change and the combo
    // box sent no signal.
    EnableRange();
}

void BuildLevelPicker(QWidget* window, guikit::FormBuilder& b, int tab, LevelPicker& p) {
    const QByteArray context = b.SwapContext("LevelPicker");  // the same texts in every window
    p.LNivel = b.Label(window, {"LNivel", {}}, QT_TRANSLATE_NOOP("LevelPicker", "N&ivel:"));
    p.CbNivel = b.Combo(window, {"CbNivel", {}, tab}, QT_TRANSLATE_NOOP("LevelPicker", "Nivel"));
    // The order is part of the logic: Chosen takes the level from the index, and "Personalizado"
    // must stay at kCustom.
    guikit::SetItems(p.CbNivel, "LevelPicker",
                     {QT_TRANSLATE_NOOP("LevelPicker", "Nivel 1"), QT_TRANSLATE_NOOP("LevelPicker", "Nivel 2"),
                      QT_TRANSLATE_NOOP("LevelPicker", "Nivel 3"), QT_TRANSLATE_NOOP("LevelPicker", "Personalizado")});
    p.LDesde = b.Label(window, {"LDesde", {}}, QT_TRANSLATE_NOOP("LevelPicker", "&Desde:"));
    p.SpDesde = b.NumberBox(window, {"SpDesde", {}, tab + 1}, QT_TRANSLATE_NOOP("LevelPicker", "Desde"),
                            -util::kMaxInteger, util::kMaxInteger, 2);
    p.LHasta = b.Label(window, {"LHasta", {}}, QT_TRANSLATE_NOOP("LevelPicker", "Has&ta:"));
    p.SpHasta = b.NumberBox(window, {"SpHasta", {}, tab + 2}, QT_TRANSLATE_NOOP("LevelPicker", "Hasta"),
                            -util::kMaxInteger, util::kMaxInteger, 100);
    b.SwapContext(context);
    p.LNivel->setBuddy(p.CbNivel);
    p.LDesde->setBuddy(p.SpDesde);
    p.LHasta->setBuddy(p.SpHasta);
    p.EnableRange();
}

}  // namespace learn
