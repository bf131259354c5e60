// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento" window's form: the working, and its buttons.
#pragma once

class QDialog;
class QPushButton;
class QTextBrowser;

namespace aprender {

struct ProcedForm {
    QTextBrowser* Texto;
    QPushButton *BtCopiar, *BtGuardar, *BtCerrar;
};

void BuildProcedForm(QDialog* window, ProcedForm& f);

}  // namespace aprender
