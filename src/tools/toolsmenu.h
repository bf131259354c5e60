// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools menu of the main window: the editor entry, a separator, then one entry per tool.
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QMenu;
class QMenuBar;
class QAction;

namespace tools {

class ToolList;

class ToolsMenu {
public:
    // Called, under the guard, with the chosen entry's position (0 is the editor entry, p + 1
    // is tool p).
    using Handler = std::function<void(int position)>;

    // Adds the menu, its editor entry and its separator at the end of the menu bar.
    ToolsMenu(QMenuBar* bar, ToolList& list, Handler handler);

    // Reloads the list from "Tools.rel" and replaces the tool entries. Each entry keeps the
    // file of the tool it was built from, so it runs what it shows whatever the list holds.
    void RebuildToolsMenu();

    QMenu* Menu() const { return menu_; }
    // The file that the entry at `position` runs; empty for the editor entry and separators.
    std::string FileAt(int position) const;

private:
    QMenu* menu_;
    ToolList& list_;
    Handler handler_;
};

}  // namespace tools
