// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practicar" window: an exercise drawn at random (or taken from the main window), the
// pupil's answer checked with one hint that names the mistake, the worked solution on request,
// a score for the window's life; and the exercise sheet dialog, which saves a sheet and its
// answer key as a PDF or as UTF-8 text.
#pragma once

#include <QDialog>

#include <functional>

#include "aprender/practica_form.h"
#include "learn/exercises.h"
#include "learn/procedure.h"

class TFHoja : public QDialog {
    Q_OBJECT
public:
    explicit TFHoja(QWidget* parent = nullptr);
    aprender::HojaForm& Form() { return ui; }
    learn::SheetRequest Request() const;

private:
    void BindHandlers();
    void BtOtraClick();
    void BtGuardarClick();

    aprender::HojaForm ui{};
};

class TFPractica : public QDialog {
    Q_OBJECT
public:
    // `main_state` tells what the main window holds, for "Usar la serie".
    TFPractica(std::function<learn::MainState()> main_state, QWidget* parent = nullptr);

    aprender::PracticaForm& Form() { return ui; }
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

    aprender::PracticaForm ui{};
    std::function<learn::MainState()> main_state_;
    learn::Draws draws_;
    learn::Exercise exercise_;
    bool has_exercise_ = false;
    int right_ = 0, tries_ = 0;
    TFHoja* hoja_ = nullptr;
};
