// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/sobre_form.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "gui/form.h"

namespace about {

void BuildSobreForm(QDialog* window, SobreForm& f) {
    using gui::kBold;
    using gui::Sans;
    using namespace gui::colour;
    window->setObjectName("FSobre");
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFont(Sans(11));
    window->setFixedSize(298, 213);

    gui::FormBuilder b(window);
    f.PanSobre = b.Panel(window, {"PanSobre", {9, 10, 281, 167}}, nullptr, QFrame::Panel | QFrame::Sunken, 2);
    QWidget* p = f.PanSobre;
    f.Icona = b.Label(p, {"Icona", {1, 1, 32, 32}}, "");
    f.Icona->setScaledContents(true);
    f.ProductName =
        b.Label(p, {"ProductName", {40, 19, 235, 47}}, "", {gui::PixelFont(gui::kComicSans, 32, kBold), kNavy});
    f.ProductName->setAlignment(Qt::AlignCenter);
    f.Version = b.Label(p, {"Version", {234, 39, 35, 13}}, "");
    f.Comments = b.Label(p, {"Comments", {16, 67, 249, 38}}, "", {Sans(13, kBold), kBlue});
    f.Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.Comments->setWordWrap(true);
    f.Copyright = b.Label(p, {"Copyright", {72, 110, 57, 16}}, "", {Sans(13), kTeal});
    f.Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.BtSobre = b.Button(window, {"BtSobre", {111, 184, 75, 25}, 0}, "", nullptr);
    f.BtSobre->setDefault(true);
}

}  // namespace about
