// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprender/proced_form.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/form.h"

namespace aprender {

void BuildProcedForm(QDialog* window, ProcedForm& f) {
    window->setObjectName("FProced");
    window->setWindowTitle(QStringLiteral("Procedimiento"));
    // A free font by its own name: the text holds many formats, each resolving its family.
    QFont text_font(QStringLiteral("DejaVu Sans"));
    text_font.setPixelSize(13);
    window->setFont(text_font);
    window->resize(560, 680);
    // A window of its own that grows with its text: laid out, not placed.
    gui::FormBuilder b(window);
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
    buttons->addStretch(1);
    buttons->addWidget(f.BtCerrar);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(f.Texto, 1);
    layout->addLayout(buttons);
    b.ApplyTabOrder();
}

}  // namespace aprender
