// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/proced_form.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "guikit/form.h"

namespace learn {

// Creates the window's controls, lays them out with the text above a row of buttons, and leaves
// their pointers in the form for the caller to connect. The refresh timer is set up here but not
// started.
void BuildProcedForm(QDialog* window, ProcedForm& f) {
    // A window of its own that grows with its text: laid out, not placed.
    guikit::SetUpWindow(window, {"FProced", "Procedimiento", guikit::kSizableFrame, guikit::TextFont(13), {560, 680}});
    guikit::FormBuilder b(window);
    f.Texto = b.Put(new QTextBrowser(window), {"Texto", {}, 0}, "Procedimiento");
    f.Texto->setOpenLinks(false);
    f.Texto->setTabChangesFocus(true);  // Tab goes on to the buttons
    f.Texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    f.BtCopiar = b.Button(window, {"BtCopiar", {}, 1}, "&Copiar", "Copiar el procedimiento");
    f.BtGuardar = b.Button(window, {"BtGuardar", {}, 2}, "&Guardar...", "Guardar el procedimiento");
    f.BtCerrar = b.Button(window, {"BtCerrar", {}, 3}, "Cerrar", "Cerrar");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(f.BtCopiar);
    buttons->addWidget(f.BtGuardar);
    // The stretch takes the spare width, keeping Cerrar apart at the right edge.
    buttons->addStretch(1);
    buttons->addWidget(f.BtCerrar);
    auto* layout = new QVBoxLayout(window);
    // Only the text has a stretch factor, so it takes the extra height.
    layout->addWidget(f.Texto, 1);
    layout->addLayout(buttons);
    b.ApplyTabOrder();
    f.Refresco = new QTimer(window);
    f.Refresco->setObjectName("Refresco");
    // Single shot with no delay: several starts within one turn of the event loop give one
    // timeout.
    f.Refresco->setSingleShot(true);
    f.Refresco->setInterval(0);
}

}  // namespace learn
