// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/toolsmenu.h"

#include <QMenu>
#include <QMenuBar>

#include "about/texts.h"
#include "gui/guard.h"
#include "gui/strings.h"
#include "tools/toollist.h"

namespace tools {

using gui::ToQString;

ToolsMenu::ToolsMenu(QMenuBar* bar, ToolList& list, Handler handler)
    : menu_(bar->addMenu(ToQString(about::Text(about::ToolTexts, 0)))), list_(list), handler_(std::move(handler)) {
    menu_->setObjectName("ToolsMenu");
    QAction* editor = menu_->addAction(ToQString(about::Text(about::ToolTexts, 1)));
    gui::Bind(editor, &QAction::triggered, menu_, [this] { handler_(0); });
    menu_->addSeparator();
}

void ToolsMenu::RebuildToolsMenu() {
    const QList<QAction*> entries = menu_->actions();
    for (qsizetype i = entries.size() - 1; i >= 2; --i) {
        menu_->removeAction(entries[i]);
        delete entries[i];
    }
    LoadTools(list_);  // a missing file leaves the list empty
    for (std::size_t p = 1; p <= list_.Count(); ++p) {
        const TTool& tool = list_[p];
        QAction* entry = nullptr;
        if (tool.Title == "-") {
            entry = menu_->addSeparator();
        } else {
            // "&" would mark a shortcut letter; a title shows as it is written.
            entry = menu_->addAction(ToQString(tool.Title).replace(QLatin1Char('&'), QStringLiteral("&&")));
            const int position = static_cast<int>(p) + 1;
            gui::Bind(entry, &QAction::triggered, menu_, [this, position] { handler_(position); });
        }
        entry->setData(ToQString(tool.File));
    }
}

std::string ToolsMenu::FileAt(int position) const {
    const QList<QAction*> entries = menu_->actions();
    if (position < 2 || position >= entries.size()) return {};
    return entries[position]->data().toString().toStdString();
}

}  // namespace tools
