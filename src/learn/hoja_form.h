// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise sheet dialog's form: the kinds of exercise, how many, the range and the seed.
#pragma once

#include <vector>

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QSpinBox;

namespace learn {

struct HojaForm {
    std::vector<QCheckBox*> Tipos;  // one per kind of exercise, in the order of learn::Kinds()
    QLabel *LCuantos, *LDesde, *LHasta, *LSemilla;
    QSpinBox *SpCuantos, *SpDesde, *SpHasta, *SpSemilla;
    QPushButton *BtOtra, *BtGuardar, *BtCancelar;
};

void BuildHojaForm(QDialog* window, HojaForm& f);

}  // namespace learn
