// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI tests run inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>

#include "guikit/language.h"
#include "guikit/platform.h"
#include "support/child_program.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", ENTEROS_TEST_PLATFORM, 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication::setApplicationName(QStringLiteral("enteros"));  // as the program names itself
    QApplication::setOrganizationName(QStringLiteral("enteros"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // What the program keeps for the user (settings, progress) goes to a test folder.
    QStandardPaths::setTestModeEnabled(true);
    // Settings of this process only: tests that run side by side do not change each other's.
    const QTemporaryDir settings;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    std::setlocale(LC_NUMERIC, "C");  // the point as decimal separator, whatever the machine
    guikit::InstallFontSubstitutions();
    guikit::InstallCoreTranslator();
    guikit::LoadLanguage(guikit::kSpanish);
    // Started again by a test to run one piece of it as a program of its own.
    if (const char* piece = std::getenv("ENTEROS_TEST_CHILD"); piece != nullptr && *piece != '\0')
        return testing_support::ChildPieces().at(piece)();
    return RUN_ALL_TESTS();
}
