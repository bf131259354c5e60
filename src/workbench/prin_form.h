// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form: every control with its name, place, size, caption, font, colours,
// accessible name and tab place, one builder line each. Behaviour is bound by TFprin.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

#include <array>

#include "guikit/widgets.h"

class QMainWindow;

namespace workbench {

inline constexpr int kClientWidth = 815;
inline constexpr int kClientHeight = 390;

struct PrinForm {
    QWidget* client = nullptr;  // the window's client area
    QFrame *PN, *P1N, *Panel1, *Panel2;
    // The N panel.
    QLabel* Label1;
    guikit::EditField* IdN;
    QPushButton *BtOk, *BtNou;
    // The results panel.
    QLabel *Label9, *Label10, *Label11;
    QLineEdit *RDF, *RFctl;
    QTableWidget* TBases;
    QComboBox* LstBases;
    guikit::EditField* LstBasesEdit;  // the combo box's text field
    // The series panel.
    QLabel *Label2, *Label7, *Label8, *Label12, *Label5, *Label3;
    QPushButton *BtMes, *BtBrr, *BtRst;
    QListWidget *LstNoms, *IdLst;
    QLineEdit *IdMCD, *IdMCM;
    // The operation panel.
    QLabel* Label4;
    guikit::EditField* EdOp;
    QLineEdit* ResOp;
    QPushButton *BtIgual, *Btsum, *BtRest, *BtMult, *BtDiv, *BtPot, *BtFct, *BtPar1, *BtPar2, *BtAnd, *BtOr, *BtBrrOp;
    QComboBox* CBLletres;
    QLabel* LCalc;           // shown while a long evaluation runs
    QShortcut* TeclaCancel;  // Esc, which cancels a long evaluation (on while one runs)
    // The menu bar. The Tools menu is made at creation from the language tables, and goes
    // before "Aprender"; "Idioma" comes last.
    QMenuBar* MainMenu1;
    QMenu *Archivo1, *Info1, *Aprender1, *Idioma1;
    QAction *OpGuard, *N1, *OpSurt, *Info2, *Opweb, *QuantaIntCo1, *OpAyuda;
    QAction* OpRecupera;  // "Recuperar la última serie", after "Guardar"
    QAction *OpProced, *OpPractica;
    std::array<QAction*, 3> Idiomas;  // Català, English, Español: the caption tables' order
};

// The operation panel's insertion buttons: the builder makes them from this table and the
// window binds each to insert its text into the expression.
struct InsertButton {
    QPushButton* PrinForm::*button;
    const char* name;
    int x;
    int tab;
    const char* caption;
    const char* inserts;
    const char* accessible_name;
    bool narrow;  // "Arial Narrow" 12 rather than the panel's 13 bold
};
extern const std::array<InsertButton, 10> kInsertButtons;

void BuildPrinForm(QMainWindow* window, PrinForm& f);

// The cells of the bases grid; the fixed cells are drawn as header cells.
void SetGridCell(QTableWidget* grid, int row, int column, const QString& text);
QString GridCell(const QTableWidget* grid, int row, int column);

}  // namespace workbench
