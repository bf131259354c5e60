// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/sheet_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "guikit/guard.h"
#include "guikit/speech.h"
#include "learn/windows/save_working.h"
#include "util/notices.h"

// Runs the exercise sheet dialog: it reads the form into a SheetRequest, has the versions made
// from it, lays them out as one document and offers that for saving. The form must be built before
// the handlers are bound or the first seed is set, since both use its widgets. The user's own
// exercises live in `own_`, and each change to it is followed by ShowOwn(), which keeps the
// sentence and the remove button in step.
TFHoja::TFHoja(QWidget* parent) : QDialog(parent) {
    learn::BuildHojaForm(this, ui);
    BindHandlers();
    FormCreate();
}

void TFHoja::FormCreate() {
    BtOtraClick();  // a seed of its own for every program run
    ShowOwn();
}

int TFHoja::AddOwn(const learn::Exercise& exercise) {
    own_.push_back(exercise);
    ShowOwn();
    return static_cast<int>(own_.size());
}

void TFHoja::ShowOwn() {
    guikit::Announce(ui.Propios, tr("Ejercicios tuyos"),
                     own_.empty() ? tr("Ejercicios tuyos: ninguno (se escriben en «Practicar», con «Escribir un "
                                       "ejercicio»).")
                                  : tr("Ejercicios tuyos: %1, al principio de cada versión.").arg(own_.size()));
    ui.BtQuitar->setEnabled(!own_.empty());
}

void TFHoja::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    for (std::size_t k = 0; k < ui.Tipos.size(); ++k)
        ui.Tipos[k]->setText(QString::fromStdString(learn::KindName(learn::Kinds()[k].kind)));
    // This sentence carries a count, so it is put together again in the new language.
    ShowOwn();
}

void TFHoja::BindHandlers() {
    guikit::Bind(ui.Nivel.CbNivel, &QComboBox::currentIndexChanged, this, [this](int) { ui.Nivel.EnableRange(); });
    guikit::Bind(ui.BtOtra, &QPushButton::clicked, this, &TFHoja::BtOtraClick);
    guikit::Bind(ui.BtGuardar, &QPushButton::clicked, this, &TFHoja::BtGuardarClick);
    guikit::Bind(ui.BtCancelar, &QPushButton::clicked, this, [this] { reject(); });
    guikit::Bind(ui.BtQuitar, &QPushButton::clicked, this, [this] {
        own_.clear();
        ShowOwn();
        // ShowOwn() has just disabled the button that was clicked, so the focus moves to another
        // control.
        ui.SpCuantos->setFocus();
    });
}

learn::SheetRequest TFHoja::Request() const {
    learn::SheetRequest r;
    for (std::size_t k = 0; k < ui.Tipos.size(); ++k)
        if (ui.Tipos[k]->isChecked()) r.kinds.push_back(learn::Kinds()[k].kind);
    r.count = ui.SpCuantos->value();
    const learn::Plan plan = ui.Nivel.Chosen();
    r.level = plan.level;
    r.range = plan.range;
    r.group = ui.CbGrupo->currentIndex() == 1 ? 2 : ui.CbGrupo->currentIndex() == 2 ? 3 : 0;
    r.versions = ui.SpVersiones->value();
    r.worked_key = ui.ChProcedimiento->isChecked();
    r.seed = static_cast<std::uint32_t>(ui.SpSemilla->value());
    r.own = own_;
    r.squared = ui.ChCuadriculado->isChecked();
    if (r.kinds.empty()) r.count = 0;  // the exercises of one's own alone
    return r;
}

// The seed goes into the box and Request() reads it back from there, so the one shown is the one
// used.
void TFHoja::BtOtraClick() { ui.SpSemilla->setValue(static_cast<int>(learn::FreshSeed())); }

void TFHoja::BtGuardarClick() {
    const learn::SheetRequest request = Request();
    // Own exercises alone are enough for a sheet. Without them, the notice looks at the kinds
    // first, because Request() sets the count to 0 when no kind is ticked and the count would then
    // be blamed wrongly.
    if (request.own.empty() && (request.kinds.empty() || request.count == 0)) {
        util::ShowNotice(tr("Hoja de ejercicios").toStdString(),
                         request.kinds.empty() ? tr("Elige al menos un tipo de ejercicio.").toStdString()
                                               : tr("Pide al menos un ejercicio.").toStdString());
        return;
    }
    const std::vector<std::vector<learn::Exercise>> versions = learn::MakeSheets(request);
    const std::string notice = learn::ShortSheetNotice(request, versions);
    // True also when there are no versions at all. One version with exercises is enough to go on,
    // after showing the notice if there is one.
    if (std::all_of(versions.begin(), versions.end(), [](const auto& v) { return v.empty(); })) {
        util::ShowNotice(tr("Hoja de ejercicios").toStdString(),
                         notice + "\n" + tr("No se puede hacer la hoja.").toStdString());
        return;
    }
    if (!notice.empty()) util::ShowNotice(tr("Hoja de ejercicios").toStdString(), notice);
    const learn::Document sheet = learn::SheetDocument(request, versions);
    const QString name = tr("hoja-de-ejercicios-%1.pdf").arg(request.seed);
    // The dialog closes only once the sheet has been saved; cancelling the file choice leaves the
    // form open with its settings.
    if (learn::AskAndSave(this, sheet, {tr("Hoja de ejercicios"), "hoja", name})) accept();
}
