// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practica.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

#include "guikit/form.h"
#include "guikit/guard.h"
#include "guikit/strings.h"
#include "learn/hoja.h"
#include "learn/render.h"
#include "util/notices.h"

// Runs the practice dialog: poses an exercise, checks typed answers, keeps the score and shows the
// solution. A new exercise comes from random draws or from the last board given to Follow, and
// both ways end in Pose, which sets the state that checking and solving depend on. The form must
// be built before the handlers are bound, because binding uses its widgets.
TFPractica::TFPractica(QWidget* parent) : QDialog(parent), draws_(learn::FreshSeed()) {
    learn::BuildPracticaForm(this, ui);
    BindHandlers();
}

void TFPractica::BindHandlers() {
    using guikit::Bind;
    Bind(ui.BtNuevo, &QPushButton::clicked, this, &TFPractica::BtNuevoClick);
    Bind(ui.BtSerie, &QPushButton::clicked, this, &TFPractica::BtSerieClick);
    Bind(ui.BtComprobar, &QPushButton::clicked, this, &TFPractica::BtComprobarClick);
    Bind(ui.EdRespuesta, &QLineEdit::returnPressed, this, &TFPractica::BtComprobarClick);
    Bind(ui.BtSolucion, &QPushButton::clicked, this, &TFPractica::BtSolucionClick);
    Bind(ui.BtHoja, &QPushButton::clicked, this, &TFPractica::BtHojaClick);
    Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { close(); });
}

learn::Kind TFPractica::ChosenKind() const {
    const std::span<const learn::KindInfo> kinds = learn::Kinds();
    // Relies on the list box having its entries in the order of Kinds(). With nothing selected the
    // index is -1, which the clamp turns into the first kind.
    return kinds[static_cast<std::size_t>(
                     std::clamp(ui.CbEjercicio->currentIndex(), 0, static_cast<int>(kinds.size()) - 1))]
        .kind;
}

// Clears what belonged to the exercise before, so that no old verdict or solution stands beside
// the new question. The score is left as it is.
void TFPractica::Pose(const learn::Exercise& exercise) {
    exercise_ = exercise;
    has_exercise_ = true;
    ui.Pregunta->setText(guikit::ToQString(exercise.Question()));
    ui.EdRespuesta->clear();
    ui.Veredicto->clear();
    ui.Solucion->hide();
    ui.BtComprobar->setEnabled(true);
    ui.BtSolucion->setEnabled(true);
    ui.EdRespuesta->setFocus();
}

void TFPractica::BtNuevoClick() { Pose(learn::Draw(ChosenKind(), {ui.SpDesde->value(), ui.SpHasta->value()}, draws_)); }

void TFPractica::BtSerieClick() {
    const learn::Exercise e = learn::FromBoard(ChosenKind(), board_);
    // No numbers means the board does not suit this kind; the exercise already posed then stays in
    // place.
    if (e.numbers.empty()) {
        util::ShowNotice("Usar la serie", learn::InfoOf(ChosenKind()).missing);
        return;
    }
    Pose(e);
}

void TFPractica::BtComprobarClick() {
    if (!has_exercise_ || ui.EdRespuesta->text().trimmed().isEmpty()) return;
    const learn::Verdict v = exercise_.Check(ui.EdRespuesta->text().toStdString());
    // A blank answer has returned above and costs nothing; an unreadable one counts as a try.
    ++tries_;
    if (v.correct) ++right_;
    ui.Veredicto->setText(guikit::ToQString(v.message));
    guikit::SetTextColour(ui.Veredicto, v.correct ? guikit::colour::kRightGreen : guikit::colour::kWrongRed);
    ui.Puntos->setText(QStringLiteral("Aciertos: %1 de %2").arg(right_).arg(tries_));
    if (v.hint == learn::Hint::Unreadable) ui.EdRespuesta->setCursorPosition(static_cast<int>(v.position));
    ui.EdRespuesta->setFocus();
}

void TFPractica::BtSolucionClick() {
    if (!has_exercise_) return;
    learn::ShowInView(ui.Solucion, exercise_.Solution());
    ui.Solucion->show();
    // Only ever makes the window taller, so a size the pupil has enlarged is kept.
    if (height() < 600) resize(width(), 600);
}

void TFPractica::BtHojaClick() {
    // Made on first use and kept. The window is its parent and deletes it; the range is copied
    // over again at each opening.
    if (hoja_ == nullptr) hoja_ = new TFHoja(this);
    hoja_->Form().SpDesde->setValue(ui.SpDesde->value());
    hoja_->Form().SpHasta->setValue(ui.SpHasta->value());
    hoja_->open();
}
