// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/progress_form.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "learn/windows/working_view.h"

#include "guikit/form.h"

namespace learn {

// Makes the controls of the progress window, keeps their pointers in `f` and stacks them: the
// table, the line that tells where the progress is kept, and the row of buttons. It connects no
// signals and fills in no progress; TFProgreso does both after this returns.
void BuildProgresoForm(QDialog* window, ProgresoForm& f) {
    guikit::SetUpWindow(window, {"FProgreso",
                                 QT_TRANSLATE_NOOP("FProgreso", "Progreso"),
                                 guikit::kSizableFrame,
                                 guikit::TextFont(13),
                                 {620, 440}});
    guikit::FormBuilder b(window);
    f.Tabla = b.Put(new WorkingView(window), {"Tabla", {}, 0},
                    QT_TRANSLATE_NOOP("FProgreso", "Progreso por tipo de ejercicio"));
    // Tab goes on to the buttons instead of staying in the text.
    f.Tabla->setTabChangesFocus(true);
    // Empty until TFProgreso::Show writes the path in it.
    f.Donde = b.Label(window, {"Donde", {}}, "");
    f.Donde->setWordWrap(true);
    f.Donde->setTextInteractionFlags(Qt::TextSelectableByMouse);
    f.BtInforme = b.Button(window, {"BtInforme", {}, 1}, QT_TRANSLATE_NOOP("FProgreso", "&Guardar informe..."),
                           QT_TRANSLATE_NOOP("FProgreso", "Guardar informe"));
    f.BtReiniciar = b.Button(window, {"BtReiniciar", {}, 2}, QT_TRANSLATE_NOOP("FProgreso", "&Reiniciar progreso..."),
                             QT_TRANSLATE_NOOP("FProgreso", "Reiniciar progreso"));
    f.BtCerrar = b.Button(window, {"BtCerrar", {}, 3}, QT_TRANSLATE_NOOP("FProgreso", "Cerrar"),
                          QT_TRANSLATE_NOOP("FProgreso", "Cerrar"));
    // Enter closes the window unless another button has the focus, so it does not start a reset by
    // chance.
    f.BtCerrar->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(f.BtInforme);
    buttons->addWidget(f.BtReiniciar);
    buttons->addStretch(1);
    buttons->addWidget(f.BtCerrar);
    auto* layout = new QVBoxLayout(window);
    // The only stretch in the column: extra height goes to the table.
    layout->addWidget(f.Tabla, 1);
    layout->addWidget(f.Donde);
    layout->addLayout(buttons);
    // Comes after the last control is made, since the order covers tab numbers 0 to 3.
    b.ApplyTabOrder();
}

}  // namespace learn
