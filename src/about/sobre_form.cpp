// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/sobre_form.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "guikit/form.h"

namespace about {

void BuildSobreForm(QDialog* window, SobreForm& f) {
    using guikit::kBold;
    using guikit::Sans;
    using namespace guikit::colour;
    // The title and the button's caption come from the language tables when the window is filled.
    guikit::SetUpWindow(window, {"FSobre", nullptr, guikit::kDialogFrame, Sans(11), {298, 213}, true});

    guikit::FormBuilder b(window);
    f.PanSobre = b.Panel(window, {"PanSobre", {9, 10, 281, 167}}, nullptr, QFrame::Panel | QFrame::Sunken, 2);
    QWidget* p = f.PanSobre;
    f.Icona = b.Label(p, {"Icona", {1, 1, 32, 32}}, "");
    f.Icona->setScaledContents(true);
    f.ProductName =
        b.Label(p, {"ProductName", {40, 19, 235, 47}}, "", {guikit::PixelFont(guikit::kComicSans, 32, kBold), kNavy});
    f.ProductName->setAlignment(Qt::AlignCenter);
    f.Version = b.Label(p, {"Version", {234, 39, 35, 13}}, "");
    f.Comments = b.Label(p, {"Comments", {16, 67, 249, 38}}, "", {Sans(13, kBold), kBlue});
    f.Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.Comments->setWordWrap(true);
    f.Copyright = b.Label(p, {"Copyright", {72, 110, 57, 16}}, "", {Sans(13), kTeal});
    f.Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Its caption comes from the language tables; a screen reader says it as shown, and what it does.
    f.BtSobre = b.Button(window, {"BtSobre", {111, 184, 75, 25}, 0}, "", nullptr);
    f.BtSobre->setAccessibleDescription(QStringLiteral("Cerrar"));
    f.BtSobre->setDefault(true);
}

}  // namespace about
