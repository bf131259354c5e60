// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprender/practica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>

#include "aprender/render.h"
#include "gui/guard.h"
#include "gui/strings.h"
#include "util/notices.h"

namespace {

// Runs two dialogs over the learn functions: one poses exercises, checks answers and keeps the
// score, the other gathers a sheet's settings and saves it. An exercise, drawn or taken from the
// main window, goes through Pose, which stores it for the later check and solution. The practice
// window creates the sheet dialog when first asked and hands it its range. This table turns a list
// index into a kind, so its order must match the combo box and the check boxes built in
// practica_form.cpp.
const learn::Kind kKinds[5] = {learn::Kind::Factorise, learn::Kind::Gcd, learn::Kind::Lcm, learn::Kind::ToBase,
                               learn::Kind::FromBase};

// A seed that changes from one moment to the next.
std::uint32_t FreshSeed() { return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() % 2147483646) + 1; }

// The view is the parent of the new document, so the document cannot outlive it. The font is set
// before filling because a new document starts with the application's font, not the view's.
void ShowDocument(QTextBrowser* view, const learn::Document& document) {
    auto* text = new QTextDocument(view);
    text->setDefaultFont(view->font());
    aprender::FillDocument(*text, document);
    view->setDocument(text);
}

}  // namespace

// ---- The exercise sheet ----

TFHoja::TFHoja(QWidget* parent) : QDialog(parent) {
    aprender::BuildHojaForm(this, ui);
    // FreshSeed gives 1 to 2147483646, so the cast to int stays positive and the value fits the
    // box's range, which starts at 1.
    ui.SpSemilla->setValue(static_cast<int>(FreshSeed()));
    BindHandlers();
}

void TFHoja::BindHandlers() {
    gui::Bind(ui.BtOtra, &QPushButton::clicked, this, &TFHoja::BtOtraClick);
    gui::Bind(ui.BtGuardar, &QPushButton::clicked, this, &TFHoja::BtGuardarClick);
    gui::Bind(ui.BtCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

learn::SheetRequest TFHoja::Request() const {
    learn::SheetRequest r;
    // Box k stands for kKinds[k], so the kinds come out in table order whatever order they were
    // ticked in.
    for (int k = 0; k < 5; ++k)
        if (ui.Tipos[k]->isChecked()) r.kinds.push_back(kKinds[k]);
    r.count = ui.SpCuantos->value();
    r.range = {ui.SpDesde->value(), ui.SpHasta->value()};
    r.seed = static_cast<std::uint32_t>(ui.SpSemilla->value());
    return r;
}

void TFHoja::BtOtraClick() { ui.SpSemilla->setValue(static_cast<int>(FreshSeed())); }

void TFHoja::BtGuardarClick() {
    const learn::SheetRequest request = Request();
    // Stops before a sheet is made; the dialog stays open with its settings for another try.
    if (request.kinds.empty()) {
        util::ShowNotice("Hoja de ejercicios", "Elige al menos un tipo de ejercicio.");
        return;
    }
    const learn::Document sheet = learn::SheetDocument(request, learn::MakeSheet(request));
    // Closes only when AskAndSave returns true; otherwise the dialog remains as the user left it.
    if (aprender::AskAndSave(this, sheet, QStringLiteral("Hoja de ejercicios"), true)) accept();
}

// ---- Practice ----

TFPractica::TFPractica(std::function<learn::MainState()> main_state, QWidget* parent)
    : QDialog(parent), main_state_(std::move(main_state)), draws_(FreshSeed()) {
    // Replaces the dialog's default flags so that the window can be minimised and maximised. It is
    // done before the first show, since changing the flags hides a visible window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    aprender::BuildPracticaForm(this, ui);
    // Nothing can be checked or solved until Pose has stored an exercise; it enables both buttons.
    ui.BtComprobar->setEnabled(false);
    ui.BtSolucion->setEnabled(false);
    BindHandlers();
}

void TFPractica::BindHandlers() {
    using gui::Bind;
    Bind(ui.BtNuevo, &QPushButton::clicked, this, &TFPractica::BtNuevoClick);
    Bind(ui.BtSerie, &QPushButton::clicked, this, &TFPractica::BtSerieClick);
    Bind(ui.BtComprobar, &QPushButton::clicked, this, &TFPractica::BtComprobarClick);
    // Enter in the answer field runs the same check, and it can arrive while the button is still
    // disabled.
    Bind(ui.EdRespuesta, &QLineEdit::returnPressed, this, &TFPractica::BtComprobarClick);
    Bind(ui.BtSolucion, &QPushButton::clicked, this, &TFPractica::BtSolucionClick);
    Bind(ui.BtHoja, &QPushButton::clicked, this, &TFPractica::BtHojaClick);
    Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { close(); });
}

// An empty selection has index -1, which the clamp turns into 0, the first kind, so the table is
// never read out of bounds.
learn::Kind TFPractica::ChosenKind() const { return kKinds[std::clamp(ui.CbEjercicio->currentIndex(), 0, 4)]; }

// Keeps its own copy, so later checks and solutions refer to the question on screen. The old
// answer, verdict and solution are cleared, but the score carries on.
void TFPractica::Pose(const learn::Exercise& exercise) {
    exercise_ = exercise;
    has_exercise_ = true;
    ui.Pregunta->setText(gui::ToQString(exercise.Question()));
    ui.EdRespuesta->clear();
    ui.Veredicto->clear();
    ui.Solucion->hide();
    ui.BtComprobar->setEnabled(true);
    ui.BtSolucion->setEnabled(true);
    ui.EdRespuesta->setFocus();
}

void TFPractica::BtNuevoClick() { Pose(learn::Draw(ChosenKind(), {ui.SpDesde->value(), ui.SpHasta->value()}, draws_)); }

void TFPractica::BtSerieClick() {
    // Calling an empty std::function would throw, so a missing callback counts as an empty main
    // window.
    const learn::MainState state = main_state_ ? main_state_() : learn::MainState{};
    // The fourth base is the chosen one: {16, 2, 8, 5} gives 5, while a list of three gives 0 for
    // none.
    const int chosen = state.bases.size() == 4 ? state.bases[3] : 0;
    // The separate has_value flag tells a real N of 0 from no N, since both arrive as 0.
    const learn::Exercise e =
        learn::FromMainWindow(ChosenKind(), state.series, state.n.value_or(0), state.n.has_value(), chosen);
    // No numbers means the main window's state does not suffice for this kind. Returning before
    // Pose keeps the current exercise and its answer.
    if (e.numbers.empty()) {
        util::ShowNotice("Usar la serie", ChosenKind() == learn::Kind::Gcd || ChosenKind() == learn::Kind::Lcm
                                              ? "La serie necesita al menos dos números."
                                              : "Escribe antes un número en la ventana principal.");
        return;
    }
    Pose(e);
}

void TFPractica::BtComprobarClick() {
    // A blank answer, or Enter before the first exercise, does not count as a try.
    if (!has_exercise_ || ui.EdRespuesta->text().trimmed().isEmpty()) return;
    const learn::Verdict v = exercise_.Check(ui.EdRespuesta->text().toStdString());
    // Counts checks, not exercises: a wrong answer and then the right one to the same question
    // show "1 de 2".
    ++tries_;
    if (v.correct) ++right_;
    ui.Veredicto->setText(gui::ToQString(v.message));
    // Starts from the label's own palette so that only the text colour changes.
    QPalette p = ui.Veredicto->palette();
    p.setColor(QPalette::WindowText, v.correct ? QColor(0, 120, 0) : QColor(170, 0, 0));
    ui.Veredicto->setPalette(p);
    ui.Puntos->setText(QStringLiteral("Aciertos: %1 de %2").arg(right_).arg(tries_));
    if (v.hint == learn::Hint::Unreadable) ui.EdRespuesta->setCursorPosition(static_cast<int>(v.position));
    ui.EdRespuesta->setFocus();
}

void TFPractica::BtSolucionClick() {
    if (!has_exercise_) return;
    ShowDocument(ui.Solucion, exercise_.Solution());
    ui.Solucion->show();
    // Makes room for the solution only when needed: a height of 260 becomes 600, and a taller
    // window keeps its size.
    if (height() < 600) resize(width(), 600);
}

void TFPractica::BtHojaClick() {
    // Created once and reused, so the ticked kinds, the count and the seed last between openings,
    // while the range is copied anew from this window each time.
    if (hoja_ == nullptr) hoja_ = new TFHoja(this);
    hoja_->Form().SpDesde->setValue(ui.SpDesde->value());
    hoja_->Form().SpHasta->setValue(ui.SpHasta->value());
    // open() returns at once and blocks only the parent window; the dialog does its own saving, so
    // no result is awaited here.
    hoja_->open();
}
