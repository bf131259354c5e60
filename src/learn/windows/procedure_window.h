// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento" window: how each result of the main window is reached, following the main
// window as it changes, and the working of an operation the pupil types in its field. "Copiar" puts the working on the
// clipboard as text; "Guardar..." writes it as UTF-8 text or as a PDF with the factor tree. Ctrl + and Ctrl − (or Ctrl
// and the wheel) make the whole working larger or smaller, from 50 % to 300 %, for a projector; Ctrl 0 brings it back
// to 100 %. The size is kept in the user's settings for the next opening. "Proyectar" (F11) shows
// the working over the whole screen for a class, line by line, at that same size.
#pragma once

#include <QDialog>

#include "learn/maths/board.h"
#include "learn/procedure.h"
#include "learn/windows/procedure_form.h"

class TFProyectar;

class TFProced : public QDialog {
    Q_OBJECT
public:
    explicit TFProced(QWidget* parent = nullptr);

    // The smallest it is made to fit beside the main window, still readable.
    static constexpr QSize kSmallest{400, 360};

    // The board changed: the working follows at once (on the next turn of the event loop, so
    // that a burst of changes makes one update).
    void Follow(const learn::Board& board);

    const learn::Board& Shown() const { return board_; }
    const learn::Document& Working() const { return working_; }
    learn::ProcedForm& Form() { return ui; }

    // Brings the text up to date with the board now; what Follow's timer runs.
    void Update();

    // The size of the working in percent, one of kZoomSteps; SetZoom takes the nearest step,
    // shows it and keeps it.
    static constexpr int kZoomSteps[] = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    void ZoomBy(int steps);  // so many steps up (or down, when negative)

    // "Proyectar" (F11): the working over the whole screen of this window, revealed line by line;
    // null until first asked for.
    void Proyectar();
    TFProyectar* Projection() const { return projection_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BindHandlers();
    void BtCopiarClick();
    void BtGuardarClick();

    void ShowZoom();

    learn::ProcedForm ui{};
    TFProyectar* projection_ = nullptr;
    int zoom_ = 100;
    learn::Board board_;
    learn::Asked asked_;  // what the working on show was asked for
    learn::Document working_;
    bool working_current_ = false;  // the working on show is that of board_
};
