// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento" window's form: the working, its buttons, and the size of its text.
#pragma once

#include "learn/windows/working_view.h"

class QAction;
class QDialog;
class QLabel;
class QPushButton;
class QTimer;

namespace learn {

struct ProcedForm {
    WorkingView* Texto;
    QPushButton *BtCopiar, *BtGuardar, *BtReducir, *BtAmpliar, *BtCerrar;
    QLabel* Tamano;                             // the size of the working, "100 %"
    QAction *Ampliar, *Reducir, *TamanoNormal;  // Ctrl +, Ctrl −, Ctrl 0 anywhere in the window
    QTimer* Refresco;                           // brings the working up to date on the next turn of the event loop
};

void BuildProcedForm(QDialog* window, ProcedForm& f);

}  // namespace learn
