// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/proced.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "guikit/guard.h"
#include "guikit/strings.h"
#include "learn/render.h"

// Shows the working of a board and redoes it only when needed. Follow stores a new board and marks
// the working stale; the Refresco timer, or showEvent if the window was hidden, then runs Update,
// which rebuilds and displays it. Copying and saving use the working last built. The form must be
// built before BindHandlers, which connects its controls.
TFProced::TFProced(QWidget* parent) : QDialog(parent) {
    learn::BuildProcedForm(this, ui);
    BindHandlers();
}

void TFProced::BindHandlers() {
    using guikit::Bind;
    Bind(ui.Refresco, &QTimer::timeout, this, &TFProced::Update);
    Bind(ui.BtCopiar, &QPushButton::clicked, this, &TFProced::BtCopiarClick);
    Bind(ui.BtGuardar, &QPushButton::clicked, this, &TFProced::BtGuardarClick);
    Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { close(); });
}

void TFProced::Follow(const learn::Board& board) {
    // An equal board is skipped only if its working was also built; otherwise the refresh is asked
    // for again.
    if (board == board_ && working_current_) return;
    board_ = board;
    working_current_ = false;
    if (isVisible()) ui.Refresco->start();
}

void TFProced::Update() {
    working_ = learn::Procedure(board_);
    // Keep the reader's place when only the board below it changed.
    const int scrolled = ui.Texto->verticalScrollBar()->value();
    learn::ShowInView(ui.Texto, working_);
    ui.Texto->verticalScrollBar()->setValue(scrolled);
    // Set last, so a working that fails to build stays marked as stale.
    working_current_ = true;
}

void TFProced::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!working_current_) guikit::RunGuarded([this] { Update(); });
}

void TFProced::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The tree is drawn to the width of the text.
    if (isVisible()) {
        working_current_ = false;
        // Restarting the timer merges a burst of resizes into one redraw.
        ui.Refresco->start();
    }
}

void TFProced::BtCopiarClick() { QApplication::clipboard()->setText(guikit::ToQString(learn::PlainText(working_))); }

void TFProced::BtGuardarClick() {
    // With N = 360 the suggested name is procedimiento-360.pdf; without N it carries no number.
    const QString name =
        board_.n ? QStringLiteral("procedimiento-%1.pdf").arg(*board_.n) : QStringLiteral("procedimiento.pdf");
    learn::AskAndSave(this, working_, {QStringLiteral("Procedimiento"), "procedimiento", name});
}
