// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form of the progress report dialog: the pupil's name and course, and its buttons.
#pragma once

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace learn {

struct InformeForm {
    QLabel *LNombre, *LCurso;
    QLineEdit *EdNombre, *EdCurso;
    QPushButton *BtGuardar, *BtCancelar;
};

void BuildInformeForm(QDialog* window, InformeForm& f);

}  // namespace learn
