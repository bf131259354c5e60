// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practicar" window's form.
#pragma once

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextBrowser;

namespace learn {

struct PracticaForm {
    QLabel *LEjercicio, *LNivel, *LDesde, *LHasta, *Pregunta, *LRespuesta, *Veredicto, *Pasos, *Puntos, *Progreso;
    QComboBox *CbEjercicio, *CbNivel;  // CbNivel: "Nivel 1" to "Nivel 3", then "Personalizado" (the range)
    QSpinBox *SpDesde, *SpHasta;
    QPushButton *BtNuevo, *BtSerie, *BtComprobar, *BtPista, *BtSolucion, *BtHoja, *BtProgreso, *BtCerrar;
    QLineEdit* EdRespuesta;
    QTextBrowser* Solucion;  // the working, shown on request
};

// The level box's entry for "Personalizado".
inline constexpr int kCustomLevel = 3;

void BuildPracticaForm(QDialog* window, PracticaForm& f);

}  // namespace learn
