// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/own_window.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "guikit/fitting.h"
#include "guikit/form.h"
#include "guikit/guard.h"
#include "guikit/speech.h"
#include "guikit/strings.h"
#include "guikit/widgets.h"
#include "learn/school/writing.h"
#include "learn/windows/rich_text.h"

namespace {

using learn::Kind;

}  // namespace

// The order matters: BindHandlers connects the controls that BuildPropioForm creates, and the
// first Refresh reads them to give the data field its caption and example. Since nothing is bound
// while the form is being filled, no handler runs on a half-built form.
TFPropio::TFPropio(QWidget* parent, Uses uses) : QDialog(parent), uses_(std::move(uses)) {
    learn::BuildPropioForm(this, ui);
    BindHandlers();
    Refresh();
}

void TFPropio::BindHandlers() {
    using guikit::Bind;
    // What was said of the data before is about other data.
    for (QComboBox* box : {ui.CbEjercicio, ui.CbSentido, ui.CbBase, ui.CbHistoria})
        Bind(box, &QComboBox::currentIndexChanged, this, [this](int) {
            Say({}, false);
            Refresh();
        });
    // Enter in the data field does the same as the practise button.
    Bind(ui.EdDatos, &QLineEdit::returnPressed, this, &TFPropio::BtPracticarClick);
    Bind(ui.BtPracticar, &QPushButton::clicked, this, &TFPropio::BtPracticarClick);
    Bind(ui.BtHoja, &QPushButton::clicked, this, &TFPropio::BtHojaClick);
    Bind(ui.BtCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

// The kind's enum value is used as an index into CbEjercicio, while ChosenKind goes from the index
// back through Kinds(), so both must keep the enum's order. Say and Refresh are called here as
// well because currentIndexChanged is not emitted when the index stays as it was.
void TFPropio::Start(Kind kind, bool from_base) {
    ui.CbEjercicio->setCurrentIndex(static_cast<int>(kind));
    ui.CbSentido->setCurrentIndex(from_base ? 1 : 0);
    Say({}, false);
    Refresh();
    ui.EdDatos->setFocus();
    ui.EdDatos->selectAll();
}

// An empty choice, index -1, counts as the first kind. Kinds() must not be empty, or the upper
// limit of the clamp would fall below 0.
Kind TFPropio::ChosenKind() const {
    const std::span<const learn::KindInfo> kinds = learn::Kinds();
    return kinds[static_cast<std::size_t>(
                     std::clamp(ui.CbEjercicio->currentIndex(), 0, static_cast<int>(kinds.size()) - 1))]
        .kind;
}

// Reads every control, even those Refresh has hidden for this kind. With nothing chosen, -1
// becomes 0, which for the base means 2; index 8 gives 11, as 10 is skipped.
learn::OwnData TFPropio::Data() const {
    learn::OwnData d;
    d.text = ui.EdDatos->text().toStdString();
    d.base = learn::BaseAt(std::max(ui.CbBase->currentIndex(), 0));
    d.from_base = ui.CbSentido->currentIndex() == 1;
    d.story = std::max(ui.CbHistoria->currentIndex(), 0);
    return d;
}

void TFPropio::Refresh() {
    const Kind kind = ChosenKind();
    const learn::OwnData d = Data();
    const bool base = kind == Kind::ToBase || kind == Kind::FromBase;
    ui.LSentido->setVisible(kind == Kind::Binary);
    ui.CbSentido->setVisible(kind == Kind::Binary);
    ui.LBase->setVisible(base);
    ui.CbBase->setVisible(base);
    // The stories of the kind, in the language chosen; the one chosen stays.
    const std::vector<std::string> stories = learn::StoryTitles(kind);
    // Refilled only when the kind differs from the one listed, or after changeEvent has emptied
    // listed_. The index is read before clear() loses it, and the blocker keeps the refill from
    // calling the handler, which would enter Refresh again.
    if (listed_ != kind) {
        listed_ = kind;
        const int story = ui.CbHistoria->currentIndex();
        const QSignalBlocker quiet(ui.CbHistoria);
        ui.CbHistoria->clear();
        for (const std::string& s : stories) ui.CbHistoria->addItem(guikit::ToQString(s));
        // A story beyond the new list falls back to its last: index 4 with three stories becomes
        // 2. An empty list is left out because its limits would be 0 and -1.
        if (!stories.empty())
            ui.CbHistoria->setCurrentIndex(std::clamp(story, 0, static_cast<int>(stories.size()) - 1));
    }
    ui.LHistoria->setVisible(!stories.empty());
    ui.CbHistoria->setVisible(!stories.empty());
    QString caption, name;
    switch (learn::FieldOf(kind, d.from_base)) {
    case learn::OwnField::Number: caption = tr("&Número:"); break;
    case learn::OwnField::Numbers: caption = tr("&Números:"); break;
    case learn::OwnField::Digits: caption = tr("&Cifras en base %1:").arg(kind == Kind::Binary ? 2 : d.base); break;
    case learn::OwnField::Operation: caption = tr("&Operación:"); break;
    case learn::OwnField::Integers: caption = tr("E&nteros:"); break;
    case learn::OwnField::Amounts: caption = tr("&Cantidades:"); break;
    }
    ui.LDatos->setText(caption);
    // Works on a copy, so the label keeps its shortcut: "E&nteros:" is shown, "Enteros" is the
    // accessible name.
    ui.EdDatos->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    const QString example = tr("Por ejemplo, %1").arg(learn::Shown(learn::OwnExample(kind, d)));
    ui.EdDatos->setPlaceholderText(example);
    ui.EdDatos->setAccessibleDescription(example);
    guikit::GrowToFit(this);
}

// An empty text clears the message and hides its label, whatever the colour.
void TFPropio::Say(const QString& text, bool wrong) {
    guikit::Announce(ui.Motivo, tr("Aviso"), text, true);
    guikit::SetTextColour(ui.Motivo, wrong ? guikit::colour::kWrongRed : guikit::colour::kRightGreen);
    ui.Motivo->setVisible(!text.isEmpty());
    guikit::GrowToFit(this);
}

// On failure the typed text is left alone, and the empty result tells both buttons to stop.
std::optional<learn::Exercise> TFPropio::Made() {
    const learn::Own own = learn::WriteOwn(ChosenKind(), Data());
    if (!own.exercise) {
        Say(learn::Shown(own.why), true);
        ui.EdDatos->setFocus();
    }
    return own.exercise;
}

// The dialog is closed before the exercise is handed over, so practise runs with this window
// already out of the way.
void TFPropio::BtPracticarClick() {
    const std::optional<learn::Exercise> e = Made();
    if (!e) return;
    Say({}, false);
    accept();
    uses_.practise(*e);
}

// Unlike practising, this leaves the dialog open, with the data selected so that typing replaces
// them with the next exercise.
void TFPropio::BtHojaClick() {
    const std::optional<learn::Exercise> e = Made();
    if (!e) return;
    const int count = uses_.to_sheet(*e);
    Say(tr("Añadido a la hoja de ejercicios, al principio de cada versión (ejercicios tuyos: %1).").arg(count), false);
    ui.EdDatos->setFocus();
    ui.EdDatos->selectAll();
}

void TFPropio::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    guikit::RunGuarded([this] {
        const std::span<const learn::KindInfo> kinds = learn::Kinds();
        // Renaming the items in place keeps the chosen index, so no handler runs.
        for (std::size_t k = 0; k < kinds.size() && k < static_cast<std::size_t>(ui.CbEjercicio->count()); ++k)
            ui.CbEjercicio->setItemText(static_cast<int>(k), guikit::ToQString(learn::KindName(kinds[k].kind)));
        Say({}, false);
        // The kind has not changed, so without this Refresh would keep the stories in the former
        // language.
        listed_.reset();
        Refresh();
    });
}
