// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/sheet_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <span>
#include <string>

#include "guikit/form.h"
#include "guikit/language.h"
#include "learn/exercises.h"
#include "util/limits.h"

namespace learn {

// Builds the sheet dialog's controls, hands their pointers to the caller through `f` and lays them
// out in a three-column grid. The check boxes of the kinds are placed as they are made; the other
// controls are made first and placed afterwards, because the table of rows copies pointers that
// must already be set. Connecting the signals and filling in the text of `Propios` are left to the
// window.
void BuildHojaForm(QDialog* window, HojaForm& f) {
    guikit::SetUpWindow(
        window,
        {"FHoja", QT_TRANSLATE_NOOP("FHoja", "Hoja de ejercicios"), guikit::kDialogFrame, guikit::TextFont(13), {}});
    guikit::FormBuilder b(window);
    auto* grid = new QGridLayout(window);
    grid->addWidget(b.Label(window, {"LTipos", {}}, QT_TRANSLATE_NOOP("FHoja", "Ejercicios:")), 0, 0, Qt::AlignTop);
    auto* list = new QGridLayout;  // the kinds in two columns
    const std::span<const KindInfo> kinds = Kinds();
    // Rounded up, so that an odd kind out goes in the first column: 7 kinds give 4 rows. With no
    // kinds this is 0, but then the loop that divides by it does not run.
    const int rows = static_cast<int>((kinds.size() + 1) / 2);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::string name = "Tipo" + std::to_string(k);
        // Named by its text, the kind's name, which the window sets again when the language changes.
        QCheckBox* box = b.Put(new QCheckBox(QString::fromStdString(KindName(kinds[k].kind)), window),
                               {name.c_str(), {}, static_cast<int>(k)});
        box->setChecked(true);
        // Fills down the first column, then the second: with 4 rows, k = 3 lands at row 3, column
        // 0 and k = 4 at row 0, column 1.
        list->addWidget(box, static_cast<int>(k) % rows, static_cast<int>(k) / rows);
        // Position k here must stay the position in Kinds(): the window reads the ticked kinds and
        // renews their names by this index.
        f.Tipos.push_back(box);
    }
    // The kinds take tab places 0 to after - 1 and the controls below count on from there. The
    // level picker starts at after + 1 and the next control takes after + 4, which leaves the
    // picker three places.
    const int after = static_cast<int>(f.Tipos.size());
    grid->addLayout(list, 0, 1, 1, 2);
    f.LCuantos = b.Label(window, {"LCuantos", {}}, QT_TRANSLATE_NOOP("FHoja", "&Cuántos:"));
    f.SpCuantos =
        b.NumberBox(window, {"SpCuantos", {}, after}, QT_TRANSLATE_NOOP("FHoja", "Cuántos ejercicios"), 0, 100, 10);
    BuildLevelPicker(window, b, after + 1, f.Nivel);
    f.LGrupo = b.Label(window, {"LGrupo", {}}, QT_TRANSLATE_NOOP("FHoja", "Nú&meros por m.c.d. o m.c.m.:"));
    f.CbGrupo = b.Combo(window, {"CbGrupo", {}, after + 4}, QT_TRANSLATE_NOOP("FHoja", "Números por m.c.d. o m.c.m."));
    // The order is relied on: the window's Request() turns index 1 into 2, index 2 into 3 and any
    // other index into 0.
    guikit::SetItems(f.CbGrupo, "FHoja", {QT_TRANSLATE_NOOP("FHoja", "Según el nivel"), "2", "3"});
    f.LVersiones = b.Label(window, {"LVersiones", {}}, QT_TRANSLATE_NOOP("FHoja", "&Versiones:"));
    f.SpVersiones =
        b.NumberBox(window, {"SpVersiones", {}, after + 5}, QT_TRANSLATE_NOOP("FHoja", "Versiones"), 1, 6, 1);
    f.ChProcedimiento = b.Put(new QCheckBox(window), {"ChProcedimiento", {}, after + 6},
                              QT_TRANSLATE_NOOP("FHoja", "Soluciones con el procedimiento"));
    // The & makes the letter after it the shortcut; the text given to Put is the same without it.
    guikit::SetCaption(f.ChProcedimiento, "FHoja", QT_TRANSLATE_NOOP("FHoja", "Soluciones con el &procedimiento"));
    f.ChCuadriculado = b.Put(new QCheckBox(window), {"ChCuadriculado", {}, after + 7},
                             QT_TRANSLATE_NOOP("FHoja", "Papel cuadriculado para trabajar"));
    guikit::SetCaption(f.ChCuadriculado, "FHoja", QT_TRANSLATE_NOOP("FHoja", "Papel c&uadriculado para trabajar"));
    f.Propios = b.Label(window, {"Propios", {}}, "", {}, QT_TRANSLATE_NOOP("FHoja", "Ejercicios tuyos"));
    f.Propios->setWordWrap(true);
    f.BtQuitar = b.Button(window, {"BtQuitar", {}, after + 8}, QT_TRANSLATE_NOOP("FHoja", "&Quitar los tuyos"),
                          QT_TRANSLATE_NOOP("FHoja", "Quitar los ejercicios tuyos"));
    f.LSemilla = b.Label(window, {"LSemilla", {}}, QT_TRANSLATE_NOOP("FHoja", "&Semilla:"));
    f.SpSemilla = b.NumberBox(window, {"SpSemilla", {}, after + 9}, QT_TRANSLATE_NOOP("FHoja", "Semilla"), 1,
                              util::kMaxInteger, 1);
    f.BtOtra = b.Button(window, {"BtOtra", {}, after + 10}, QT_TRANSLATE_NOOP("FHoja", "&Otra"),
                        QT_TRANSLATE_NOOP("FHoja", "Otra semilla"));
    const std::pair<QLabel*, QWidget*> rows_of[] = {{f.LCuantos, f.SpCuantos},
                                                    {f.Nivel.LNivel, f.Nivel.CbNivel},
                                                    {f.Nivel.LDesde, f.Nivel.SpDesde},
                                                    {f.Nivel.LHasta, f.Nivel.SpHasta},
                                                    {f.LGrupo, f.CbGrupo},
                                                    {f.LVersiones, f.SpVersiones}};
    // Row 0 holds the kinds; the six pairs fill rows 1 to 6 and leave r at 7 for the check boxes.
    int r = 1;
    for (const auto& [label, box] : rows_of) {
        // Without a buddy, the shortcut in a label's text would have no control to move the focus
        // to.
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        ++r;
    }
    grid->addWidget(f.ChProcedimiento, r++, 1, 1, 2);
    grid->addWidget(f.ChCuadriculado, r++, 1, 1, 2);
    // r advances only with the second widget, so the sentence and its button share row 9.
    grid->addWidget(f.Propios, r, 1);
    grid->addWidget(f.BtQuitar, r++, 2);
    f.LSemilla->setBuddy(f.SpSemilla);
    grid->addWidget(f.LSemilla, r, 0);
    grid->addWidget(f.SpSemilla, r, 1);
    grid->addWidget(f.BtOtra, r++, 2);
    f.BtGuardar = b.Button(window, {"BtGuardar", {}, after + 11}, QT_TRANSLATE_NOOP("FHoja", "&Guardar..."),
                           QT_TRANSLATE_NOOP("FHoja", "Guardar la hoja"));
    f.BtCancelar = b.Button(window, {"BtCancelar", {}, after + 12}, QT_TRANSLATE_NOOP("FHoja", "Cancelar"),
                            QT_TRANSLATE_NOOP("FHoja", "Cancelar"));
    f.BtGuardar->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(f.BtGuardar);
    buttons->addWidget(f.BtCancelar);
    grid->addLayout(buttons, r, 0, 1, 3);
    // Comes last, once the controls have been given their tab places.
    b.ApplyTabOrder();
}

}  // namespace learn
