// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows as a whole: which are made when, and leaving the program.
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

class Windows : public GuiTest {};

// About and the tools editor are made at start, over the main window; "Procedimiento" and
// "Practicar" only when first asked for, so that start-up does not pay for them, and once.
TEST_F(Windows, AprenderWindowsAreMadeWhenFirstAskedForAndOnlyOnce) {
    Start();
    EXPECT_EQ(app->FSobre->parentWidget(), prin);
    EXPECT_EQ(app->FedTools->parentWidget(), prin);
    EXPECT_EQ(prin->Procedimiento(), nullptr) << "start-up does not make it";
    EXPECT_EQ(prin->Practica(), nullptr);
    EXPECT_TRUE(prin->findChildren<TFProced*>().isEmpty());
    EXPECT_TRUE(prin->findChildren<TFPractica*>().isEmpty());

    for (QAction* ask : {f->OpProced, f->OpPractica, f->OpProced, f->OpPractica}) ask->trigger();
    ASSERT_NE(prin->Procedimiento(), nullptr);
    ASSERT_NE(prin->Practica(), nullptr);
    EXPECT_EQ(prin->findChildren<TFProced*>(), QList<TFProced*>{prin->Procedimiento()});
    EXPECT_EQ(prin->findChildren<TFPractica*>(), QList<TFPractica*>{prin->Practica()});
    EXPECT_TRUE(prin->Procedimiento()->isVisible());
    EXPECT_TRUE(prin->Practica()->isVisible());
}

}  // namespace
