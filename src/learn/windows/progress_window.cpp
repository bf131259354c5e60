// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/progress_window.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "guikit/guard.h"
#include "learn/windows/working_view.h"
#include "util/notices.h"

TFProgreso::TFProgreso(QWidget* parent, std::function<void()> reset) : QDialog(parent), reset_(std::move(reset)) {
    learn::BuildProgresoForm(this, ui);
    BindHandlers();
}

void TFProgreso::BindHandlers() {
    guikit::Bind(ui.BtReiniciar, &QPushButton::clicked, this, &TFProgreso::BtReiniciarClick);
    guikit::Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { accept(); });
}

void TFProgreso::Show(const learn::Progress& progress, const QString& file) {
    learn::ShowInView(ui.Tabla, progress.Report());
    ui.Donde->setText(QStringLiteral("Se guarda solo en este ordenador, en «%1»; no se envía a ninguna parte.")
                          .arg(QDir::toNativeSeparators(file)));
}

void TFProgreso::BtReiniciarClick() {
    if (util::AskYesNo("Reiniciar progreso",
                       "¿Borrar el progreso guardado de todos los tipos de ejercicio? No se puede deshacer.",
                       util::kIconExclamation) != util::kAnswerYes)
        return;
    reset_();
}
