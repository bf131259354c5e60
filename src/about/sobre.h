// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the program's name, an icon, a comment and the maker's lines.
#pragma once

#include <QDialog>

#include <string>

#include "about/sobre_form.h"

class TFSobre : public QDialog {
    Q_OBJECT
public:
    explicit TFSobre(QWidget* parent = nullptr);

    // Fills the window from the program file's name and year and the language tables; the
    // icon is loaded when a readable picture exists at icon_path.
    void FillAbout(const std::string& comment, const std::string& icon_path);

    about::SobreForm& Form() { return ui; }

private:
    void BindHandlers();
    void BtSobreClick();

    about::SobreForm ui{};
};
