// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practicar" window's form.
#pragma once

#include "learn/windows/working_view.h"

#include "learn/windows/level_picker.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace learn {

struct PracticaForm {
    QLabel *LEjercicio, *LSentido, *Pregunta, *LRespuesta, *Veredicto, *Pasos, *Puntos, *Progreso;
    QComboBox* CbEjercicio;
    QComboBox* CbSentido;  // base 2 both ways: which way, or either at random (shown for that kind only)
    LevelPicker Nivel;
    QPushButton *BtNuevo, *BtSerie, *BtPropio, *BtComprobar, *BtPista, *BtSolucion, *BtHoja, *BtProgreso, *BtCerrar;
    QLineEdit* EdRespuesta;
    // An operation with integers: the answer, or its lines of working one a line (shown instead
    // of EdRespuesta; Intro checks, Mayús+Intro starts a new line).
    QPlainTextEdit* EdLineas;
    WorkingView* Solucion;  // the working, shown on request
};

void BuildPracticaForm(QDialog* window, PracticaForm& f);

}  // namespace learn
