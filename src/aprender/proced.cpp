// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprender/proced.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "aprender/render.h"
#include "gui/guard.h"
#include "gui/strings.h"

TFProced::TFProced(QWidget* parent) : QDialog(parent), update_timer_(new QTimer(this)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    aprender::BuildProcedForm(this, ui);
    update_timer_->setSingleShot(true);
    update_timer_->setInterval(0);
    BindHandlers();
}

void TFProced::BindHandlers() {
    using gui::Bind;
    Bind(update_timer_, &QTimer::timeout, this, &TFProced::Update);
    Bind(ui.BtCopiar, &QPushButton::clicked, this, &TFProced::BtCopiarClick);
    Bind(ui.BtGuardar, &QPushButton::clicked, this, &TFProced::BtGuardarClick);
    Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { close(); });
}

void TFProced::Follow(const learn::MainState& state) {
    if (state == state_ && shown_state_current_) return;
    state_ = state;
    shown_state_current_ = false;
    if (isVisible()) update_timer_->start();
}

void TFProced::Update() {
    working_ = learn::Procedure(state_);
    // Keep the reader's place when only the state below it changed.
    const int scrolled = ui.Texto->verticalScrollBar()->value();
    // A new document is filled away from the view and then swapped in: cheaper than changing the
    // one on show.
    auto* document = new QTextDocument(ui.Texto);
    document->setDefaultFont(font());
    document->setTextWidth(ui.Texto->viewport()->width());  // laid out once, at the view's width
    aprender::FillDocument(*document, working_);
    ui.Texto->setDocument(document);  // deletes the old one, its child too
    ui.Texto->verticalScrollBar()->setValue(scrolled);
    shown_state_current_ = true;
}

void TFProced::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_state_current_) gui::RunGuarded([this] { Update(); });
}

void TFProced::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The tree is drawn to the width of the text.
    if (isVisible()) {
        shown_state_current_ = false;
        update_timer_->start();
    }
}

void TFProced::BtCopiarClick() { QApplication::clipboard()->setText(gui::ToQString(learn::PlainText(working_))); }

void TFProced::BtGuardarClick() { aprender::AskAndSave(this, working_, QStringLiteral("Procedimiento"), false); }
