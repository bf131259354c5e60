// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento" window's form: the working, and its buttons.
#pragma once

class QDialog;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace learn {

struct ProcedForm {
    QTextBrowser* Texto;
    QPushButton *BtCopiar, *BtGuardar, *BtCerrar;
    QTimer* Refresco;  // brings the working up to date on the next turn of the event loop
};

void BuildProcedForm(QDialog* window, ProcedForm& f);

}  // namespace learn
