// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/edtools_form.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "guikit/form.h"
#include "guikit/widgets.h"

namespace tools {

// Creates the widgets and the timer of the tools editor and hands them back through the pointers
// in f. It has to run before the dialog connects its handlers and sets its captions, since both
// use these pointers. The list and the buttons that act on it are made on the window, while the
// fields of one tool are made on the sunken panel. The label texts given here are placeholders
// until the captions are applied.
void BuildEdToolsForm(QWidget* window, EdToolsForm& f) {
    using guikit::Sans;
    using guikit::colour::kBlack;
    // The captions of the labels and the window come from the language tables (FormCreate);
    // each field and the list are named for screen readers by their labels there.
    guikit::SetUpWindow(
        window, {"FedTools", nullptr, guikit::kToolFrame, Sans(11), kEdToolsOuterSize, false, ":/icons/tools.png"});
    guikit::FormBuilder b(window);
    f.LLst = b.Label(window, {"LLst", {16, 8, 34, 16}}, "Eines", {Sans(13), kBlack});
    f.LEd = b.Label(window, {"LEd", {192, 8, 67, 16}}, "Edició eina", {Sans(13), kBlack});
    f.PEdit = b.Panel(window, {"PEdit", {192, 24, 209, 177}, 0}, nullptr, QFrame::Panel | QFrame::Sunken, 1);
    // QT_TRANSLATE_NOOP only marks the hint for the translation files and yields the Spanish
    // source text unchanged.
    f.BtPas =
        b.Button(window, {"BtPas", {156, 168, 33, 17}, 1}, "<- ok", QT_TRANSLATE_NOOP("FedTools", "Pasar a la lista"));
    f.Lst = b.List(window, {"Lst", {16, 24, 129, 161}, 2}, nullptr);
    // With one row selected at most, the click handler can take the first selected item as the
    // current tool.
    f.Lst->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list does not take ownership of a delegate set on it; having the list as parent gets it
    // deleted.
    f.Lst->setItemDelegate(new guikit::ColumnsDelegate({0}, 13, true, f.Lst));  // long titles end in "…"
    f.Lst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.Lst->setUniformItemSizes(true);
    f.BtNou = b.Button(window, {"BtNou", {152, 24, 25, 17}, 3}, "+", QT_TRANSLATE_NOOP("FedTools", "Nueva utilidad"));
    f.BtBrr = b.Button(window, {"BtBrr", {152, 48, 25, 17}, 4}, "-", QT_TRANSLATE_NOOP("FedTools", "Quitar utilidad"),
                       {.font = Sans(13)});
    f.BtEsc = b.Button(window, {"BtEsc", {24, 200, 49, 22}, 5}, "Esc", QT_TRANSLATE_NOOP("FedTools", "Cancelar"));
    f.BtOK = b.Button(window, {"BtOK", {80, 200, 49, 22}, 6}, "OK", QT_TRANSLATE_NOOP("FedTools", "Aceptar"));

    // Positions from here on count from the panel's corner: EdTit at (12, 24) in a panel at (192,
    // 24) appears at (204, 48) in the window.
    QWidget* p = f.PEdit;
    f.LTit = b.Label(p, {"LTit", {12, 8, 22, 13}}, "Títol");
    f.EdTit = b.Edit(new QLineEdit(p), {"EdTit", {12, 24, 189, 19}, 0}, nullptr);
    f.LFtx = b.Label(p, {"LFtx", {12, 48, 25, 13}}, "Fitxer");
    f.BtFtx = b.Button(p, {"BtFtx", {166, 47, 33, 16}, 1}, "···", QT_TRANSLATE_NOOP("FedTools", "Elegir fichero"));
    f.EdFtx = b.Edit(new QLineEdit(p), {"EdFtx", {12, 64, 189, 19}, 2}, nullptr);
    f.LDir = b.Label(p, {"LDir", {12, 88, 85, 13}}, "Directori de treball");
    f.EdDir = b.Edit(new QLineEdit(p), {"EdDir", {12, 104, 189, 19}, 3}, nullptr);
    f.LPrs = b.Label(p, {"LPrs", {12, 128, 53, 13}}, "Paràmetres");
    f.EdPrs = b.Edit(new QLineEdit(p), {"EdPrs", {12, 144, 189, 19}, 4}, nullptr);
    // Comes after the last field, when the widgets to be ordered all exist.
    b.ApplyTabOrder();
    f.AjusteMarco = new QTimer(window);
    f.AjusteMarco->setObjectName("AjusteMarco");
    // One start gives one timeout, so the outer size is fitted once, 100 ms after the editor is
    // shown.
    f.AjusteMarco->setSingleShot(true);
    f.AjusteMarco->setInterval(100);
}

}  // namespace tools
