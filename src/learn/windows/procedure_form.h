// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento" window's form: a field for an operation to work out and its "Paso a paso"
// box, the working, its buttons, and the size of its text.
#pragma once

#include "learn/windows/working_view.h"

class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace learn {

struct ProcedForm {
    QLineEdit* Operacion;  // an operation typed as school writes it, worked before the rest
    QCheckBox* PasoAPaso;  // one operation per line
    WorkingView* Texto;
    QPushButton *BtCopiar, *BtGuardar, *BtProyectar, *BtReducir, *BtAmpliar, *BtCerrar;
    QLabel* Tamano;                             // the size of the working, "100 %"
    QAction *Ampliar, *Reducir, *TamanoNormal;  // Ctrl +, Ctrl −, Ctrl 0 anywhere in the window
    QAction* Proyectar;                         // F11: the working over the whole screen, line by line
    QTimer* Refresco;  // brings the working up to date on the next turn of the event loop, or after a pause in typing
};

void BuildProcedForm(QDialog* window, ProcedForm& f);

}  // namespace learn
