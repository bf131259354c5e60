// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/progress_report_form.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "guikit/form.h"
#include "guikit/language.h"

namespace learn {

namespace {

// Builds the dialog that asks for a pupil's name and course: two labelled fields in a grid, with
// the save and cancel buttons under them. The fields start empty and the save button enabled;
// TFInforme fills the fields, connects the signals and decides when saving is allowed.
constexpr int kLongest = 60;  // characters of a name or a course: the report stays on one page

}  // namespace

void BuildInformeForm(QDialog* window, InformeForm& f) {
    guikit::SetUpWindow(window, {"FInforme",
                                 QT_TRANSLATE_NOOP("FInforme", "Guardar informe de progreso"),
                                 guikit::kDialogFrame,
                                 guikit::TextFont(13),
                                 {}});
    guikit::FormBuilder b(window);
    f.LNombre = b.Label(window, {"LNombre", {}}, QT_TRANSLATE_NOOP("FInforme", "&Nombre:"));
    f.EdNombre = b.Edit(new QLineEdit(window), {"EdNombre", {}, 0}, QT_TRANSLATE_NOOP("FInforme", "Nombre del alumno"));
    f.LCurso = b.Label(window, {"LCurso", {}}, QT_TRANSLATE_NOOP("FInforme", "&Curso:"));
    f.EdCurso = b.Edit(new QLineEdit(window), {"EdCurso", {}, 1}, QT_TRANSLATE_NOOP("FInforme", "Curso"));
    guikit::SetPlaceholder(f.EdCurso, "FInforme", QT_TRANSLATE_NOOP("FInforme", "por ejemplo, 1º ESO B"));
    // Both fields share one limit and one least width, so they stay alike.
    for (QLineEdit* field : {f.EdNombre, f.EdCurso}) {
        field->setMaxLength(kLongest);
        // Room for about 32 average characters in the field's own font; a longer name, up to the
        // limit of 60, scrolls inside it.
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 32);
    }
    // The "&" of a label works only through its buddy: Alt+N puts the cursor in the name field.
    f.LNombre->setBuddy(f.EdNombre);
    f.LCurso->setBuddy(f.EdCurso);
    f.BtGuardar = b.Button(window, {"BtGuardar", {}, 2}, QT_TRANSLATE_NOOP("FInforme", "&Guardar..."),
                           QT_TRANSLATE_NOOP("FInforme", "Guardar el informe"));
    f.BtCancelar = b.Button(window, {"BtCancelar", {}, 3}, QT_TRANSLATE_NOOP("FInforme", "Cancelar"),
                            QT_TRANSLATE_NOOP("FInforme", "Cancelar"));
    // Enter in either field presses this button, and does nothing while it is disabled.
    f.BtGuardar->setDefault(true);
    auto* grid = new QGridLayout(window);
    grid->addWidget(f.LNombre, 0, 0);
    grid->addWidget(f.EdNombre, 0, 1);
    grid->addWidget(f.LCurso, 1, 0);
    grid->addWidget(f.EdCurso, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(f.BtGuardar);
    buttons->addWidget(f.BtCancelar);
    // Row 2, column 0, one row high and two columns wide: the buttons run under both labels and
    // fields.
    grid->addLayout(buttons, 2, 0, 1, 2);
    // A wider dialog widens the fields, not the labels.
    grid->setColumnStretch(1, 1);
    b.ApplyTabOrder();
}

}  // namespace learn
