// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/progress_window.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "guikit/guard.h"
#include "learn/windows/working_view.h"
#include "util/notices.h"

// Shows the progress and offers to hand it in or to empty it. Show keeps a copy, fills the table
// and widens the window to fit its rows; the report button passes that same copy to a TFInforme,
// so the report matches what is on show. Emptying is left to the `reset` function given by the
// owner, called only after a yes.
TFProgreso::TFProgreso(QWidget* parent, std::function<void()> reset) : QDialog(parent), reset_(std::move(reset)) {
    learn::BuildProgresoForm(this, ui);
    BindHandlers();
}

void TFProgreso::BindHandlers() {
    guikit::Bind(ui.BtInforme, &QPushButton::clicked, this, &TFProgreso::BtInformeClick);
    guikit::Bind(ui.BtReiniciar, &QPushButton::clicked, this, &TFProgreso::BtReiniciarClick);
    guikit::Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { accept(); });
}

void TFProgreso::Show(const learn::Progress& progress, const QString& file) {
    progress_ = progress;
    ui.Tabla->Show(progress.Report());
    WidenForTable();
    ui.Donde->setText(tr("Se guarda solo en este ordenador, en «%1»; no se envía a ninguna parte.")
                          .arg(QDir::toNativeSeparators(file)));
}

void TFProgreso::WidenForTable() {
    // The table's rows never wrap: the window grows to show every column, within its screen.
    QTextDocument* table = ui.Tabla->document();
    // Asking for the size makes the document finish its layout; the line widths read below depend
    // on it.
    table->documentLayout()->documentSize();  // laid out
    qreal row = 0;
    for (QTextBlock b = table->begin(); b.isValid(); b = b.next()) {
        // Only the rows of columns are marked as non-breakable. Ordinary paragraphs wrap, so they
        // must not widen the window.
        if (!b.blockFormat().nonBreakableLines() || b.layout() == nullptr) continue;
        for (int k = 0; k < b.layout()->lineCount(); ++k)
            row = std::max(row, b.layout()->lineAt(k).naturalTextWidth() + b.blockFormat().leftMargin());
    }
    // Around the view's text: the window's margins, the view's frame and its scroll bar.
    const QMargins margins = layout() != nullptr ? layout()->contentsMargins() : QMargins();
    const int around = margins.left() + margins.right() + 2 * ui.Tabla->frameWidth() +
                       ui.Tabla->verticalScrollBar()->sizeHint().width();
    // Rounded up, with 4 pixels to spare. A row of 600.3 with a document margin of 4 and 40 around
    // it needs 609 + 40 + 4 = 653.
    const int needed = static_cast<int>(std::ceil(row + 2 * table->documentMargin())) + around + 4;
    const QScreen* screen = this->screen();
    // The window's frame counts too: on a screen 1280 wide, with 16 of frame, the inside may reach
    // 1264.
    const int most =
        screen != nullptr ? screen->availableGeometry().width() - (frameGeometry().width() - width()) : needed;
    // It only grows: a window the user has made wider keeps its width.
    if (width() < needed) resize(std::min(needed, most), height());
}

void TFProgreso::BtInformeClick() {
    // Made once and used again; as a child of this window it is deleted with it.
    if (informe_ == nullptr) informe_ = new TFInforme(this);
    informe_->Ask(progress_);
}

void TFProgreso::BtReiniciarClick() {
    if (util::AskYesNo(
            tr("Reiniciar progreso").toStdString(),
            tr("¿Borrar el progreso guardado de todos los tipos de ejercicio? No se puede deshacer.").toStdString(),
            util::kIconExclamation) != util::kAnswerYes)
        return;
    // Nothing here redraws the table: that takes another call of Show with the new progress.
    reset_();
}
