// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise sheet dialog: the kinds, how many, the level or the range, the numbers of an
// m.c.d. or m.c.m., how many versions, whether the key shows the working, and the seed of a
// sheet, which it saves with its answer keys as a PDF or as UTF-8 text.
#pragma once

#include <QDialog>

#include "learn/exercises.h"
#include "learn/windows/sheet_form.h"

class TFHoja : public QDialog {
    Q_OBJECT
public:
    explicit TFHoja(QWidget* parent = nullptr);
    learn::HojaForm& Form() { return ui; }
    learn::SheetRequest Request() const;
    // An exercise of one's own, to start every version with: how many there are now.
    int AddOwn(const learn::Exercise& exercise);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void BindHandlers();
    void BtOtraClick();
    void BtGuardarClick();
    void ShowOwn();

    learn::HojaForm ui{};
    std::vector<learn::Exercise> own_;
};
