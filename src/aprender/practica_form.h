// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practicar" window's form and the exercise sheet dialog's form.
#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextBrowser;

namespace aprender {

struct PracticaForm {
    QLabel *LEjercicio, *LDesde, *LHasta, *Pregunta, *LRespuesta, *Veredicto, *Puntos;
    QComboBox* CbEjercicio;
    QSpinBox *SpDesde, *SpHasta;
    QPushButton *BtNuevo, *BtSerie, *BtComprobar, *BtSolucion, *BtHoja, *BtCerrar;
    QLineEdit* EdRespuesta;
    QTextBrowser* Solucion;  // the working, shown on request
};

void BuildPracticaForm(QDialog* window, PracticaForm& f);

struct HojaForm {
    QCheckBox* Tipos[5];  // one per kind of exercise, in the order of learn::Kind
    QLabel *LCuantos, *LDesde, *LHasta, *LSemilla;
    QSpinBox *SpCuantos, *SpDesde, *SpHasta, *SpSemilla;
    QPushButton *BtOtra, *BtGuardar, *BtCancelar;
};

void BuildHojaForm(QDialog* window, HojaForm& f);

}  // namespace aprender
