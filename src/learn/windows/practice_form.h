// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practicar" window's form.
#pragma once

#include "learn/windows/level_picker.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace learn {

struct PracticaForm {
    QLabel *LEjercicio, *Pregunta, *LRespuesta, *Veredicto, *Pasos, *Puntos, *Progreso;
    QComboBox* CbEjercicio;
    LevelPicker Nivel;
    QPushButton *BtNuevo, *BtSerie, *BtComprobar, *BtPista, *BtSolucion, *BtHoja, *BtProgreso, *BtCerrar;
    QLineEdit* EdRespuesta;
    QTextBrowser* Solucion;  // the working, shown on request
};

void BuildPracticaForm(QDialog* window, PracticaForm& f);

}  // namespace learn
