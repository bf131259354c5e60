// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practicar" window: an exercise drawn by level or in a range (or taken from the board), the
// pupil's answer checked with one hint that names the mistake, the working one step at a time
// ("Pista"), the worked solution on request, an honest score for the session (learn/score.h),
// the progress kept between runs, and the exercise sheet dialog on request.
#pragma once

#include <QDialog>

#include <optional>

#include "learn/exercises.h"
#include "learn/maths/board.h"
#include "learn/practice/progress.h"
#include "learn/practice/score.h"
#include "learn/windows/practice_form.h"
#include "learn/windows/progress_store.h"

class TFHoja;
class TFPropio;
class TFProgreso;

class TFPractica : public QDialog {
    Q_OBJECT
public:
    explicit TFPractica(QWidget* parent = nullptr);

    // The board changed: "Usar la serie" takes its exercises from it.
    void Follow(const learn::Board& board) { board_ = board; }

    learn::PracticaForm& Form() { return ui; }
    const learn::Exercise& Current() const { return session_.Current(); }
    bool HasExercise() const { return session_.HasExercise(); }
    const learn::Tally& Score() const { return session_.Score(); }
    const learn::Progress& Progress() const { return progress_; }
    TFHoja* Hoja() const { return hoja_; }
    TFProgreso* ProgresoWindow() const { return progreso_; }
    TFPropio* Propio() const { return propio_; }
    // The plan the level box and the range give.
    learn::Plan ChosenPlan() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    // Everything shown that the program wrote, said again in the language chosen since.
    void Retell();
    void BindHandlers();
    void CbEjercicioChange();
    void BtNuevoClick();
    void BtSerieClick();
    void BtPropioClick();
    // An exercise of one's own added to the sheet: how many the sheet has now.
    int AddToSheet(const learn::Exercise& exercise);
    void BtComprobarClick();
    void BtPistaClick();
    void BtSolucionClick();
    void BtHojaClick();
    void BtProgresoClick();
    void Pose(const learn::Exercise& exercise);
    learn::Kind ChosenKind() const;
    void ShowSteps();
    void HideSolution();
    // Base 2 both ways: the direction the pupil chose, or either at random.
    void ChooseDirection(learn::Exercise& e);
    void ShowScore();
    // Keeps an exercise's outcome in the progress, and saves it.
    void Keep(std::optional<learn::Outcome> outcome);
    void SaveProgress();
    void ResetProgress();
    // The answer field in use: one line, or the lines of working of an operation with integers.
    void UseLines(bool lines);
    QWidget* AnswerField() const;
    QString AnswerText() const;
    void PlaceCursor(int position);

    learn::PracticaForm ui{};
    learn::Board board_;
    learn::Draws draws_;
    learn::Variety variety_{false};
    learn::Session session_;
    learn::Progress progress_;
    learn::ProgressStore store_;
    bool lines_ = false;              // the answer field is EdLineas
    bool save_failed_ = false;        // said once, until a save works again
    int height_before_solution_ = 0;  // the window's height before it grew for a solution
    TFHoja* hoja_ = nullptr;
    TFProgreso* progreso_ = nullptr;
    TFPropio* propio_ = nullptr;
};
