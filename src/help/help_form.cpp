// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_form.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "guikit/form.h"
#include "guikit/language.h"
#include "help/manual.h"

namespace help {

namespace {

// Makes an action owned by the window and reachable through any of `keys`. `text` is the Spanish
// source text, marked for translation by the caller, and goes to SetCaption with its context
// instead of being translated here. What the action does is left for others to connect.
QAction* Shortcut(QWidget* window, const char* name, const char* text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    guikit::SetCaption(action, "FAyuda", text);
    action->setShortcuts(keys);
    window->addAction(action);  // wherever the keyboard is in the window
    return action;
}

// Ctrl with a key of the numeric keypad, a sequence distinct from Ctrl with the same character on
// the main keys.
QKeySequence Keypad(Qt::Key key) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key));
}

}  // namespace

QVariant PageView::loadResource(int type, const QUrl& name) {
    const QString path = name.path();
    // Only the manual's own pages are answered here; any other address, such as that of an image,
    // goes to the base class.
    if (name.scheme() == QLatin1String("qrc") && path.startsWith(QLatin1String("/help/")) &&
        path.endsWith(QLatin1String(".md"))) {
        // Cuts off "/help/" (6 characters) and ".md" (3): "/help/indice.md" has 15 characters, so
        // 6 are taken from position 6, giving "indice". The tests above guarantee at least 9
        // characters, so the length is never negative.
        const QString page = path.mid(6, path.size() - 9);
        // The language is asked for at each load and not stored, which is why a reload is enough
        // after a change of language.
        return PageText(guikit::CurrentLanguage(), page);
    }
    return QTextBrowser::loadResource(type, name);
}

// Fills every pointer of `f`. The widgets and actions belong to the window through their parents,
// so `f` owns nothing and its pointers are good only while the window lives. Controls come first,
// then the layouts that arrange them, then the actions; no signal is connected here.
void BuildAyudaForm(QMainWindow* window, AyudaForm& f) {
    // A main window of its own (a screen reader names it as one), laid out, that grows with the
    // reader's choice of size.
    guikit::SetUpWindow(
        window,
        {"FAyuda", nullptr, guikit::kSizableFrame, guikit::TextFont(13), {920, 660}, false, ":/icons/enteros.png"});
    // A QMainWindow has a layout of its own, so the form's layout is put on this central widget
    // instead.
    auto* client = new QWidget(window);
    client->setObjectName("client");
    window->setCentralWidget(client);
    guikit::FormBuilder b(client);
    f.LBuscar = b.Label(client, {"LBuscar", {}}, QT_TRANSLATE_NOOP("FAyuda", "&Buscar:"));
    f.Buscar = b.Edit(new QLineEdit(client), {"Buscar", {}, 0}, QT_TRANSLATE_NOOP("FAyuda", "Buscar en el manual"));
    f.Buscar->setClearButtonEnabled(true);
    // The clear button is a child that QLineEdit makes itself once it is enabled, so it can only
    // be found and named after the call above.
    for (QToolButton* clear : f.Buscar->findChildren<QToolButton*>())
        guikit::SetAccessibleName(clear, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "Borrar la búsqueda"));
    guikit::SetPlaceholder(f.Buscar, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "una palabra, como m.c.d. o potencia"));
    // The buddy is what makes the label's mnemonic, Alt+B in the Spanish text, move the keyboard
    // to the field.
    f.LBuscar->setBuddy(f.Buscar);
    f.Encontradas = b.Label(client, {"Encontradas", {}}, QT_TRANSLATE_NOOP("FAyuda", "Páginas del manual"));
    f.Encontradas->setWordWrap(true);
    f.Paginas = b.List(client, {"Paginas", {}, 1}, QT_TRANSLATE_NOOP("FAyuda", "Páginas"));
    f.Paginas->setWordWrap(true);
    f.Paginas->setAlternatingRowColors(true);  // a page found and its words stand apart from the next
    // Together with the word wrap, this shows long lines whole over several rows instead of
    // cutting them with an ellipsis.
    f.Paginas->setTextElideMode(Qt::ElideNone);
    f.Texto = b.Put(new PageView(client), {"Texto", {}, 2}, QT_TRANSLATE_NOOP("FAyuda", "Página del manual"));
    // Links are followed inside the view, by way of loadResource; none is handed to the desktop's
    // browser.
    f.Texto->setOpenLinks(true);
    f.Texto->setOpenExternalLinks(false);
    f.BtAtras = b.Button(client, {"BtAtras", {}, 3}, QT_TRANSLATE_NOOP("FAyuda", "&Atrás"),
                         QT_TRANSLATE_NOOP("FAyuda", "Página anterior"));
    f.BtAdelante = b.Button(client, {"BtAdelante", {}, 4}, QT_TRANSLATE_NOOP("FAyuda", "A&delante"),
                            QT_TRANSLATE_NOOP("FAyuda", "Página siguiente"));
    f.BtIndice = b.Button(client, {"BtIndice", {}, 5}, QT_TRANSLATE_NOOP("FAyuda", "Í&ndice"),
                          QT_TRANSLATE_NOOP("FAyuda", "Índice del manual"));
    // The caption is the real minus sign, not a hyphen. Like "+" and "100 %" it is not marked for
    // translation.
    f.BtReducir = b.Button(client, {"BtReducir", {}, 6}, "\u2212", QT_TRANSLATE_NOOP("FAyuda", "Reducir el texto"));
    f.Tamano = b.Label(client, {"Tamano", {}}, "100 %", {}, QT_TRANSLATE_NOOP("FAyuda", "Tamaño del texto"));
    f.BtAmpliar = b.Button(client, {"BtAmpliar", {}, 7}, "+", QT_TRANSLATE_NOOP("FAyuda", "Ampliar el texto"));
    f.BtCerrar = b.Button(client, {"BtCerrar", {}, 8}, QT_TRANSLATE_NOOP("FAyuda", "Cerrar"),
                          QT_TRANSLATE_NOOP("FAyuda", "Cerrar la ayuda"));
    guikit::SetToolTip(f.BtAtras, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "La página vista antes (Alt ←)"));
    guikit::SetToolTip(f.BtAdelante, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "La página vista después (Alt →)"));
    guikit::SetToolTip(f.BtIndice, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "El índice del manual (Alt Inicio)"));
    guikit::SetToolTip(f.BtReducir, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "Reducir el texto (Ctrl −)"));
    guikit::SetToolTip(f.BtAmpliar, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "Ampliar el texto (Ctrl +)"));
    guikit::SetToolTip(f.Tamano, "FAyuda",
                       QT_TRANSLATE_NOOP("FAyuda", "Tamaño del texto; Ctrl 0 lo devuelve al 100 %"));
    guikit::SetToolTip(f.BtCerrar, "FAyuda", QT_TRANSLATE_NOOP("FAyuda", "Cerrar la ayuda (Esc)"));
    f.Tamano->setAlignment(Qt::AlignCenter);
    // Room for three digits from the start, so the buttons beside it do not shift when "100 %"
    // becomes "90 %" or "110 %".
    f.Tamano->setMinimumWidth(f.Tamano->fontMetrics().horizontalAdvance(QStringLiteral("300 %")) + 8);
    // Both buttons get the same width, taken from the font, though their signs may differ in
    // width.
    for (QPushButton* small : {f.BtReducir, f.BtAmpliar})
        small->setFixedWidth(small->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);

    auto* top = new QHBoxLayout;
    top->addWidget(f.BtAtras);
    top->addWidget(f.BtAdelante);
    top->addWidget(f.BtIndice);
    // The stretch takes the spare width, so the way through the pages stays on the left and the
    // text size and closing on the right.
    top->addStretch(1);
    top->addWidget(f.BtReducir);
    top->addWidget(f.Tamano);
    top->addWidget(f.BtAmpliar);
    top->addSpacing(12);
    top->addWidget(f.BtCerrar);
    auto* left = new QVBoxLayout;
    left->addWidget(f.LBuscar);
    left->addWidget(f.Buscar);
    left->addWidget(f.Encontradas);
    left->addWidget(f.Paginas, 1);
    auto* body = new QHBoxLayout;
    // Spare width is shared 2 to 5 between the search side and the page: about 200 and 500 of 700
    // pixels, as far as their minimum sizes allow.
    body->addLayout(left, 2);
    body->addWidget(f.Texto, 5);
    auto* layout = new QVBoxLayout(client);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    // A new control for this form has to be made before this call to have a place in the order.
    b.ApplyTabOrder();

    // Ctrl with = is added because on many keyboards + is the shifted = key, so the text can be
    // enlarged without Shift.
    f.Ampliar = Shortcut(window, "Ampliar", QT_TRANSLATE_NOOP("FAyuda", "Ampliar el texto"),
                         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal), Keypad(Qt::Key_Plus)});
    f.Reducir = Shortcut(window, "Reducir", QT_TRANSLATE_NOOP("FAyuda", "Reducir el texto"),
                         {QKeySequence::ZoomOut, Keypad(Qt::Key_Minus)});
    f.TamanoNormal = Shortcut(window, "TamanoNormal", QT_TRANSLATE_NOOP("FAyuda", "Tamaño normal del texto"),
                              {QKeySequence(Qt::CTRL | Qt::Key_0), Keypad(Qt::Key_0)});
    f.IrABuscar =
        Shortcut(window, "IrABuscar", QT_TRANSLATE_NOOP("FAyuda", "Buscar en el manual"), {QKeySequence::Find});
    f.Atras = Shortcut(window, "Atras", QT_TRANSLATE_NOOP("FAyuda", "Página anterior"), {QKeySequence::Back});
    f.Adelante = Shortcut(window, "Adelante", QT_TRANSLATE_NOOP("FAyuda", "Página siguiente"), {QKeySequence::Forward});
    f.Indice = Shortcut(window, "Indice", QT_TRANSLATE_NOOP("FAyuda", "Índice del manual"),
                        {QKeySequence(Qt::ALT | Qt::Key_Home)});
    // Unlike a QDialog, a QMainWindow does not react to Esc by itself, so the key needs an action.
    f.Cerrar =
        Shortcut(window, "Cerrar", QT_TRANSLATE_NOOP("FAyuda", "Cerrar la ayuda"), {QKeySequence(Qt::Key_Escape)});
}

}  // namespace help
