// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tools editor's form: the titles on the left, the fields of one tool on the right.
#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tools {

struct EdToolsForm {
    QLabel *LLst, *LEd, *LTit, *LFtx, *LDir, *LPrs;
    QFrame* PEdit;
    QPushButton *BtPas, *BtNou, *BtBrr, *BtEsc, *BtOK, *BtFtx;
    QListWidget* Lst;
    QLineEdit *EdTit, *EdFtx, *EdDir, *EdPrs;
};

void BuildEdToolsForm(QWidget* window, EdToolsForm& f);

}  // namespace tools
