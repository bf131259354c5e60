// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress handed in: asks for the pupil's name and course (kept in the settings for the next
// time) and saves the progress, with the date, as a one-page PDF or as UTF-8 text.
#pragma once

#include <QDate>
#include <QDialog>

#include "learn/practice/progress.h"
#include "learn/windows/progress_report_form.h"

class TFInforme : public QDialog {
    Q_OBJECT
public:
    explicit TFInforme(QWidget* parent = nullptr);
    learn::InformeForm& Form() { return ui; }
    // Opens the dialog for this progress, with the name and course given last.
    void Ask(const learn::Progress& progress);
    // The report of the progress for the name and course written, on a day.
    learn::Document Report(const QDate& day) const;

private:
    void BindHandlers();
    void EnableSave();
    void BtGuardarClick();

    learn::InformeForm ui{};
    learn::Progress progress_;
};

namespace learn {

// A file name made from what the pupil wrote: no folder, no character a file name cannot hold.
QString SafeFileName(const QString& text);

}  // namespace learn
