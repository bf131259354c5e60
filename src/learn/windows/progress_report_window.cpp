// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/progress_report_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "guikit/guard.h"
#include "learn/windows/save_working.h"

namespace {

// Asks for the pupil's name and course and saves the progress as a report. Ask copies the
// progress, fills the fields from the settings and opens the dialog without waiting for it to
// close; the save button then stores the fields, builds the report from that copy and hands it to
// AskAndSave. A name that is not blank is needed throughout.
constexpr const char* kNameKey = "informe/nombre";
constexpr const char* kCourseKey = "informe/curso";

}  // namespace

namespace learn {

// Runs of other characters become one "-", and dots and dashes are trimmed from both ends: "../Ana
// López" gives "..-Ana-López", then "Ana-López".
QString SafeFileName(const QString& text) {
    QString out;
    for (const QChar c : text.simplified()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            out += c;
        else if (!out.isEmpty() && !out.endsWith(QLatin1Char('-')))
            out += QLatin1Char('-');  // blanks, slashes and the like
    }
    while (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('-'))) out.remove(0, 1);
    while (out.endsWith(QLatin1Char('-')) || out.endsWith(QLatin1Char('.'))) out.chop(1);
    // Empty when nothing usable was written, as for "//".
    return out;
}

}  // namespace learn

TFInforme::TFInforme(QWidget* parent) : QDialog(parent) {
    learn::BuildInformeForm(this, ui);
    BindHandlers();
}

void TFInforme::BindHandlers() {
    guikit::Bind(ui.EdNombre, &QLineEdit::textChanged, this, [this](const QString&) { EnableSave(); });
    guikit::Bind(ui.BtGuardar, &QPushButton::clicked, this, &TFInforme::BtGuardarClick);
    guikit::Bind(ui.BtCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

void TFInforme::Ask(const learn::Progress& progress) {
    // A copy, because open() returns at once and the report is made later.
    progress_ = progress;
    const QSettings settings;
    ui.EdNombre->setText(settings.value(QString::fromLatin1(kNameKey)).toString());
    ui.EdCurso->setText(settings.value(QString::fromLatin1(kCourseKey)).toString());
    // textChanged is not emitted when setText leaves the text as it was, so an empty name in an
    // empty field needs this call to disable the button.
    EnableSave();
    ui.EdNombre->selectAll();
    ui.EdNombre->setFocus();
    open();
}

void TFInforme::EnableSave() { ui.BtGuardar->setEnabled(!ui.EdNombre->text().trimmed().isEmpty()); }

// Reads the fields as they stand now; the day comes from the caller, so the result does not depend
// on the clock.
learn::Document TFInforme::Report(const QDate& day) const {
    learn::progress::Pupil pupil;
    pupil.name = ui.EdNombre->text().simplified().toStdString();
    pupil.course = ui.EdCurso->text().simplified().toStdString();
    pupil.year = day.year();
    pupil.month = day.month();
    pupil.day = day.day();
    return progress_.HandedIn(pupil);
}

void TFInforme::BtGuardarClick() {
    const QString name = ui.EdNombre->text().simplified();
    if (name.isEmpty()) return;
    // Name and course are kept before the file is chosen, so they are remembered even if the user
    // then cancels.
    QSettings settings;
    settings.setValue(QString::fromLatin1(kNameKey), name);
    settings.setValue(QString::fromLatin1(kCourseKey), ui.EdCurso->text().simplified());
    const learn::Document report = Report(QDate::currentDate());
    const QString file = learn::SafeFileName(tr("progreso-%1").arg(name));
    // False means the file dialog was cancelled: this one stays open with its fields. A failed
    // write throws, and accept() is not reached either.
    if (learn::AskAndSave(
            this, report,
            {tr("Progreso en «Practicar»: %1").arg(name), "informe-progreso", file + QStringLiteral(".pdf")}))
        accept();
}
