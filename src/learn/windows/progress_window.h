// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window: the progress kept for every kind of exercise, what needs work, where it is
// kept; "Guardar informe" saves it to hand in, "Reiniciar progreso" empties it after asking.
#pragma once

#include <QDialog>

#include <functional>

#include "learn/practice/progress.h"
#include "learn/windows/progress_form.h"
#include "learn/windows/progress_report_window.h"

class TFProgreso : public QDialog {
    Q_OBJECT
public:
    // `reset` empties the progress kept; it is called once the user has said yes.
    TFProgreso(QWidget* parent, std::function<void()> reset);
    learn::ProgresoForm& Form() { return ui; }
    TFInforme* InformeWindow() const { return informe_; }
    void Show(const learn::Progress& progress, const QString& file);

private:
    void BindHandlers();
    void BtInformeClick();
    void BtReiniciarClick();
    void WidenForTable();

    learn::ProgresoForm ui{};
    std::function<void()> reset_;
    learn::Progress progress_;      // as shown
    TFInforme* informe_ = nullptr;  // made when first asked for
};
