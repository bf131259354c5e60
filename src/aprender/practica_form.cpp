// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprender/practica_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/form.h"
#include "learn/exercises.h"

namespace aprender {

namespace {

// Creates the widgets of the practice window and the sheet dialog, stores them in the form structs
// and arranges them with layouts. Each builder follows the same path: make the widgets with empty
// positions, tie labels to their fields, place everything in layouts, and apply the tab order
// last. The handlers in practica.cpp rely on the kinds standing in the same order here as in their
// own table. Fonts are sized in pixels, so they do not follow the screen's DPI setting.
QFont TextFont(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The range must be set before the value: a new QSpinBox stops at 99, so a preset of 100 set first
// would be cut to 99 and stay there.
QSpinBox* NumberBox(gui::FormBuilder& b, QWidget* parent, const gui::At& at, const char* accessible_name, int low,
                    int high, int value) {
    auto* s = b.Put(new QSpinBox(parent), at, accessible_name);
    s->setRange(low, high);
    s->setValue(value);
    s->setGroupSeparatorShown(false);
    return s;
}

}  // namespace

void BuildPracticaForm(QDialog* window, PracticaForm& f) {
    window->setObjectName("FPractica");
    window->setWindowTitle(QStringLiteral("Practicar"));
    window->setFont(TextFont(13));
    window->resize(560, 260);  // grows when the solution shows
    gui::FormBuilder b(window);
    f.LEjercicio = b.Label(window, {"LEjercicio", {}}, "&Ejercicio:");
    f.CbEjercicio = b.Combo(window, {"CbEjercicio", {}, 0}, "Ejercicio");
    // The position in this list is all that ChosenKind reads back, so a kind added or moved here
    // needs the same change in kKinds.
    for (learn::Kind k :
         {learn::Kind::Factorise, learn::Kind::Gcd, learn::Kind::Lcm, learn::Kind::ToBase, learn::Kind::FromBase})
        f.CbEjercicio->addItem(QString::fromStdString(learn::KindName(k)));
    f.LDesde = b.Label(window, {"LDesde", {}}, "&Desde");
    // 2147483647 is the largest int, and so the highest limit a QSpinBox can take.
    f.SpDesde = NumberBox(b, window, {"SpDesde", {}, 1}, "Desde", 0, 2147483647, 2);
    // The shortcut is Alt+T because H belongs to the "Hoja de ejercicios" button; with a shared
    // letter, the keys would only move between the two.
    f.LHasta = b.Label(window, {"LHasta", {}}, "Has&ta");
    f.SpHasta = NumberBox(b, window, {"SpHasta", {}, 2}, "Hasta", 0, 2147483647, 100);
    f.BtNuevo = b.Button(window, {"BtNuevo", {}, 3}, "&Nuevo", "Nuevo ejercicio");
    f.BtSerie = b.Button(window, {"BtSerie", {}, 4}, "&Usar la serie", "Usar la serie");
    // This prompt stands until Pose replaces it with the first question.
    f.Pregunta = b.Label(window, {"Pregunta", {}}, "Elige un ejercicio y pulsa «Nuevo».", {TextFont(18, true)});
    f.Pregunta->setWordWrap(true);
    // Lets the question be selected with the mouse and copied, which a plain label does not allow.
    f.Pregunta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    f.LRespuesta = b.Label(window, {"LRespuesta", {}}, "&Respuesta:");
    f.EdRespuesta = b.Edit(new QLineEdit(window), {"EdRespuesta", {}, 5}, "Respuesta", {TextFont(16)});
    f.BtComprobar = b.Button(window, {"BtComprobar", {}, 6}, "&Comprobar", "Comprobar la respuesta");
    f.Veredicto = b.Label(window, {"Veredicto", {}}, "", {TextFont(15, true)});
    f.Veredicto->setWordWrap(true);
    // The label starts empty, so it needs a name of its own to be announced by.
    f.Veredicto->setAccessibleName(QStringLiteral("Resultado de la comprobación"));
    f.BtSolucion = b.Button(window, {"BtSolucion", {}, 7}, "&Ver solución", "Ver la solución");
    f.BtHoja = b.Button(window, {"BtHoja", {}, 8}, "&Hoja de ejercicios...", "Hoja de ejercicios");
    f.Puntos = b.Label(window, {"Puntos", {}}, "Aciertos: 0 de 0");
    f.Puntos->setAccessibleName(QStringLiteral("Aciertos"));
    f.Solucion = b.Put(new QTextBrowser(window), {"Solucion", {}, 9}, "Solución");
    // Tab moves on to the next widget instead of being kept by the text view.
    f.Solucion->setTabChangesFocus(true);
    // A hidden widget takes no space in a layout, so the window can start low and
    // TFPractica::BtSolucionClick makes it taller.
    f.Solucion->hide();
    f.BtCerrar = b.Button(window, {"BtCerrar", {}, 10}, "Cerrar", "Cerrar");
    // A label's Alt shortcut moves the focus to its buddy; without this, Alt+E would do nothing
    // for the combo box.
    f.LEjercicio->setBuddy(f.CbEjercicio);
    f.LDesde->setBuddy(f.SpDesde);
    f.LHasta->setBuddy(f.SpHasta);
    f.LRespuesta->setBuddy(f.EdRespuesta);

    auto* choose = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.LEjercicio, f.CbEjercicio, f.LDesde, f.SpDesde, f.LHasta, f.SpHasta})
        choose->addWidget(w);
    // The stretch takes the spare width, so the fields stay together on the left.
    choose->addStretch(1);
    auto* draw = new QHBoxLayout;
    draw->addWidget(f.BtNuevo);
    draw->addWidget(f.BtSerie);
    draw->addStretch(1);
    auto* answer = new QHBoxLayout;
    answer->addWidget(f.LRespuesta);
    // With the only stretch in this row, the answer field gets all the extra width.
    answer->addWidget(f.EdRespuesta, 1);
    answer->addWidget(f.BtComprobar);
    auto* more = new QHBoxLayout;
    more->addWidget(f.BtSolucion);
    more->addWidget(f.BtHoja);
    more->addStretch(1);
    more->addWidget(f.Puntos);
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(f.BtCerrar);
    // Given the window as parent, this becomes its main layout. The row layouts were made without
    // a parent and are owned by this one once added.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(choose);
    layout->addLayout(draw);
    layout->addSpacing(8);
    layout->addWidget(f.Pregunta);
    layout->addLayout(answer);
    layout->addWidget(f.Veredicto);
    layout->addLayout(more);
    // Takes the extra height while the solution is visible.
    layout->addWidget(f.Solucion, 1);
    // While the solution is hidden, this spacer absorbs the extra height and keeps the rows at the
    // top; beside the solution's factor of 1, its 0 gets nothing.
    layout->addStretch(0);
    layout->addLayout(end);
    // Runs last, when all widgets exist; the numbers 0 to 10 given above set the order.
    b.ApplyTabOrder();
}

void BuildHojaForm(QDialog* window, HojaForm& f) {
    window->setObjectName("FHoja");
    window->setWindowTitle(QStringLiteral("Hoja de ejercicios"));
    window->setFont(TextFont(13));
    gui::FormBuilder b(window);
    // TFHoja::Request reads box k as entry k of kKinds, so both lists must keep the same order.
    const learn::Kind kinds[5] = {learn::Kind::Factorise, learn::Kind::Gcd, learn::Kind::Lcm, learn::Kind::ToBase,
                                  learn::Kind::FromBase};
    auto* grid = new QGridLayout(window);
    grid->addWidget(b.Label(window, {"LTipos", {}}, "Ejercicios:"), 0, 0, Qt::AlignTop);
    auto* list = new QVBoxLayout;
    const char* const names[5] = {"Tipo0", "Tipo1", "Tipo2", "Tipo3", "Tipo4"};
    for (int k = 0; k < 5; ++k) {
        const std::string name = learn::KindName(kinds[k]);
        f.Tipos[k] = b.Put(new QCheckBox(QString::fromStdString(name), window), {names[k], {}, k}, nullptr);
        // With all kinds ticked, a sheet can be saved without choosing anything.
        f.Tipos[k]->setChecked(true);
        list->addWidget(f.Tipos[k]);
    }
    grid->addLayout(list, 0, 1);
    f.LCuantos = b.Label(window, {"LCuantos", {}}, "&Cuántos:");
    f.SpCuantos = NumberBox(b, window, {"SpCuantos", {}, 5}, "Cuántos ejercicios", 1, 100, 10);
    f.LDesde = b.Label(window, {"LDesde", {}}, "&Desde:");
    f.SpDesde = NumberBox(b, window, {"SpDesde", {}, 6}, "Desde", 0, 2147483647, 2);
    f.LHasta = b.Label(window, {"LHasta", {}}, "Has&ta:");
    f.SpHasta = NumberBox(b, window, {"SpHasta", {}, 7}, "Hasta", 0, 2147483647, 100);
    f.LSemilla = b.Label(window, {"LSemilla", {}}, "&Semilla:");
    // The 1 is only a placeholder: TFHoja's constructor puts a fresh seed in its place. The
    // minimum of 1 matches the lowest seed FreshSeed gives.
    f.SpSemilla = NumberBox(b, window, {"SpSemilla", {}, 8}, "Semilla", 1, 2147483647, 1);
    f.BtOtra = b.Button(window, {"BtOtra", {}, 9}, "&Otra", "Otra semilla");
    const std::pair<QLabel*, QSpinBox*> rows[] = {
        {f.LCuantos, f.SpCuantos}, {f.LDesde, f.SpDesde}, {f.LHasta, f.SpHasta}, {f.LSemilla, f.SpSemilla}};
    // Row 0 holds the kinds, so the four pairs take rows 1 to 4 and r ends at 5.
    int r = 1;
    for (const auto& [label, box] : rows) {
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        ++r;
    }
    // r - 1 is 4, the seed's row, so the button sits beside the seed. This holds only while the
    // seed is the last pair in rows.
    grid->addWidget(f.BtOtra, r - 1, 2);
    f.BtGuardar = b.Button(window, {"BtGuardar", {}, 10}, "&Guardar...", "Guardar la hoja");
    f.BtCancelar = b.Button(window, {"BtCancelar", {}, 11}, "Cancelar", "Cancelar");
    // Enter in the dialog saves, unless another button that accepts Enter has the focus.
    f.BtGuardar->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(f.BtGuardar);
    buttons->addWidget(f.BtCancelar);
    // Row 5, under the fields, spanning the three columns so that the buttons line up with the
    // right edge.
    grid->addLayout(buttons, r, 0, 1, 3);
    b.ApplyTabOrder();
}

}  // namespace aprender
