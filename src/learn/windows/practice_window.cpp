// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/practice_window.h"

#include <algorithm>
#include <functional>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTextBrowser>
#include <QTextCursor>

#include "guikit/fitting.h"
#include "guikit/form.h"
#include "guikit/guard.h"
#include "guikit/speech.h"
#include "guikit/strings.h"
#include "guikit/widgets.h"
#include "learn/school/writing.h"
#include "learn/windows/own_window.h"
#include "learn/windows/progress_window.h"
#include "learn/windows/rich_text.h"
#include "learn/windows/sheet_window.h"
#include "learn/windows/working_view.h"
#include "util/notices.h"

namespace {

// At most this many steps show at once: the last ones.
constexpr int kShownSteps = 6;

// Neutral breaks out of the switch and shares the navy return after it, so a tone without a colour
// of its own also comes out navy.
std::uint32_t ToneColour(learn::Reply::Tone tone) {
    switch (tone) {
    case learn::Reply::Tone::Right: return guikit::colour::kRightGreen;
    case learn::Reply::Tone::Wrong: return guikit::colour::kWrongRed;
    case learn::Reply::Tone::Neutral: break;
    }
    return guikit::colour::kNavy;
}

// In the lines of working, Intro checks the answer as in one line; Mayús+Intro starts a line.
class EnterChecks : public QObject {
public:
    // The callback is stored by value, and passing the watched field as parent makes Qt delete the
    // filter together with that field.
    EnterChecks(QObject* parent, std::function<void()> check) : QObject(parent), check_(std::move(check)) {}

protected:
    // Key_Return is the main key and Key_Enter the one on the keypad, so both have to be tested.
    // Returning true consumes the press, and without that the field would also insert a line
    // break. With Shift held the event goes on to the field, which then starts the new line
    // itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !(key->modifiers() & Qt::ShiftModifier)) {
                check_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> check_;
};

}  // namespace

// The form comes first because the handlers need its widgets, and FormCreate comes last because it
// fills widgets and may show a notice. No exercise is posed here, which is why the click handlers
// below test HasExercise.
TFPractica::TFPractica(QWidget* parent) : QDialog(parent), draws_(learn::FreshSeed()) {
    learn::BuildPracticaForm(this, ui);
    BindHandlers();
    FormCreate();
}

void TFPractica::FormCreate() {
    std::string notice;
    // The loaded progress is taken whether or not a notice came with it: the notice only informs,
    // and the window goes on with what Load returned.
    progress_ = store_.Load(notice);
    if (!notice.empty()) util::ShowNotice(tr("Progreso").toStdString(), notice);
    // Called directly so that the progress line and the direction box match the kind selected at
    // the start, without waiting for the index to change.
    CbEjercicioChange();
    ShowScore();
}

void TFPractica::BindHandlers() {
    using guikit::Bind;
    Bind(ui.CbEjercicio, &QComboBox::currentIndexChanged, this, [this](int) { CbEjercicioChange(); });
    Bind(ui.Nivel.CbNivel, &QComboBox::currentIndexChanged, this, [this](int) { ui.Nivel.EnableRange(); });
    Bind(ui.BtNuevo, &QPushButton::clicked, this, &TFPractica::BtNuevoClick);
    Bind(ui.BtSerie, &QPushButton::clicked, this, &TFPractica::BtSerieClick);
    Bind(ui.BtPropio, &QPushButton::clicked, this, &TFPractica::BtPropioClick);
    Bind(ui.BtComprobar, &QPushButton::clicked, this, &TFPractica::BtComprobarClick);
    Bind(ui.EdRespuesta, &QLineEdit::returnPressed, this, &TFPractica::BtComprobarClick);
    // QPlainTextEdit has no returnPressed signal as QLineEdit does, so an event filter takes its
    // place and leads to the same check.
    ui.EdLineas->installEventFilter(new EnterChecks(ui.EdLineas, [this] { BtComprobarClick(); }));
    Bind(ui.BtPista, &QPushButton::clicked, this, &TFPractica::BtPistaClick);
    Bind(ui.BtSolucion, &QPushButton::clicked, this, &TFPractica::BtSolucionClick);
    Bind(ui.BtHoja, &QPushButton::clicked, this, &TFPractica::BtHojaClick);
    Bind(ui.BtProgreso, &QPushButton::clicked, this, &TFPractica::BtProgresoClick);
    Bind(ui.BtCerrar, &QPushButton::clicked, this, [this] { close(); });
}

// Rows of the box are taken to follow the order of Kinds(), which must not be empty. The clamp
// covers an index of -1, a box with nothing selected, by giving the first kind.
learn::Kind TFPractica::ChosenKind() const {
    const std::span<const learn::KindInfo> kinds = learn::Kinds();
    return kinds[static_cast<std::size_t>(
                     std::clamp(ui.CbEjercicio->currentIndex(), 0, static_cast<int>(kinds.size()) - 1))]
        .kind;
}

learn::Plan TFPractica::ChosenPlan() const { return ui.Nivel.Chosen(); }

// Runs on a change of kind, and also after an outcome is recorded, after a reset and after a
// change of language, because each of these alters the summary text.
void TFPractica::CbEjercicioChange() {
    const learn::Kind kind = ChosenKind();
    guikit::Announce(ui.Progreso, {},
                     tr("Progreso en «%1»: %2.")
                         .arg(guikit::ToQString(learn::KindName(kind)), guikit::ToQString(progress_.Summary(kind))));
    ui.LSentido->setVisible(kind == learn::Kind::Binary);
    ui.CbSentido->setVisible(kind == learn::Kind::Binary);
}

// Row 2 always sets from_base and row 1 never does. Row 0, or -1 with nothing selected, draws 0 or
// 1 and sets it on a 1. Other kinds return before any draw, so they use up no random number.
void TFPractica::ChooseDirection(learn::Exercise& e) {
    if (e.kind != learn::Kind::Binary) return;
    const int way = ui.CbSentido->currentIndex();
    e.from_base = way == 2 || (way <= 0 && draws_.Between(0, 1) == 1);
}

void TFPractica::Pose(const learn::Exercise& exercise) {
    // An exercise left undecided for a new one counts as skipped in the progress; the score
    // counts it nowhere.
    if (session_.HasExercise() && !session_.Decided()) {
        // The skip has to be recorded before session_.Pose below, since Current() must still be
        // the exercise being left.
        progress_.Skip(session_.Current().kind);
        SaveProgress();
    }
    session_.Pose(exercise);
    const QString question = learn::Shown(exercise.Question());
    ui.Pregunta->setText(question);
    // Chooses the field before the focus is set at the end, because AnswerField() depends on it. A
    // non-empty expression means lines of working.
    UseLines(!exercise.expression.empty());
    ui.EdRespuesta->setAccessibleDescription(question);  // read with the field, where the focus goes
    ui.EdLineas->setAccessibleDescription(question);
    // Both fields are emptied, not just the one in use, so that no old answer reappears when a
    // later exercise switches fields.
    ui.EdRespuesta->clear();
    ui.EdLineas->clear();
    guikit::Announce(ui.Veredicto, tr("Resultado de la comprobación"), {});
    ShowSteps();
    HideSolution();
    ui.BtComprobar->setEnabled(true);
    ui.BtPista->setEnabled(true);
    ui.BtSolucion->setEnabled(true);
    guikit::GrowToFit(this);  // a long question (a word problem) shows whole
    AnswerField()->setFocus();
}

// The plan is tested before anything is drawn. If it does not fit the kind, the notice is shown
// and the current exercise stays as it was, neither replaced nor skipped.
void TFPractica::BtNuevoClick() {
    const learn::Kind kind = ChosenKind();
    const learn::Plan plan = ChosenPlan();
    const std::string unfit = learn::Unfit(kind, plan);
    if (!unfit.empty()) {
        util::ShowNotice(tr("Nuevo ejercicio").toStdString(), unfit);
        return;
    }
    // variety_ belongs to the window and is passed to every draw, so it lasts from one new
    // exercise to the next.
    learn::Exercise e = learn::DrawVaried(kind, plan, draws_, variety_);
    ChooseDirection(e);
    Pose(e);
}

// FromBoard reports failure through an exercise that is not posed. In that case the pupil is told
// what the board lacks and the current exercise remains.
void TFPractica::BtSerieClick() {
    learn::Exercise e = learn::FromBoard(ChosenKind(), board_);
    if (!e.Posed()) {
        util::ShowNotice(tr("Usar la serie").toStdString(), learn::MissingFromBoard(ChosenKind(), board_));
        return;
    }
    ChooseDirection(e);
    Pose(e);
}

// The dialog is made on first use and kept, with this window as its parent. It hands its exercises
// back through two callbacks, one that poses an exercise here and one that adds it to the sheet
// and returns the new count.
void TFPractica::BtPropioClick() {
    if (propio_ == nullptr)
        propio_ = new TFPropio(this, {[this](const learn::Exercise& e) {
                                          // Selects the kind first, so that the progress line and
                                          // the direction box belong to the exercise about to be
                                          // posed. The cast needs the values of Kind to match the
                                          // rows of the box.
                                          ui.CbEjercicio->setCurrentIndex(static_cast<int>(e.kind));
                                          Pose(e);
                                      },
                                      [this](const learn::Exercise& e) { return AddToSheet(e); }});
    propio_->Start(ChosenKind(), ui.CbSentido->currentIndex() == 2);
    propio_->open();
}

// Makes the sheet window if there is none yet but does not open it, so exercises can be gathered
// before the pupil asks to see the sheet.
int TFPractica::AddToSheet(const learn::Exercise& exercise) {
    if (hoja_ == nullptr) hoja_ = new TFHoja(this);
    return hoja_->AddOwn(exercise);
}

void TFPractica::BtComprobarClick() {
    if (!session_.HasExercise()) return;
    // The session judges the text. The reply carries the message and its tone, where reading
    // stopped if the answer was unreadable, and an outcome only when this answer counts.
    const learn::Reply reply = session_.Answer(AnswerText().toStdString());
    guikit::Announce(ui.Veredicto, tr("Resultado de la comprobación"), learn::Shown(reply.message), true);
    guikit::SetTextColour(ui.Veredicto, ToneColour(reply.tone));
    if (reply.verdict.hint == learn::Hint::Unreadable) PlaceCursor(static_cast<int>(reply.verdict.position));
    Keep(reply.counted);
    guikit::GrowToFit(this);
    AnswerField()->setFocus();
}

void TFPractica::BtPistaClick() {
    if (!session_.HasExercise()) return;
    // NextStep gives out one more step if any is left, and ShowSteps then rebuilds the label from
    // all the steps given so far.
    const bool more = session_.NextStep().has_value();
    ShowSteps();
    if (!more) {
        // The note is appended to text that ShowSteps has just rewritten, so pressing the button
        // again does not pile up copies of it.
        guikit::Announce(ui.Pasos, tr("Pasos"),
                         ui.Pasos->text() + (ui.Pasos->text().isEmpty() ? QString() : QStringLiteral("\n")) +
                             tr("No hay más pasos: escribe tu respuesta o mira la solución."));
        // Needed when no step has been given at all, because ShowSteps has then hidden the label.
        ui.Pasos->show();
    }
    guikit::GrowToFit(this);
    AnswerField()->setFocus();
}

void TFPractica::ShowSteps() {
    const std::vector<std::string>& steps = session_.StepsGiven();
    QStringList lines;
    // With 8 steps given, from is 2: an ellipsis stands for the first two and steps 3 to 8 follow.
    // With 6 or fewer, from is 0 and no ellipsis appears.
    const std::size_t from = steps.size() > kShownSteps ? steps.size() - kShownSteps : 0;
    if (from > 0) lines << QStringLiteral("\u2026");
    for (std::size_t k = from; k < steps.size(); ++k) lines << learn::Shown(steps[k]);
    guikit::Announce(ui.Pasos, tr("Pasos"), lines.join(QLatin1Char('\n')));
    ui.Pasos->setVisible(!steps.empty());
}

void TFPractica::BtSolucionClick() {
    if (!session_.HasExercise()) return;
    // Asking for the solution may itself settle the exercise. Keep records the outcome if
    // ShowSolution returns one.
    Keep(session_.ShowSolution());
    ui.Solucion->Show(session_.Current().Solution());
    // Taken only while the solution is hidden. A second click would otherwise store the height
    // already grown, and HideSolution could not shrink the window back.
    if (!ui.Solucion->isVisible()) height_before_solution_ = height();
    ui.Solucion->show();
    guikit::GrowTo(this, 620);
}

void TFPractica::HideSolution() {
    if (!ui.Solucion->isVisible()) return;
    ui.Solucion->hide();
    // Back to the height it had before the solution showed, or what its texts now need.
    if (height_before_solution_ > 0) resize(width(), std::max(height_before_solution_, guikit::FittingHeight(this)));
}

void TFPractica::BtHojaClick() {
    if (hoja_ == nullptr) hoja_ = new TFHoja(this);
    // Copies the level and range chosen here into the sheet on every opening, not just the first,
    // replacing what its picker held.
    hoja_->Form().Nivel.Take(ui.Nivel);
    hoja_->open();
}

void TFPractica::BtProgresoClick() {
    if (progreso_ == nullptr) progreso_ = new TFProgreso(this, [this] { ResetProgress(); });
    progreso_->Show(progress_, store_.File());
    progreso_->open();
}

void TFPractica::ShowScore() {
    guikit::Announce(ui.Puntos, tr("Puntuación"), guikit::ToQString(session_.Score().Text()));
}

// The score is refreshed even without an outcome, but only an outcome reaches the progress. It is
// filed under the kind of the session's current exercise, so this must run before another one is
// posed.
void TFPractica::Keep(std::optional<learn::Outcome> outcome) {
    ShowScore();
    if (!outcome) return;
    progress_.Record(session_.Current().kind, *outcome);
    CbEjercicioChange();
    SaveProgress();
}

// One notice covers a run of failures. If saves fail, fail, work and fail again, the notice
// appears at the first and the fourth, because the one that worked clears the flag.
void TFPractica::SaveProgress() {
    const std::string error = store_.Save(progress_);
    if (error.empty()) {
        save_failed_ = false;
    } else if (!save_failed_) {
        save_failed_ = true;
        util::ShowNotice(tr("Progreso").toStdString(),
                         tr("No se puede guardar el progreso en «%1»: %2. Se volverá a intentar con el próximo "
                            "ejercicio.")
                             .arg(store_.File(), guikit::ToQString(error))
                             .toStdString());
    }
}

// The progress in memory is replaced before saving, so the windows show it empty even if the save
// fails. A failure is reported each time, apart from save_failed_.
void TFPractica::ResetProgress() {
    progress_ = learn::Progress();
    const std::string error = store_.Save(progress_);
    if (!error.empty())
        util::ShowNotice(tr("Progreso").toStdString(), tr("No se puede guardar el progreso en «%1»: %2.")
                                                           .arg(store_.File(), guikit::ToQString(error))
                                                           .toStdString());
    CbEjercicioChange();
    if (progreso_ != nullptr) progreso_->Show(progress_, store_.File());
}

void TFPractica::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) guikit::RunGuarded([this] { Retell(); });
}

void TFPractica::Retell() {
    const std::span<const learn::KindInfo> kinds = learn::Kinds();
    // Bounded by both the kinds and the rows. Changing the text in place keeps the selected row,
    // which refilling the box would lose.
    for (std::size_t k = 0; k < kinds.size() && k < static_cast<std::size_t>(ui.CbEjercicio->count()); ++k)
        ui.CbEjercicio->setItemText(static_cast<int>(k), guikit::ToQString(learn::KindName(kinds[k].kind)));
    CbEjercicioChange();
    ShowScore();
    if (progreso_ != nullptr) progreso_->Show(progress_, store_.File());
    // What stands above does not depend on an exercise; everything below reads Current().
    if (!session_.HasExercise()) return;
    // The exercise as it stands, said again: its question, the steps given, the last verdict and
    // the solution if it shows.
    session_.Retell();
    const QString question = learn::Shown(session_.Current().Question());
    ui.Pregunta->setText(question);
    ui.EdRespuesta->setAccessibleDescription(question);
    ui.EdLineas->setAccessibleDescription(question);
    ShowSteps();
    guikit::Announce(ui.Veredicto, tr("Resultado de la comprobación"), learn::Shown(session_.LastMessage()));
    if (ui.Solucion->isVisible()) ui.Solucion->Show(session_.Current().Solution());
    guikit::GrowToFit(this);
}

// lines_ is set before setBuddy because AnswerField() reads it. Moving the buddy keeps the label's
// shortcut leading to the field that shows.
void TFPractica::UseLines(bool lines) {
    if (lines == lines_) return;
    lines_ = lines;
    ui.EdRespuesta->setVisible(!lines);
    ui.EdLineas->setVisible(lines);
    ui.LRespuesta->setBuddy(AnswerField());
}

QWidget* TFPractica::AnswerField() const {
    // The casts give both branches one type, since the conditional operator does not convert two
    // unrelated widget pointers to their common base.
    return lines_ ? static_cast<QWidget*>(ui.EdLineas) : static_cast<QWidget*>(ui.EdRespuesta);
}

QString TFPractica::AnswerText() const { return lines_ ? ui.EdLineas->toPlainText() : ui.EdRespuesta->text(); }

void TFPractica::PlaceCursor(int position) {
    if (!lines_) {
        ui.EdRespuesta->setCursorPosition(position);
        return;
    }
    QTextCursor cursor = ui.EdLineas->textCursor();
    // QTextCursor refuses a position past the end, so it is cut to the length: 12 in a text of 9
    // characters becomes 9. QLineEdit limits the position by itself.
    cursor.setPosition(std::min(position, static_cast<int>(ui.EdLineas->toPlainText().size())));
    // textCursor() returns a copy, so moving it has no effect until it is set back.
    ui.EdLineas->setTextCursor(cursor);
}
