// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/hoja_form.h"

#include <QCheckBox>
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
#include "learn/exercises.h"
#include "util/limits.h"

namespace learn {

// Builds the sheet dialog's widgets inside the given window and leaves pointers to them in f for
// the caller to read and connect. The check boxes come first, one per entry of Kinds(), and their
// number sets where the tab order of the other controls starts. Each box is appended to f.Tipos,
// which must arrive empty so that its index matches the kind's. No signal is connected here, and
// nothing stops Desde from exceeding Hasta.
void BuildHojaForm(QDialog* window, HojaForm& f) {
    guikit::SetUpWindow(window, {"FHoja", "Hoja de ejercicios", guikit::kDialogFrame, guikit::TextFont(13), {}});
    guikit::FormBuilder b(window);
    auto* grid = new QGridLayout(window);
    grid->addWidget(b.Label(window, {"LTipos", {}}, "Ejercicios:"), 0, 0, Qt::AlignTop);
    auto* list = new QVBoxLayout;
    const std::span<const KindInfo> kinds = Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::string name = "Tipo" + std::to_string(k);
        QCheckBox* box = b.Put(new QCheckBox(QString::fromUtf8(kinds[k].name), window),
                               {name.c_str(), {}, static_cast<int>(k)}, kinds[k].name);
        box->setChecked(true);
        list->addWidget(box);
        f.Tipos.push_back(box);
    }
    // The first tab position after the check boxes: with 17 kinds they hold 0 to 16, so SpCuantos
    // gets 17 and BtCancelar 23.
    const int after = static_cast<int>(f.Tipos.size());
    grid->addLayout(list, 0, 1);
    f.LCuantos = b.Label(window, {"LCuantos", {}}, "&Cuántos:");
    f.SpCuantos = b.NumberBox(window, {"SpCuantos", {}, after}, "Cuántos ejercicios", 1, 100, 10);
    f.LDesde = b.Label(window, {"LDesde", {}}, "&Desde:");
    f.SpDesde = b.NumberBox(window, {"SpDesde", {}, after + 1}, "Desde", 0, util::kMaxInteger, 2);
    f.LHasta = b.Label(window, {"LHasta", {}}, "Has&ta:");
    f.SpHasta = b.NumberBox(window, {"SpHasta", {}, after + 2}, "Hasta", 0, util::kMaxInteger, 100);
    f.LSemilla = b.Label(window, {"LSemilla", {}}, "&Semilla:");
    f.SpSemilla = b.NumberBox(window, {"SpSemilla", {}, after + 3}, "Semilla", 1, util::kMaxInteger, 1);
    f.BtOtra = b.Button(window, {"BtOtra", {}, after + 4}, "&Otra", "Otra semilla");
    // Pairs each label with its box, so that the letter marked by & in the label moves the focus
    // to that box.
    const std::pair<QLabel*, QSpinBox*> rows[] = {
        {f.LCuantos, f.SpCuantos}, {f.LDesde, f.SpDesde}, {f.LHasta, f.SpHasta}, {f.LSemilla, f.SpSemilla}};
    int r = 1;
    for (const auto& [label, box] : rows) {
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        ++r;
    }
    // The loop leaves r at 5, so r - 1 is the seed's row, and the buttons below take row 5 across
    // all three columns.
    grid->addWidget(f.BtOtra, r - 1, 2);
    f.BtGuardar = b.Button(window, {"BtGuardar", {}, after + 5}, "&Guardar...", "Guardar la hoja");
    f.BtCancelar = b.Button(window, {"BtCancelar", {}, after + 6}, "Cancelar", "Cancelar");
    f.BtGuardar->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(f.BtGuardar);
    buttons->addWidget(f.BtCancelar);
    grid->addLayout(buttons, r, 0, 1, 3);
    b.ApplyTabOrder();
}

}  // namespace learn
