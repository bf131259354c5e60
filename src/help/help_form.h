// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form of the help window "Ayuda": the search and the list of pages on the left, the page on
// the right, the way back and forward and the size of the text above.
#pragma once

#include <QTextBrowser>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QPushButton;

namespace help {

// Shows the pages of the manual in the language chosen: a page is asked for as
// "qrc:/help/<page>.md", whatever the language, and read from the folder of the language in use,
// so the way back and forward and a reload follow a change of language.
class PageView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

struct AyudaForm {
    QPushButton *BtAtras, *BtAdelante, *BtIndice, *BtReducir, *BtAmpliar, *BtCerrar;
    QLabel *Tamano, *LBuscar, *Encontradas;
    QLineEdit* Buscar;
    QListWidget* Paginas;
    PageView* Texto;
    QAction *Ampliar, *Reducir, *TamanoNormal, *IrABuscar, *Atras, *Adelante, *Indice, *Cerrar;
};

void BuildAyudaForm(QMainWindow* window, AyudaForm& f);

}  // namespace help
