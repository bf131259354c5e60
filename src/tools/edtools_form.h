// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tools editor's form: the titles on the left, the fields of one tool on the right.
#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;

#include <QSize>

namespace tools {

// The window's outer size, its frame included.
inline constexpr QSize kEdToolsOuterSize{419, 261};

struct EdToolsForm {
    QLabel *LLst, *LEd, *LTit, *LFtx, *LDir, *LPrs;
    QFrame* PEdit;
    QPushButton *BtPas, *BtNou, *BtBrr, *BtEsc, *BtOK, *BtFtx;
    QListWidget* Lst;
    QLineEdit *EdTit, *EdFtx, *EdDir, *EdPrs;
    QTimer* AjusteMarco;  // once the window manager has framed the window, its outer size is fitted
};

void BuildEdToolsForm(QWidget* window, EdToolsForm& f);

}  // namespace tools
