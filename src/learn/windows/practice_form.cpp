// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/practice_form.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include "learn/windows/working_view.h"

#include "guikit/form.h"
#include "guikit/language.h"
#include "learn/exercises.h"

namespace learn {

namespace {

using guikit::kBold;
using guikit::TextFont;

// The controls in rows: what to practise, the question and the answer, the help, the progress.
void LayOut(QDialog* window, PracticaForm& f) {
    // The controls must all exist by now: the rows only place them. Rows that end in a stretch
    // keep their controls at the left, since the stretch takes the spare width.
    auto* choose = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{f.LEjercicio, f.CbEjercicio, f.LSentido, f.CbSentido,
                                                      f.Nivel.LNivel, f.Nivel.CbNivel})
        choose->addWidget(w);
    choose->addStretch(1);
    auto* range = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{f.Nivel.LDesde, f.Nivel.SpDesde, f.Nivel.LHasta, f.Nivel.SpHasta})
        range->addWidget(w);
    range->addStretch(1);
    auto* draw = new QHBoxLayout;
    draw->addWidget(f.BtNuevo);
    draw->addWidget(f.BtSerie);
    draw->addWidget(f.BtPropio);
    draw->addStretch(1);
    // EdRespuesta and EdLineas stand side by side with the same stretch. A hidden widget takes no
    // room in a layout, so whichever is shown fills the row up to the button.
    auto* answer = new QHBoxLayout;
    answer->addWidget(f.LRespuesta);
    answer->addWidget(f.EdRespuesta, 1);
    answer->addWidget(f.EdLineas, 1);
    answer->addWidget(f.BtComprobar);
    auto* more = new QHBoxLayout;
    more->addWidget(f.BtPista);
    more->addWidget(f.BtSolucion);
    more->addWidget(f.BtHoja);
    // Here the stretch stands before the last control, which pushes Puntos to the right edge.
    more->addStretch(1);
    more->addWidget(f.Puntos);
    auto* end = new QHBoxLayout;
    end->addWidget(f.Progreso, 1);
    end->addWidget(f.BtProgreso);
    end->addWidget(f.BtCerrar);
    // Built on the window, this becomes its layout, and each row added below passes to it along
    // with its controls.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(choose);
    layout->addLayout(range);
    layout->addLayout(draw);
    layout->addSpacing(8);
    layout->addWidget(f.Pregunta);
    layout->addLayout(answer);
    layout->addWidget(f.Veredicto);
    layout->addWidget(f.Pasos);
    layout->addLayout(more);
    // With a factor of 1 against the 0 of the stretch below, the solution takes all the spare
    // height while it shows. While it is hidden, that stretch takes the height instead, and the
    // rows above stay together at the top.
    layout->addWidget(f.Solucion, 1);
    layout->addStretch(0);
    layout->addLayout(end);
}

}  // namespace

// Creates every control first, then ties labels to fields, lays the controls out and sets the tab
// order. A new control needs a field in PracticaForm, a number in the order and a place in LayOut.
void BuildPracticaForm(QDialog* window, PracticaForm& f) {
    // Laid out; it grows when the solution shows.
    guikit::SetUpWindow(
        window,
        {"FPractica", QT_TRANSLATE_NOOP("FPractica", "Practicar"), guikit::kSizableFrame, TextFont(13), {600, 320}});
    guikit::FormBuilder b(window);
    // QT_TRANSLATE_NOOP only marks a text for translation and yields it unchanged, so its context
    // has to be the same "FPractica" that SetItems and SetPlaceholder are given.
    f.LEjercicio = b.Label(window, {"LEjercicio", {}}, QT_TRANSLATE_NOOP("FPractica", "&Ejercicio:"));
    f.CbEjercicio = b.Combo(window, {"CbEjercicio", {}, 0}, QT_TRANSLATE_NOOP("FPractica", "Ejercicio"));
    // Added in the order of Kinds(), so an item's index is also its kind's index there.
    for (const KindInfo& k : Kinds()) f.CbEjercicio->addItem(QString::fromStdString(KindName(k.kind)));
    f.LSentido = b.Label(window, {"LSentido", {}}, QT_TRANSLATE_NOOP("FPractica", "&Sentido:"));
    f.CbSentido = b.Combo(window, {"CbSentido", {}, 1}, QT_TRANSLATE_NOOP("FPractica", "Sentido"));
    // Index 0 is both directions, 1 is from base 10 and 2 is from base 2. The dialog for writing
    // an exercise numbers them otherwise: there 1 means from base 2.
    guikit::SetItems(
        f.CbSentido, "FPractica",
        {QT_TRANSLATE_NOOP("FPractica", "Los dos, al azar"), QT_TRANSLATE_NOOP("FPractica", "De base 10 a base 2"),
         QT_TRANSLATE_NOOP("FPractica", "De base 2 a base 10")});
    f.LSentido->setBuddy(f.CbSentido);
    // The picker's numbers start at 2 and BtNuevo has 5, which leaves 2, 3 and 4 for its combo and
    // two spin boxes. Another input in the picker would mean renumbering what follows.
    BuildLevelPicker(window, b, 2, f.Nivel);
    f.BtNuevo = b.Button(window, {"BtNuevo", {}, 5}, QT_TRANSLATE_NOOP("FPractica", "&Nuevo"),
                         QT_TRANSLATE_NOOP("FPractica", "Nuevo ejercicio"));
    f.BtSerie = b.Button(window, {"BtSerie", {}, 6}, QT_TRANSLATE_NOOP("FPractica", "&Usar la serie"),
                         QT_TRANSLATE_NOOP("FPractica", "Usar la serie"));
    f.BtPropio = b.Button(window, {"BtPropio", {}, 7}, QT_TRANSLATE_NOOP("FPractica", "Escri&bir un ejercicio..."),
                          QT_TRANSLATE_NOOP("FPractica", "Escribir un ejercicio"));
    // Until an exercise is posed, the question's label tells how to begin.
    f.Pregunta = b.Label(window, {"Pregunta", {}},
                         QT_TRANSLATE_NOOP("FPractica", "Elige un ejercicio y pulsa «Nuevo»."), {TextFont(18, kBold)});
    f.Pregunta->setWordWrap(true);
    f.Pregunta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    f.LRespuesta = b.Label(window, {"LRespuesta", {}}, QT_TRANSLATE_NOOP("FPractica", "&Respuesta:"));
    f.EdRespuesta = b.Edit(new QLineEdit(window), {"EdRespuesta", {}, 8}, QT_TRANSLATE_NOOP("FPractica", "Respuesta"),
                           {TextFont(16)});
    // Shares number 8 with EdRespuesta, as both fields serve for the answer and this one starts
    // hidden.
    f.EdLineas = b.Put(new QPlainTextEdit(window), {"EdLineas", {}, 8}, QT_TRANSLATE_NOOP("FPractica", "Respuesta"),
                       {TextFont(16)});
    // Tab would otherwise type a tab character and hold the keyboard in the field.
    f.EdLineas->setTabChangesFocus(true);
    guikit::SetPlaceholder(
        f.EdLineas, "FPractica",
        QT_TRANSLATE_NOOP("FPractica", "El resultado, o tus líneas de cálculo (Mayús+Intro para una línea nueva)"));
    // Measured from the field's own font, so it has to come after the font is set: a line spacing
    // of 20 pixels gives 20 * 4 + 12 = 92.
    f.EdLineas->setFixedHeight(f.EdLineas->fontMetrics().lineSpacing() * 4 + 12);  // four lines in sight
    f.EdLineas->hide();  // until an operation with integers is posed
    f.BtComprobar = b.Button(window, {"BtComprobar", {}, 9}, QT_TRANSLATE_NOOP("FPractica", "&Comprobar"),
                             QT_TRANSLATE_NOOP("FPractica", "Comprobar la respuesta"));
    f.BtComprobar->setEnabled(false);  // until there is an exercise
    f.Veredicto = b.Label(window, {"Veredicto", {}}, "", {TextFont(15, kBold)},
                          QT_TRANSLATE_NOOP("FPractica", "Resultado de la comprobación"));
    f.Veredicto->setWordWrap(true);
    f.Pasos = b.Label(window, {"Pasos", {}}, "", {TextFont(14)}, QT_TRANSLATE_NOOP("FPractica", "Pasos"));
    f.Pasos->setWordWrap(true);
    f.Pasos->setTextInteractionFlags(Qt::TextSelectableByMouse);
    f.Pasos->hide();  // until the first step
    f.BtPista = b.Button(window, {"BtPista", {}, 10}, QT_TRANSLATE_NOOP("FPractica", "&Pista"),
                         QT_TRANSLATE_NOOP("FPractica", "Pista: el siguiente paso"));
    // Off at first, like BtComprobar and BtSolucion: with no exercise there is no step to give.
    f.BtPista->setEnabled(false);
    f.BtSolucion = b.Button(window, {"BtSolucion", {}, 11}, QT_TRANSLATE_NOOP("FPractica", "&Ver solución"),
                            QT_TRANSLATE_NOOP("FPractica", "Ver la solución"));
    f.BtSolucion->setEnabled(false);
    f.BtHoja = b.Button(window, {"BtHoja", {}, 12}, QT_TRANSLATE_NOOP("FPractica", "&Hoja de ejercicios..."),
                        QT_TRANSLATE_NOOP("FPractica", "Hoja de ejercicios"));
    f.Puntos = b.Label(window, {"Puntos", {}}, "", {}, QT_TRANSLATE_NOOP("FPractica", "Puntuación"));
    f.Solucion = b.Put(new WorkingView(window), {"Solucion", {}, 13}, QT_TRANSLATE_NOOP("FPractica", "Solución"));
    // As in EdLineas, Tab goes on to the next control, here BtProgreso.
    f.Solucion->setTabChangesFocus(true);
    // Hidden at first, which lets the window open small.
    f.Solucion->hide();
    f.Progreso = b.Label(window, {"Progreso", {}}, "", {}, QT_TRANSLATE_NOOP("FPractica", "Progreso guardado"));
    f.Progreso->setWordWrap(true);
    f.BtProgreso = b.Button(window, {"BtProgreso", {}, 14}, QT_TRANSLATE_NOOP("FPractica", "Pro&greso..."),
                            QT_TRANSLATE_NOOP("FPractica", "Progreso guardado"));
    f.BtCerrar = b.Button(window, {"BtCerrar", {}, 15}, QT_TRANSLATE_NOOP("FPractica", "Cerrar"),
                          QT_TRANSLATE_NOOP("FPractica", "Cerrar"));
    // The buddy is what a label's shortcut leads to: Alt+E goes to CbEjercicio. A label has a
    // single buddy, so Alt+R is tied to EdRespuesta and not to EdLineas.
    f.LEjercicio->setBuddy(f.CbEjercicio);
    f.LRespuesta->setBuddy(f.EdRespuesta);

    // Comes after every field of the form is set, because LayOut adds the pointers as they are.
    LayOut(window, f);
    // Last, when all the numbered controls have been created.
    b.ApplyTabOrder();
}

}  // namespace learn
