// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's form: the table of the progress, where it is kept, and its buttons:
// the report to hand in, starting afresh, closing.
#pragma once

#include "learn/windows/working_view.h"

class QDialog;
class QLabel;
class QPushButton;

namespace learn {

struct ProgresoForm {
    WorkingView* Tabla;  // the progress of every kind, and what needs work
    QLabel* Donde;       // where it is kept
    QPushButton *BtInforme, *BtReiniciar, *BtCerrar;
};

void BuildProgresoForm(QDialog* window, ProgresoForm& f);

}  // namespace learn
