// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Escribir un ejercicio": an exercise of one's own, the data of a textbook's exercise typed, to
// practise at once or to add to the exercise sheet. Data that cannot make an exercise of the kind
// chosen say why, and the field keeps them to be mended.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "learn/exercises.h"
#include "learn/windows/own_form.h"

class TFPropio : public QDialog {
    Q_OBJECT
public:
    struct Uses {
        std::function<void(const learn::Exercise&)> practise;  // poses it in "Practicar"
        std::function<int(const learn::Exercise&)> to_sheet;   // adds it to the sheet: how many are there now
    };
    TFPropio(QWidget* parent, Uses uses);
    learn::PropioForm& Form() { return ui; }
    // Starts on a kind, and for base 2 on a direction.
    void Start(learn::Kind kind, bool from_base);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BindHandlers();
    // The fields the kind needs, and its data's caption, name and example.
    void Refresh();
    learn::Kind ChosenKind() const;
    learn::OwnData Data() const;
    // The exercise the data make; else says why and goes back to the data.
    std::optional<learn::Exercise> Made();
    void Say(const QString& text, bool wrong);
    void BtPracticarClick();
    void BtHojaClick();

    learn::PropioForm ui{};
    Uses uses_;
    std::optional<learn::Kind> listed_;  // the kind whose stories CbHistoria lists
};
