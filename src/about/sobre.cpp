// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/sobre.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

#include "about/texts.h"
#include "guikit/guard.h"
#include "guikit/strings.h"
#include "util/paths.h"
#include "util/textfile.h"

#ifndef ENTEROS_AUTHOR
// Lays out the About dialog, closes it from its button and writes its texts. The constructor
// leaves the captions empty, and FillAbout later puts in the program's name, year, icon and
// captions, reading the language at that moment. A change of language therefore shows only after
// another FillAbout.
#define ENTEROS_AUTHOR "Enteros developers"
#endif
#ifndef ENTEROS_EMAIL
#define ENTEROS_EMAIL "enteros@example.org"
#endif

using guikit::ToQString;

TFSobre::TFSobre(QWidget* parent) : QDialog(parent) {
    about::BuildSobreForm(this, ui);
    BindHandlers();
}

void TFSobre::BindHandlers() { guikit::Bind(ui.BtSobre, &QPushButton::clicked, this, &TFSobre::BtSobreClick); }

void TFSobre::BtSobreClick() { accept(); }

void TFSobre::FillAbout(const std::string& comment, const std::string& icon_path) {
    util::ModuleInfo info;
    util::GetModuleInfo(info);
    // Cuts at the first dot: "enteros.exe" gives "enteros" and "a.b.exe" gives "a". Without a dot,
    // find returns npos and the whole name stays.
    const std::string program = info.FileName.substr(0, info.FileName.find('.'));
    setWindowTitle(ToQString(about::Text(about::AboutTexts, 0) + program));
    ui.ProductName->setAlignment(Qt::AlignCenter);
    ui.ProductName->setText(ToQString(program));
    // With no file at this path, Icona is left as it was.
    if (util::FileExists(icon_path)) {
        QPixmap picture;
        if (picture.load(ToQString(icon_path))) ui.Icona->setPixmap(picture);  // unreadable: no picture
    }
    ui.Copyright->setText(ToQString(std::string(ENTEROS_AUTHOR) + "  " + info.Year + "\n" +
                                    about::Text(about::AboutTexts, 1) + "\nmail: " + ENTEROS_EMAIL));
    ui.Copyright->adjustSize();  // grows to its three lines, keeping its left edge
    ui.Comments->setText(ToQString(comment));
    // Keeps its width and grows downwards as its words wrap.
    ui.Comments->setFixedHeight(std::max(ui.Comments->height(), ui.Comments->heightForWidth(ui.Comments->width())));
    ui.Version->setText(QString());
    ui.BtSobre->setText(ToQString(about::Text(about::AboutTexts, 2)));
}
