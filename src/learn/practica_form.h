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
    QLabel *LEjercicio, *LDesde, *LHasta, *Pregunta, *LRespuesta, *Veredicto, *Puntos;
    QComboBox* CbEjercicio;
    QSpinBox *SpDesde, *SpHasta;
    QPushButton *BtNuevo, *BtSerie, *BtComprobar, *BtSolucion, *BtHoja, *BtCerrar;
    QLineEdit* EdRespuesta;
    QTextBrowser* Solucion;  // the working, shown on request
};

void BuildPracticaForm(QDialog* window, PracticaForm& f);

}  // namespace learn
