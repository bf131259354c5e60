// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/form.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "guikit/language.h"
#include "guikit/widgets.h"

namespace guikit {

// Turns short descriptions of windows, controls and menus into Qt objects. SetUpWindow names the
// window first, since FormBuilder and AddMenu take that name as their translation context. The
// builder's control methods pass through Setup, which places the control and records its tab place
// in tabs_; ApplyTabOrder reads those records, so it is called after the last control is added.
// Captions go through SetCaption, which keeps them for a later change of language.
QColor FromBgr(std::uint32_t bgr) {
    // Red is the lowest byte: kNavy, 0x00800000, gives red 0, green 0, blue 0x80.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QFont PixelFont(const char* family, int pixels, unsigned style) {
    QFont f{QString::fromLatin1(family)};
    f.setPixelSize(pixels);
    f.setBold((style & kBold) != 0);
    f.setUnderline((style & kUnderline) != 0);
    return f;
}

void SetUpWindow(QWidget* window, const WindowLook& look) {
    window->setObjectName(QString::fromLatin1(look.name));
    if (look.title != nullptr) SetCaption(window, look.name, look.title);
    // Qt hides a visible window when its flags change, so this belongs before the window is shown.
    window->setWindowFlags(look.flags);
    window->setFont(look.font);
    if (look.icon != nullptr) window->setWindowIcon(QIcon(QString::fromLatin1(look.icon)));
    // A default QSize is invalid, so a window that is not fixed and gives no size keeps the one it
    // has.
    if (look.fixed_size)
        window->setFixedSize(look.size);
    else if (look.size.isValid())
        window->resize(look.size);
}

void SetBackground(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, FromBgr(bgr));
    w->setPalette(p);
    // Without this a plain child widget would not paint its Window colour and its parent would
    // show through.
    w->setAutoFillBackground(true);
}

void SetBase(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, FromBgr(bgr));
    w->setPalette(p);
}

void SetTextColour(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    const QColor c = FromBgr(bgr);
    // Labels draw with WindowText, fields and lists with Text and buttons with ButtonText, so
    // setting the three serves whichever kind w is.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void ApplyLook(QWidget* w, const Look& look) {
    if (look.font) w->setFont(*look.font);
    if (look.text) SetTextColour(w, *look.text);
    if (look.background) SetBackground(w, *look.background);
    if (look.base) SetBase(w, *look.base);
}

void FormBuilder::Setup(QWidget* w, const At& at, const char* accessible_name, const Look& look) {
    w->setObjectName(QString::fromLatin1(at.name));
    w->setGeometry(at.rect);
    if (accessible_name != nullptr) SetAccessibleName(w, context_.constData(), accessible_name);
    ApplyLook(w, look);
    // The parent is read now, so the widget must already stand in its final parent; Collect finds
    // it by that pointer.
    if (at.tab != kNoTab) tabs_.push_back({w->parentWidget(), at.tab, w});
}

QFrame* FormBuilder::Panel(QWidget* parent, const At& at, const char* accessible_name, int frame_style, int line_width,
                           const Look& look, bool single_border) {
    QFrame* frame = single_border ? new BorderedPanel(parent) : new QFrame(parent);
    auto* p = Put(frame, at, accessible_name, look);
    p->setFrameStyle(frame_style);
    p->setLineWidth(line_width);
    return p;
}

QLabel* FormBuilder::Label(QWidget* parent, const At& at, const char* caption, const Look& look,
                           const char* accessible_name) {
    auto* label = Put(new QLabel(parent), at, accessible_name, look);
    SetCaption(label, context_.constData(), caption);
    return label;
}

QPushButton* FormBuilder::Button(QWidget* parent, const At& at, const char* caption, const char* accessible_name,
                                 const Look& look) {
    auto* b = Put(new QPushButton(parent), at, accessible_name, look);
    SetCaption(b, context_.constData(), caption);
    // In a dialog, push buttons are auto-default, and Enter could press one the user did not
    // choose.
    b->setAutoDefault(false);
    return b;
}

QListWidget* FormBuilder::List(QWidget* parent, const At& at, const char* accessible_name, const Look& look) {
    return Put(new QListWidget(parent), at, accessible_name, look);
}

QComboBox* FormBuilder::Combo(QWidget* parent, const At& at, const char* accessible_name, const Look& look) {
    return Put(new QComboBox(parent), at, accessible_name, look);
}

QSpinBox* FormBuilder::NumberBox(QWidget* parent, const At& at, const char* accessible_name, int low, int high,
                                 int value) {
    auto* s = Put(new QSpinBox(parent), at, accessible_name);
    // The range comes first because setValue clamps to the current one: 250 set under the default
    // 0 to 99 would become 99.
    s->setRange(low, high);
    s->setValue(value);
    s->setGroupSeparatorShown(false);
    return s;
}

// Appends the controls under parent to chain, depth first. A widget that is the parent of a
// recorded control counts as a container: its controls take its place and it is not added itself.
// With A at 0, a panel at 1 holding B and C, and D at 2, the chain is A, B, C, D. A panel placed
// with kNoTab is not entered, so its controls stay out of the chain.
void FormBuilder::Collect(QWidget* parent, std::vector<QWidget*>& chain) const {
    std::vector<TabPlace> here;
    std::copy_if(tabs_.begin(), tabs_.end(), std::back_inserter(here),
                 [parent](const TabPlace& t) { return t.parent == parent; });
    // Controls sharing a tab number keep the order in which they were added.
    std::stable_sort(here.begin(), here.end(), [](const TabPlace& a, const TabPlace& b) { return a.tab < b.tab; });
    for (const TabPlace& t : here) {
        const bool container =
            std::any_of(tabs_.begin(), tabs_.end(), [&t](const TabPlace& c) { return c.parent == t.widget; });
        if (container)
            Collect(t.widget, chain);
        else
            chain.push_back(t.widget);
    }
}

void FormBuilder::ApplyTabOrder() {
    std::vector<QWidget*> chain;
    Collect(root_, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The window's name is copied once, so root must already be inside its named window. With an empty
// context, captions containing letters would not be shown.
FormBuilder::FormBuilder(QWidget* root) : root_(root), context_(root->window()->objectName().toLatin1()) {}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    // The bar must already belong to its named window. This call also stores the context on the
    // menu, where AddAction looks for it, but only if the caption contains a letter.
    SetCaption(menu, bar->window()->objectName().toLatin1().constData(), caption);
    return menu;
}

QAction* AddAction(QMenu* menu, const char* name, const char* caption) {
    const bool separator = std::string_view(caption) == "-";
    QAction* action = separator ? menu->addSeparator() : menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    // The context comes from the menu's own property, so the menu needs its caption from AddMenu
    // first; separators have no text to translate.
    if (!separator) SetCaption(action, menu->property("enteros_context").toByteArray().constData(), caption);
    return action;
}

}  // namespace guikit
