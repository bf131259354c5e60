// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/toolsmenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QThread>

#include <algorithm>

#include "about/texts.h"
#include "guikit/guard.h"
#include "guikit/strings.h"
#include "tools/toollist.h"

namespace tools {

using guikit::ToQString;

// Builds the menu of tools and sends each choice to one handler as a position: 0 for the editor
// entry, p + 1 for tool p. A rebuild reads the list, at once or on a worker thread, and then Fill
// copies it into shown_ and makes the entries from that copy. Submenus are filled later from
// shown_ too, so the copy must change only together with the entries. generation_ goes up with
// every read, which lets a background result that was overtaken be dropped.
ToolsMenu::ToolsMenu(QMenuBar* bar, ToolList& list, Handler handler, QAction* before)
    : menu_(new QMenu(bar)), editor_(menu_->addAction(QString())), list_(list), handler_(std::move(handler)) {
    // A null `before` appends the menu at the end of the bar.
    bar->insertMenu(before, menu_);
    menu_->setObjectName("ToolsMenu");
    ApplyCaptions();
    guikit::Bind(editor_, &QAction::triggered, menu_, [this] { handler_(0); });
    menu_->addSeparator();
}

void ToolsMenu::ApplyCaptions() {
    menu_->setTitle(QLatin1Char('&') + ToQString(about::Text(about::ToolTexts, 0)));  // Alt and its initial
    editor_->setText(ToQString(about::Text(about::ToolTexts, 1)));
}

ToolsMenu::~ToolsMenu() {
    // Destroying a QThread that still runs aborts the program, so the worker must end first.
    if (loader_) loader_->wait();
}

void ToolsMenu::RebuildToolsMenu() {
    ReloadList();  // a missing file leaves the list empty
    Fill();
}

void ToolsMenu::RebuildToolsMenuInBackground() {
    // The reset below destroys the previous thread, so a second call blocks here until the earlier
    // read ends.
    if (loader_) loader_->wait();
    // The worker fills a list of its own, shared with the slot below; list_ is touched only in the
    // thread of receiver_, where the slot runs.
    auto loaded = std::make_shared<ToolList>();
    loader_.reset(QThread::create([loaded] { LoadTools(*loaded); }));
    const std::uint64_t generation = ++generation_;
    loading_ = true;
    QObject::connect(loader_.get(), &QThread::finished, &receiver_, [this, loaded, generation] {
        if (generation != generation_) return;  // the list was read again since
        loading_ = false;
        list_ = std::move(*loaded);
        guikit::RunGuarded([this] { Fill(); });
    });
    loader_->start();
}

bool ToolsMenu::ReloadList() {
    // Makes the slot of a background load still under way see a newer number and leave list_
    // alone.
    ++generation_;
    loading_ = false;
    return LoadTools(list_);
}

void ToolsMenu::Fill() {
    const QList<QAction*> entries = menu_->actions();
    // Entries 0 and 1 are the editor and its separator, added by the constructor in that order;
    // the tool entries start at 2.
    for (qsizetype i = entries.size() - 1; i >= 2; --i) {
        menu_->removeAction(entries[i]);
        if (QMenu* sub = entries[i]->menu())
            sub->deleteLater();  // deletes its action too
        else
            delete entries[i];
    }
    shown_.clear();
    shown_.reserve(list_.Count());
    for (std::size_t p = 1; p <= list_.Count(); ++p) shown_.push_back(list_[p]);
    const std::size_t count = shown_.size();
    // An empty list gives the range 1..0, which adds nothing.
    AddEntries(menu_, 1, std::min(count, kPage));
    if (count > kPage) {
        AddRangeMenu(menu_, kPage + 1, count,
                     QCoreApplication::translate("Tools", "Más utilidades (%1 a %2)")
                         .arg(kPage + 1)
                         .arg(static_cast<qulonglong>(count)));
    }
}

void ToolsMenu::AddEntries(QMenu* menu, std::size_t first, std::size_t last) {
    for (std::size_t p = first; p <= last; ++p) {
        const TTool& tool = shown_[p - 1];
        // A separator still uses up its number: with "-" as tool 3, tool 4 keeps position 5.
        if (tool.Title == "-") {
            menu->addSeparator();
            continue;
        }
        // "&" would mark a shortcut letter; a title shows as it is written.
        QAction* entry = menu->addAction(ToQString(tool.Title).replace(QLatin1Char('&'), QStringLiteral("&&")));
        const int position = static_cast<int>(p) + 1;
        guikit::Bind(entry, &QAction::triggered, menu_, [this, position] { handler_(position); });
    }
}

// A submenu for tools first..last: their entries when they fit one menu, otherwise submenus of
// 64, 64², ... tools, so that no menu holds more than 64 entries. Filled when first opened.
void ToolsMenu::AddRangeMenu(QMenu* parent, std::size_t first, std::size_t last, const QString& caption) {
    QMenu* sub = parent->addMenu(caption);
    guikit::Bind(sub, &QMenu::aboutToShow, sub, [this, sub, first, last] {
        // The signal comes at every opening; only the first one fills the submenu.
        if (!sub->isEmpty()) return;
        const std::size_t n = last - first + 1;
        if (n <= kPage) {
            AddEntries(sub, first, last);
            return;
        }
        // Finds the smallest power of 64 that splits n tools into at most 64 submenus. For
        // 65..5064, n is 5000: chunks of 64 would need 79 submenus, so chunk becomes 4096 and two
        // are made, 65..4160 and 4161..5064.
        std::size_t chunk = kPage;
        while ((n + chunk - 1) / chunk > kPage) chunk *= kPage;
        for (std::size_t a = first; a <= last; a += chunk) {
            const std::size_t b = std::min(last, a + chunk - 1);
            AddRangeMenu(sub, a, b,
                         QCoreApplication::translate("Tools", "Utilidades %1 a %2")
                             .arg(static_cast<qulonglong>(a))
                             .arg(static_cast<qulonglong>(b)));
        }
    });
}

const TTool* ToolsMenu::ToolAt(int position) const {
    // Position 2 is shown_[0] and position size + 1 the last tool. Testing for less than 2 first
    // keeps the cast from turning a negative number into a huge one.
    if (position < 2 || static_cast<std::size_t>(position - 1) > shown_.size()) return nullptr;
    // The pointer goes into shown_, so it holds only until the next Fill.
    return &shown_[static_cast<std::size_t>(position) - 2];
}

std::string ToolsMenu::FileAt(int position) const {
    const TTool* tool = ToolAt(position);
    return tool != nullptr ? tool->File : std::string();
}

}  // namespace tools
