// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools menu of the main window: the editor entry, a separator, then one entry per tool.
// A long list stays quick to open: the first 64 tools have their entries in the menu itself,
// the rest come in submenus of at most 64 entries each, made when first opened.
#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QThread;

#include "tools/toollist.h"

namespace tools {

class ToolsMenu {
public:
    // Called, under the guard, with the chosen entry's position (0 is the editor entry, p + 1
    // is tool p).
    using Handler = std::function<void(int position)>;

    static constexpr std::size_t kPage = 64;  // entries in one menu

    // Adds the menu, its editor entry and its separator to the menu bar, before the menu of
    // `before` (at the end when there is none).
    ToolsMenu(QMenuBar* bar, ToolList& list, Handler handler, QAction* before = nullptr);
    ~ToolsMenu();  // waits for a load under way

    // Reloads the list from "Tools.rel" and replaces the tool entries. Each entry keeps the
    // title and file of the tool it was built from, so it runs what it shows whatever the list
    // holds meanwhile.
    void RebuildToolsMenu();
    // The same with the file read on a worker thread, so that a long list never holds up the
    // window: the list and the entries change when the file has been read.
    void RebuildToolsMenuInBackground();
    bool Loading() const { return loading_; }
    // Reloads the list from the file, leaving the entries; a load under way is dropped.
    bool ReloadList();

    QMenu* Menu() const { return menu_; }
    // Sets the menu's caption and its editor entry's from the language tables, in the current
    // language.
    void ApplyCaptions();
    // The file that the entry at `position` runs; empty for the editor entry and beyond.
    std::string FileAt(int position) const;
    // The tool that the entry at `position` runs, as the entry was built; null for the editor
    // entry and beyond.
    const TTool* ToolAt(int position) const;

private:
    void Fill();
    void AddEntries(QMenu* menu, std::size_t first, std::size_t last);
    void AddRangeMenu(QMenu* parent, std::size_t first, std::size_t last, const QString& caption);

    QMenu* menu_;
    QAction* editor_;
    ToolList& list_;
    Handler handler_;
    std::vector<TTool> shown_;      // tool p at p - 1, as the entries were built
    std::uint64_t generation_ = 0;  // a load's result counts only if no other load came after it
    bool loading_ = false;
    std::unique_ptr<QThread> loader_;
    QObject receiver_;  // receives the loader's result; gone with the menu
};

}  // namespace tools
