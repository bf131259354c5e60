// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/own_form.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "guikit/form.h"
#include "guikit/language.h"
#include "learn/exercises.h"

namespace learn {

// Lays out the dialog for writing one's own exercise and maps between a base and its place in the
// base box. The list of bases leaves out 10, so places 0 to 7 are bases 2 to 9 and places 8 to 13
// are bases 11 to 16. BuildPropioForm creates the controls and stores them in the form, then
// arranges them in a grid; it connects no signals.
int BaseAt(int index) { return index < 8 ? index + 2 : index + 3; }
// The inverse of BaseAt: 9 gives 7 and 11 gives 8. The base must be one that is in the list, so
// not 10.
int IndexOfBase(int base) { return base < 10 ? base - 2 : base - 3; }

void BuildPropioForm(QDialog* window, PropioForm& f) {
    using guikit::TextFont;
    guikit::SetUpWindow(
        window,
        {"FPropio", QT_TRANSLATE_NOOP("FPropio", "Escribir un ejercicio"), guikit::kDialogFrame, TextFont(13), {}});
    guikit::FormBuilder b(window);
    f.LEjercicio = b.Label(window, {"LEjercicio", {}}, QT_TRANSLATE_NOOP("FPropio", "&Ejercicio:"));
    f.CbEjercicio = b.Combo(window, {"CbEjercicio", {}, 0}, QT_TRANSLATE_NOOP("FPropio", "Ejercicio"));
    // Items are added in the order of Kinds(), so an index in this box is also an index there.
    for (const KindInfo& k : Kinds()) f.CbEjercicio->addItem(QString::fromStdString(KindName(k.kind)));
    f.LSentido = b.Label(window, {"LSentido", {}}, QT_TRANSLATE_NOOP("FPropio", "&Sentido:"));
    f.CbSentido = b.Combo(window, {"CbSentido", {}, 1}, QT_TRANSLATE_NOOP("FPropio", "Sentido"));
    guikit::SetItems(
        f.CbSentido, "FPropio",
        {QT_TRANSLATE_NOOP("FPropio", "De base 10 a base 2"), QT_TRANSLATE_NOOP("FPropio", "De base 2 a base 10")});
    f.LBase = b.Label(window, {"LBase", {}}, QT_TRANSLATE_NOOP("FPropio", "&Base:"));
    f.CbBase = b.Combo(window, {"CbBase", {}, 2}, QT_TRANSLATE_NOOP("FPropio", "Base"));
    // 14 entries: the eight bases from 2 to 9 and the six from 11 to 16. The count must change
    // together with BaseAt.
    for (int k = 0; k < 14; ++k) f.CbBase->addItem(QString::number(BaseAt(k)));
    f.LHistoria = b.Label(window, {"LHistoria", {}}, QT_TRANSLATE_NOOP("FPropio", "&Historia:"));
    // No items are added to this box here, unlike the other three.
    f.CbHistoria = b.Combo(window, {"CbHistoria", {}, 3}, QT_TRANSLATE_NOOP("FPropio", "Historia"));
    // The data's caption and name change with the kind: the window sets them.
    f.LDatos = b.Label(window, {"LDatos", {}}, QT_TRANSLATE_NOOP("FPropio", "&Datos:"));
    f.EdDatos =
        b.Edit(new QLineEdit(window), {"EdDatos", {}, 4}, QT_TRANSLATE_NOOP("FPropio", "Datos"), {TextFont(16)});
    f.EdDatos->setMinimumWidth(f.EdDatos->fontMetrics().averageCharWidth() * 36);
    f.Motivo =
        b.Label(window, {"Motivo", {}}, "", {TextFont(14, guikit::kBold)}, QT_TRANSLATE_NOOP("FPropio", "Aviso"));
    // Lets a long message run over several lines instead of widening the dialog.
    f.Motivo->setWordWrap(true);
    f.BtPracticar = b.Button(window, {"BtPracticar", {}, 5}, QT_TRANSLATE_NOOP("FPropio", "&Practicar"),
                             QT_TRANSLATE_NOOP("FPropio", "Practicar este ejercicio"));
    f.BtHoja = b.Button(window, {"BtHoja", {}, 6}, QT_TRANSLATE_NOOP("FPropio", "&Añadir a la hoja"),
                        QT_TRANSLATE_NOOP("FPropio", "Añadir a la hoja de ejercicios"));
    f.BtCancelar = b.Button(window, {"BtCancelar", {}, 7}, QT_TRANSLATE_NOOP("FPropio", "Cerrar"),
                            QT_TRANSLATE_NOOP("FPropio", "Cerrar"));
    // Enter in the dialog then presses this button, unless another button that can act as default
    // has the focus.
    f.BtPracticar->setDefault(true);

    // Passing the window as parent also installs the grid as its layout.
    auto* grid = new QGridLayout(window);
    const std::pair<QLabel*, QWidget*> rows[] = {{f.LEjercicio, f.CbEjercicio},
                                                 {f.LSentido, f.CbSentido},
                                                 {f.LBase, f.CbBase},
                                                 {f.LHistoria, f.CbHistoria},
                                                 {f.LDatos, f.EdDatos}};
    int r = 0;
    for (const auto& [label, field] : rows) {
        // The buddy gives the "&" letter in each label its effect: the shortcut moves the focus to
        // the field beside it.
        label->setBuddy(field);
        grid->addWidget(label, r, 0);
        grid->addWidget(field, r, 1);
        ++r;
    }
    // The five pairs fill rows 0 to 4, so the message takes row 5 and the increment leaves row 6
    // for the buttons. Both span the two columns.
    grid->addWidget(f.Motivo, r++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch comes first and takes up the spare width, which pushes the buttons to the right.
    buttons->addStretch(1);
    buttons->addWidget(f.BtPracticar);
    buttons->addWidget(f.BtHoja);
    buttons->addWidget(f.BtCancelar);
    grid->addLayout(buttons, r, 0, 1, 2);
    // Comes last, once every control with a tab place, 0 to 7, has been made through the builder.
    b.ApplyTabOrder();
}

}  // namespace learn
