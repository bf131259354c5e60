// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practicar" window: an exercise drawn at random (or taken from the board), the pupil's
// answer checked with one hint that names the mistake, the worked solution on request, a score
// for the window's life, and the exercise sheet dialog on request.
#pragma once

#include <QDialog>

#include "learn/board.h"
#include "learn/exercises.h"
#include "learn/practica_form.h"

class TFHoja;

class TFPractica : public QDialog {
    Q_OBJECT
public:
    explicit TFPractica(QWidget* parent = nullptr);

    // The board changed: "Usar la serie" takes its exercises from it.
    void Follow(const learn::Board& board) { board_ = board; }

    learn::PracticaForm& Form() { return ui; }
    const learn::Exercise& Current() const { return exercise_; }
    bool HasExercise() const { return has_exercise_; }
    int Right() const { return right_; }
    int Tries() const { return tries_; }

private:
    void BindHandlers();
    void BtNuevoClick();
    void BtSerieClick();
    void BtComprobarClick();
    void BtSolucionClick();
    void BtHojaClick();
    void Pose(const learn::Exercise& exercise);
    learn::Kind ChosenKind() const;

    learn::PracticaForm ui{};
    learn::Board board_;
    learn::Draws draws_;
    learn::Exercise exercise_;
    bool has_exercise_ = false;
    int right_ = 0, tries_ = 0;
    TFHoja* hoja_ = nullptr;
};
