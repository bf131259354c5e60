// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh program for each GUI test: the three windows created in their order, in a temporary
// working directory, with notices, dialogs and document launches recorded.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "about/sobre.h"
#include "guikit/platform.h"
#include "support/recording_sink.h"
#include "support/temp_dir.h"
#include "tools/edtools.h"
#include "tools/toolsmenu.h"
#include "util/documents.h"
#include "workbench/app.h"
#include "workbench/prin.h"

// Failing checks print Qt's strings as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_support {

// The entries of the Tools menu's tools in order, through its submenus (each opened as the
// user would), with the submenus' sizes checked on the way.
inline void CollectToolEntries(QMenu* menu, int from, std::vector<QAction*>& out) {
    const QList<QAction*> actions = menu->actions();
    EXPECT_LE(actions.size() - from, static_cast<qsizetype>(tools::ToolsMenu::kPage + 1)) << "a menu too long";
    for (qsizetype i = from; i < actions.size(); ++i) {
        if (QMenu* sub = actions[i]->menu()) {
            emit sub->aboutToShow();
            CollectToolEntries(sub, 0, out);
        } else {
            out.push_back(actions[i]);
        }
    }
}
inline std::vector<QAction*> ToolEntries(QMenu* tools_menu) {
    std::vector<QAction*> out;
    CollectToolEntries(tools_menu, 2, out);
    return out;
}

class GuiTest : public testing::Test {
protected:
    GuiTest() {
        std::filesystem::current_path(dir.Path());
        util::SetDocumentLauncher([this](const std::string& file) { opened.push_back(file); });
        util::SetToolStarter([this](const util::ToolLaunch& launch) {
            opened.push_back(launch.file);
            launches.push_back(launch);
            return std::string();
        });
        guikit::Dialogs().save = [this](const guikit::FileDialogRequest& r) { return Answer(r, save_answers); };
        guikit::Dialogs().open = [this](const guikit::FileDialogRequest& r) { return Answer(r, open_answers); };
    }
    ~GuiTest() override {
        app.reset();
        util::SetDocumentLauncher(nullptr);
        util::SetToolStarter(nullptr);
        guikit::Dialogs() = {};
        std::filesystem::current_path(original_dir);
    }

    // Starts the program: creates the windows and shows the main window.
    void Start() {
        app.emplace();
        prin = app->FPrin;
        f = &prin->Form();
        prin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(prin));
        // The Tools menu is filled once "Tools.rel" has been read on its worker thread.
        for (int i = 0; i < 1000 && prin->ToolsMenu().Loading(); ++i) QTest::qWait(5);
        ASSERT_FALSE(prin->ToolsMenu().Loading());
    }

    void Type(QLineEdit* field, const QString& text) {
        field->clear();
        QTest::keyClicks(field, text);
    }
    void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    // Types a number into the N field and presses Enter.
    void Add(const QString& text) {
        Type(f->IdN, text);
        Enter(f->IdN);
    }
    void ClickLine(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void DoubleClickLine(QListWidget* list, int row) {
        const QPoint p = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }
    static std::vector<std::string> Lines(const QListWidget* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    static std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

    std::filesystem::path original_dir = std::filesystem::current_path();
    TempDir dir;
    RecordingSink sink;
    std::vector<std::string> opened;         // documents and tools, by file
    std::vector<util::ToolLaunch> launches;  // tools, as started
    std::deque<std::optional<std::string>> save_answers, open_answers;
    std::vector<guikit::FileDialogRequest> dialog_requests;
    std::optional<workbench::Application> app;
    TFprin* prin = nullptr;
    workbench::PrinForm* f = nullptr;

private:
    std::optional<std::string> Answer(const guikit::FileDialogRequest& r,
                                      std::deque<std::optional<std::string>>& answers) {
        dialog_requests.push_back(r);
        if (answers.empty()) {
            ADD_FAILURE() << "a file dialog nobody scripted";
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace testing_support
