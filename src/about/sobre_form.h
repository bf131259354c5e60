// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's form: a sunken panel with the icon, the program's name, the comment and
// the maker's lines, and the button under it.
#pragma once

class QDialog;
class QFrame;
class QLabel;
class QPushButton;

namespace about {

struct SobreForm {
    QFrame* PanSobre;
    QLabel *Icona, *ProductName, *Version, *Comments, *Copyright;
    QPushButton* BtSobre;
};

void BuildSobreForm(QDialog* window, SobreForm& f);

}  // namespace about
