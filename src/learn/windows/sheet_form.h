// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise sheet dialog's form: the kinds of exercise, how many, the level or the range, the
// numbers of an m.c.d. or m.c.m., the versions, the key with the working, and the seed.
#pragma once

#include <vector>

#include "learn/windows/level_picker.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QSpinBox;

namespace learn {

struct HojaForm {
    std::vector<QCheckBox*> Tipos;  // one per kind of exercise, in the order of learn::Kinds()
    QLabel *LCuantos, *LGrupo, *LVersiones, *LSemilla;
    QSpinBox *SpCuantos, *SpVersiones, *SpSemilla;
    LevelPicker Nivel;
    QComboBox* CbGrupo;          // "Según el nivel", "2", "3"
    QCheckBox* ChProcedimiento;  // "Soluciones con el procedimiento"
    QCheckBox* ChCuadriculado;   // squared paper to work on
    QLabel* Propios;             // the exercises of one's own the sheet starts with
    QPushButton* BtQuitar;       // takes them away
    QPushButton *BtOtra, *BtGuardar, *BtCancelar;
};

void BuildHojaForm(QDialog* window, HojaForm& f);

}  // namespace learn
