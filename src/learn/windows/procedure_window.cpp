// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/procedure_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "guikit/form.h"
#include "guikit/guard.h"
#include "guikit/strings.h"
#include "learn/windows/projection_window.h"
#include "learn/windows/save_working.h"
#include "learn/windows/working_view.h"

namespace {

// Shows the working for the board and for an operation typed in, at a text size kept in the user's
// settings. Changes to the board, the operation, the language or the width start one timer, whose
// timeout calls Update, so changes that come together are worked once. Update is where the working
// is computed, shown and passed to the projection if that is visible. working_current_ records
// whether the shown text still holds: Follow, ShowZoom and resizing clear it, and showing or
// projecting the window works it again if it is clear.
const char* const kZoomKey = "procedimiento/zoom";  // in the user's settings
constexpr int kTypingPause = 250;                   // ms after the last key before an operation typed is worked

// Starts from 100 and moves only to a step strictly nearer, so a tie keeps the earlier candidate.
// For 104 the result stays 100 unless some step lies less than 4 away. A stored setting that is
// not a number reads as 0 and is brought to a step in the same way.
int NearestStep(int percent) {
    int best = 100;
    for (const int step : TFProced::kZoomSteps)
        if (std::abs(step - percent) < std::abs(best - percent)) best = step;
    return best;
}

}  // namespace

TFProced::TFProced(QWidget* parent) : QDialog(parent) {
    learn::BuildProcedForm(this, ui);
    BindHandlers();
    // Read once, when the window is first made: the program's start does not wait for it.
    zoom_ = NearestStep(QSettings().value(QString::fromLatin1(kZoomKey), 100).toInt());
    // Called directly because SetZoom returns early when the size is unchanged, which would leave
    // the font and the label unset.
    ShowZoom();
}

void TFProced::BindHandlers() {
    using guikit::Bind;
    Bind(ui.Refresco, &QTimer::timeout, this, &TFProced::Update);
    Bind(ui.BtCopiar, &QPushButton::clicked, this, &TFProced::BtCopiarClick);
    Bind(ui.BtGuardar, &QPushButton::clicked, this, &TFProced::BtGuardarClick);
    Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { close(); });
    Bind(ui.BtAmpliar, &QPushButton::clicked, this, [this] { ZoomBy(1); });
    Bind(ui.BtReducir, &QPushButton::clicked, this, [this] { ZoomBy(-1); });
    Bind(ui.Ampliar, &QAction::triggered, this, [this] { ZoomBy(1); });
    Bind(ui.Reducir, &QAction::triggered, this, [this] { ZoomBy(-1); });
    Bind(ui.TamanoNormal, &QAction::triggered, this, [this] { SetZoom(100); });
    Bind(ui.BtProyectar, &QPushButton::clicked, this, &TFProced::Proyectar);
    Bind(ui.Proyectar, &QAction::triggered, this, &TFProced::Proyectar);
    Bind(ui.Texto, &learn::WorkingView::ZoomAsked, this, &TFProced::ZoomBy);
    // Each key restarts the pause, so an operation typed without stopping is worked once, 250 ms
    // after its last change. Intro and the box below do not wait.
    Bind(ui.Operacion, &QLineEdit::textChanged, this, [this] { ui.Refresco->start(kTypingPause); });
    Bind(ui.Operacion, &QLineEdit::returnPressed, this, [this] { ui.Refresco->start(0); });
    Bind(ui.PasoAPaso, &QCheckBox::toggled, this, [this] { ui.Refresco->start(0); });
}

// Moves by places in the list of steps, not by percentage, and stops at either end: -1 at the
// first step stays there. The search relies on zoom_ being one of the steps.
void TFProced::ZoomBy(int steps) {
    const auto* const at = std::find(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_);
    const auto index = std::clamp<std::ptrdiff_t>((at - std::begin(kZoomSteps)) + steps, 0, std::ssize(kZoomSteps) - 1);
    SetZoom(kZoomSteps[index]);
}

void TFProced::SetZoom(int percent) {
    const int zoom = NearestStep(percent);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    QSettings().setValue(QString::fromLatin1(kZoomKey), zoom_);
    // The reader stays at the same place of the working, in proportion.
    QScrollBar* bar = ui.Texto->verticalScrollBar();
    // A bar at 300 of 1200 gives 0.25, and if the larger text makes the maximum 1600 it goes to
    // 400. A maximum of 0 means that everything fits, and the test avoids dividing by it.
    const double place = bar->maximum() > 0 ? static_cast<double>(bar->value()) / bar->maximum() : 0.0;
    ShowZoom();
    if (isVisible()) {
        // Worked at once and not through the timer, because the next line needs the scroll bar's
        // new maximum.
        Update();
        bar->setValue(static_cast<int>(place * bar->maximum() + 0.5));
    }
}

void TFProced::ShowZoom() {
    // The base size is 13, so 200 % gives 26 and 150 % gives 19.5, rounded to 20. The lower limit
    // of 1 keeps the font size valid.
    ui.Texto->setFont(guikit::TextFont(std::max(1, static_cast<int>(std::lround(13 * zoom_ / 100.0)))));
    const QString shown = QStringLiteral("%1 %").arg(zoom_);
    ui.Tamano->setText(shown);
    ui.Tamano->setAccessibleName(tr("Tamaño del texto: %1").arg(shown));
    ui.BtReducir->setEnabled(zoom_ > kZoomSteps[0]);
    ui.BtAmpliar->setEnabled(zoom_ < std::end(kZoomSteps)[-1]);
    // The working was laid out for the previous size, so it counts as out of date even if the
    // board has not changed.
    working_current_ = false;
}

// A board equal to the last one is ignored while the working is current. Otherwise it is stored,
// and a hidden window leaves the work until it is next shown.
void TFProced::Follow(const learn::Board& board) {
    if (board == board_ && working_current_) return;
    board_ = board;
    working_current_ = false;
    if (isVisible()) ui.Refresco->start(0);
}

// The scroll position is read before Show replaces the text and set again afterwards. asked_ is
// replaced only after the comparison, which needs the previous operation.
void TFProced::Update() {
    const learn::Asked asked{ui.Operacion->text().toStdString(), ui.PasoAPaso->isChecked()};
    working_ = learn::Procedure(board_, asked);
    // Keep the reader's place when only the board below it changed; a new operation typed is
    // worked at the top, in sight.
    const int scrolled = asked.expression == asked_.expression ? ui.Texto->verticalScrollBar()->value() : 0;
    ui.Texto->Show(working_);
    ui.Texto->verticalScrollBar()->setValue(scrolled);
    asked_ = asked;
    working_current_ = true;
    if (projection_ != nullptr && projection_->isVisible()) projection_->Project(working_, zoom_);
}

// Works the text first if it is out of date, since the projection receives working_ as it stands.
// The projection window is made once and reused, and its zoom requests come back to ZoomBy, so
// both windows keep one size.
void TFProced::Proyectar() {
    if (!working_current_) Update();
    if (projection_ == nullptr) projection_ = new TFProyectar(this, [this](int steps) { ZoomBy(steps); });
    projection_->Project(working_, zoom_);
    // Over the whole screen the Procedimiento stands on, where the teacher has put it.
    if (QScreen* s = screen()) projection_->setGeometry(s->geometry());
    projection_->showFullScreen();
    projection_->raise();
    projection_->activateWindow();
}

void TFProced::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // Worked out again in the language chosen, once however many changes arrive together.
    ShowZoom();
    if (isVisible()) ui.Refresco->start(0);
}

void TFProced::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Does the work put off while the window was hidden. This is a Qt event handler, not a slot
    // bound through guikit, so the guard is applied here.
    if (!working_current_) guikit::RunGuarded([this] { Update(); });
}

void TFProced::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The tree is drawn to the width of the text.
    if (isVisible()) {
        // Clearing the flag alone would redraw nothing, so the timer is started as well. Dragging
        // the window's edge sends many resize events, and restarting the timer joins those that
        // arrive together.
        working_current_ = false;
        ui.Refresco->start(0);
    }
}

void TFProced::BtCopiarClick() { QApplication::clipboard()->setText(guikit::ToQString(learn::PlainText(working_))); }

void TFProced::BtGuardarClick() {
    // The suggested file name carries the board's n when it has one: with n equal to 12 the
    // untranslated pattern gives procedimiento-12.pdf.
    const QString name = board_.n ? tr("procedimiento-%1.pdf").arg(*board_.n) : tr("procedimiento.pdf");
    learn::AskAndSave(this, working_, {tr("Procedimiento"), "procedimiento", name});
}
