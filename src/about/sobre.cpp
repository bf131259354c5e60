// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/sobre.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

#include "about/texts.h"
#include "util/paths.h"
#include "util/textfile.h"
#include "workbench/widgets.h"

#ifndef ENTEROS_AUTHOR
#define ENTEROS_AUTHOR "Enteros developers"
#endif
#ifndef ENTEROS_EMAIL
#define ENTEROS_EMAIL "enteros@example.org"
#endif

using workbench::Place;
using workbench::Q;

namespace {

constexpr std::uint32_t kNavy = 0x00800000;
constexpr std::uint32_t kTeal = 0x00808000;
constexpr std::uint32_t kBlue = 0x00FF0000;

}  // namespace

TFSobre::TFSobre(QWidget* parent) : QDialog(parent) {
    using workbench::PixelFont;
    setObjectName("FSobre");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(PixelFont("MS Sans Serif", 11));
    setFixedSize(298, 213);

    PanSobre = Place(new QFrame(this), "PanSobre", 9, 10, 281, 167);
    PanSobre->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanSobre->setLineWidth(2);
    Icona = Place(new QLabel(PanSobre), "Icona", 1, 1, 32, 32);
    Icona->setScaledContents(true);
    ProductName = Place(new QLabel(PanSobre), "ProductName", 40, 19, 235, 47);
    ProductName->setFont(PixelFont("Comic Sans MS", 32, true));
    workbench::SetTextColour(ProductName, kNavy);
    ProductName->setAlignment(Qt::AlignCenter);
    Version = Place(new QLabel(PanSobre), "Version", 234, 39, 35, 13);
    Comments = Place(new QLabel(PanSobre), "Comments", 16, 67, 249, 38);
    Comments->setFont(PixelFont("MS Sans Serif", 13, true));
    workbench::SetTextColour(Comments, kBlue);
    Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Comments->setWordWrap(true);
    Copyright = Place(new QLabel(PanSobre), "Copyright", 72, 110, 57, 16);
    Copyright->setFont(PixelFont("MS Sans Serif", 13));
    workbench::SetTextColour(Copyright, kTeal);
    Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    BtSobre = Place(new QPushButton(this), "BtSobre", 111, 184, 75, 25);
    BtSobre->setDefault(true);
    connect(BtSobre, &QPushButton::clicked, this, &TFSobre::BtSobreClick);
}

void TFSobre::BtSobreClick() { accept(); }

void TFSobre::FillAbout(const std::string& comment, const std::string& icon_path) {
    util::ModuleInfo info;
    util::GetModuleInfo(info);
    const std::string program = info.FileName.substr(0, info.FileName.find('.'));
    setWindowTitle(Q(about::Text(about::AboutTexts, 0) + program));
    ProductName->setAlignment(Qt::AlignCenter);
    ProductName->setText(Q(program));
    if (util::FileExists(icon_path)) {
        QPixmap picture;
        if (picture.load(Q(icon_path))) Icona->setPixmap(picture);  // unreadable: no picture
    }
    Copyright->setText(Q(std::string(ENTEROS_AUTHOR) + "  " + info.Year + "\n" + about::Text(about::AboutTexts, 1) +
                         "\nmail: " + ENTEROS_EMAIL));
    Copyright->adjustSize();  // grows to its three lines, keeping its left edge
    Comments->setText(Q(comment));
    // Keeps its width and grows downwards as its words wrap.
    Comments->setFixedHeight(std::max(Comments->height(), Comments->heightForWidth(Comments->width())));
    Version->setText(QString());
    BtSobre->setText(Q(about::Text(about::AboutTexts, 2)));
}
