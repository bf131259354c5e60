// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form of "Escribir un ejercicio": the kind, what its data need (the direction of base 2, the
// base, the story), the data as typed, why they cannot make an exercise, and the buttons.
#pragma once

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace learn {

struct PropioForm {
    QLabel *LEjercicio, *LSentido, *LBase, *LHistoria, *LDatos;
    QComboBox *CbEjercicio, *CbSentido, *CbBase, *CbHistoria;
    QLineEdit* EdDatos;
    QLabel* Motivo;  // why the data cannot make the exercise, or what was added to the sheet
    QPushButton *BtPracticar, *BtHoja, *BtCancelar;
};

// The bases a change of base offers, in CbBase's order: 2 to 16 but 10.
int BaseAt(int index);
int IndexOfBase(int base);

void BuildPropioForm(QDialog* window, PropioForm& f);

}  // namespace learn
