// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form: every control with its name, place, size, font, colours and tab
// order, as the layout defines them. Behaviour is bound elsewhere (TFprin).
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include "workbench/widgets.h"

class QMainWindow;

namespace workbench {

inline constexpr int kClientWidth = 815;
inline constexpr int kClientHeight = 390;

struct PrinForm {
    QWidget* client = nullptr;  // the window's client area
    QFrame *PN, *P1N, *Panel1, *Panel2;
    // The N panel.
    QLabel* Label1;
    EditField* IdN;
    QPushButton *BtOk, *BtNou;
    // The results panel.
    QLabel *Label9, *Label10, *Label11;
    QLineEdit *RDF, *RFctl;
    QTableWidget* TBases;
    QComboBox* LstBases;
    EditField* LstBasesEdit;  // the combo box's text field
    // The series panel.
    QLabel *Label2, *Label7, *Label8, *Label12, *Label5, *Label3;
    QPushButton *BtMes, *BtBrr, *BtRst;
    QListWidget *LstNoms, *IdLst;
    QLineEdit *IdMCD, *IdMCM;
    // The operation panel.
    QLabel* Label4;
    EditField* EdOp;
    QLineEdit* ResOp;
    QPushButton *BtIgual, *Btsum, *BtRest, *BtMult, *BtDiv, *BtPot, *BtFct, *BtPar1, *BtPar2, *BtAnd, *BtOr, *BtBrrOp;
    QComboBox* CBLletres;
    // The menu bar.
    QMenuBar* MainMenu1;
    QMenu *Archivo1, *Info1;
    QAction *OpGuard, *N1, *OpSurt, *Info2, *Opweb, *QuantaIntCo1;
};

void BuildPrinForm(QMainWindow* window, PrinForm& f);

// The row labels of the bases grid, its fixed cells drawn as header cells.
void SetGridCell(QTableWidget* grid, int row, int column, const QString& text);
QString GridCell(const QTableWidget* grid, int row, int column);

}  // namespace workbench
