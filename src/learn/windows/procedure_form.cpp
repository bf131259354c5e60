// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/procedure_form.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "guikit/form.h"
#include "guikit/language.h"
#include "learn/windows/working_view.h"

namespace learn {

namespace {

// Builds the widgets, layouts, shortcuts and refresh timer of the working's window and hands them
// back through the form's pointers, without connecting any of them. Everything is created with the
// window as parent, so Qt deletes it with the window and the form owns nothing. Texts are marked
// with QT_TRANSLATE_NOOP, which leaves the literal untranslated, and go to guikit together with
// the "FProced" context. The keyboard shortcuts are actions added to the window itself, and their
// triggers are left for the owner of the form to bind.
QAction* Shortcut(QDialog* window, const char* name, const char* text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    guikit::SetCaption(action, "FProced", text);
    action->setShortcuts(keys);
    window->addAction(action);  // works wherever the focus is in the window
    return action;
}

// Ctrl and a key of the numeric keypad.
QKeySequence Keypad(Qt::Key key) {
    // Qt marks keypad keys with a modifier of their own, so a shortcut such as Ctrl + has to be
    // listed again in this form to answer to the keypad as well.
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key));
}

}  // namespace

// Fills every pointer of the form, so it has to run before anything reads or binds them. The
// widgets are made first, then placed in the layouts, and the tab order is applied once all are in
// place.
void BuildProcedForm(QDialog* window, ProcedForm& f) {
    // A window of its own that grows with its text: laid out, not placed.
    guikit::SetUpWindow(window, {"FProced",
                                 QT_TRANSLATE_NOOP("FProced", "Procedimiento"),
                                 guikit::kSizableFrame,
                                 guikit::TextFont(13),
                                 {560, 680}});
    guikit::FormBuilder b(window);
    QLabel* asked = b.Label(window, {"LOperacion", {}}, QT_TRANSLATE_NOOP("FProced", "&Operación:"));
    f.Operacion =
        b.Edit(new QLineEdit(window), {"Operacion", {}, 0}, QT_TRANSLATE_NOOP("FProced", "Operación combinada"));
    guikit::SetPlaceholder(f.Operacion, "FProced",
                           QT_TRANSLATE_NOOP("FProced", "por ejemplo 14 + (3 − 5) · 6 − 2 · (−5)"));
    guikit::SetToolTip(f.Operacion, "FProced",
                       QT_TRANSLATE_NOOP("FProced",
                                         "Escribe una operación con números enteros: + − · (o *) : (o /) ^, "
                                         "paréntesis, |…|, √ y op(…)"));
    // Makes the label's Alt shortcut, the letter after the ampersand, put the focus in the
    // operation field.
    asked->setBuddy(f.Operacion);
    f.PasoAPaso =
        b.Put(new QCheckBox(window), {"PasoAPaso", {}, 1}, QT_TRANSLATE_NOOP("FProced", "Una operación en cada línea"));
    // Gives the visible caption with its shortcut letter, while the longer text above describes
    // what ticking the box does.
    guikit::SetCaption(f.PasoAPaso, "FProced", QT_TRANSLATE_NOOP("FProced", "&Paso a paso"));
    f.Texto = b.Put(new WorkingView(window), {"Texto", {}, 2}, QT_TRANSLATE_NOOP("FProced", "Procedimiento"));
    // A QTextBrowser would otherwise follow a clicked link and replace the working with its
    // target.
    f.Texto->setOpenLinks(false);
    f.Texto->setTabChangesFocus(true);  // Tab goes on to the buttons
    // The text can be selected with the mouse or the keyboard but not edited, and links are left
    // out of the interaction.
    f.Texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    f.BtCopiar = b.Button(window, {"BtCopiar", {}, 3}, QT_TRANSLATE_NOOP("FProced", "&Copiar"),
                          QT_TRANSLATE_NOOP("FProced", "Copiar el procedimiento"));
    f.BtGuardar = b.Button(window, {"BtGuardar", {}, 4}, QT_TRANSLATE_NOOP("FProced", "&Guardar..."),
                           QT_TRANSLATE_NOOP("FProced", "Guardar el procedimiento"));
    f.BtProyectar = b.Button(window, {"BtProyectar", {}, 1}, QT_TRANSLATE_NOOP("FProced", "Pro&yectar"),
                             QT_TRANSLATE_NOOP("FProced", "Proyectar el procedimiento"));
    guikit::SetToolTip(f.BtProyectar, "FProced",
                       QT_TRANSLATE_NOOP("FProced", "El procedimiento en toda la pantalla, línea a línea (F11)"));
    // The minus here and the plus below are bare signs with nothing to translate, so the second
    // text is what names each button in words.
    f.BtReducir = b.Button(window, {"BtReducir", {}, 5}, "\u2212", QT_TRANSLATE_NOOP("FProced", "Reducir el texto"));
    f.Tamano = b.Label(window, {"Tamano", {}}, "100 %", {}, QT_TRANSLATE_NOOP("FProced", "Tamaño del texto"));
    f.BtAmpliar = b.Button(window, {"BtAmpliar", {}, 6}, "+", QT_TRANSLATE_NOOP("FProced", "Ampliar el texto"));
    f.BtCerrar = b.Button(window, {"BtCerrar", {}, 7}, QT_TRANSLATE_NOOP("FProced", "Cerrar"),
                          QT_TRANSLATE_NOOP("FProced", "Cerrar"));
    guikit::SetToolTip(f.BtReducir, "FProced", QT_TRANSLATE_NOOP("FProced", "Reducir el texto (Ctrl −)"));
    guikit::SetToolTip(f.BtAmpliar, "FProced", QT_TRANSLATE_NOOP("FProced", "Ampliar el texto (Ctrl +)"));
    guikit::SetToolTip(f.Tamano, "FProced",
                       QT_TRANSLATE_NOOP("FProced", "Tamaño del texto; Ctrl 0 lo devuelve al 100 %"));
    f.Tamano->setAlignment(Qt::AlignCenter);
    // Reserves room for a three-digit percentage. Without it the label would change width between,
    // say, 90 % and 100 %, and the buttons beside it would shift under the pointer.
    f.Tamano->setMinimumWidth(f.Tamano->fontMetrics().horizontalAdvance(QStringLiteral("300 %")) + 8);
    // A fixed width taken from the font keeps the two one-character buttons equal and narrow,
    // whatever the size of the type.
    for (QPushButton* small : {f.BtReducir, f.BtAmpliar})
        small->setFixedWidth(small->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(f.BtCopiar);
    buttons->addWidget(f.BtGuardar);
    // The stretch takes the spare width, keeping copy and save at the left and the size controls
    // and the close button at the right.
    buttons->addStretch(1);
    buttons->addWidget(f.BtReducir);
    buttons->addWidget(f.Tamano);
    buttons->addWidget(f.BtAmpliar);
    buttons->addSpacing(12);
    buttons->addWidget(f.BtCerrar);
    auto* operation = new QHBoxLayout;
    operation->addWidget(asked);
    operation->addWidget(f.Operacion, 1);
    operation->addWidget(f.PasoAPaso);
    operation->addWidget(f.BtProyectar);  // up here, so that the window stays as narrow as before
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(operation);
    // The working is the only row with a stretch factor, so extra height goes to it and not to the
    // rows above and below.
    layout->addWidget(f.Texto, 1);
    layout->addLayout(buttons);
    b.ApplyTabOrder();
    // On many keyboards plus is Shift and the equals key, so Ctrl with equals is accepted too and
    // Shift is not needed.
    f.Ampliar = Shortcut(window, "Ampliar", QT_TRANSLATE_NOOP("FProced", "Ampliar el texto"),
                         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal), Keypad(Qt::Key_Plus)});
    f.Reducir = Shortcut(window, "Reducir", QT_TRANSLATE_NOOP("FProced", "Reducir el texto"),
                         {QKeySequence::ZoomOut, Keypad(Qt::Key_Minus)});
    f.Proyectar = Shortcut(window, "Proyectar", QT_TRANSLATE_NOOP("FProced", "Proyectar el procedimiento"),
                           {QKeySequence(Qt::Key_F11)});
    f.TamanoNormal = Shortcut(window, "TamanoNormal", QT_TRANSLATE_NOOP("FProced", "Tamaño normal del texto"),
                              {QKeySequence(Qt::CTRL | Qt::Key_0), Keypad(Qt::Key_0)});
    // Single shot with an interval of 0 fires once, when control returns to the event loop.
    // Starting it again while it waits restarts it, so several changes in a row lead to one
    // timeout. Passing a time to start() replaces the interval.
    f.Refresco = new QTimer(window);
    f.Refresco->setObjectName("Refresco");
    f.Refresco->setSingleShot(true);
    f.Refresco->setInterval(0);
}

}  // namespace learn
