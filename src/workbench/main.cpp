// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <cstdlib>

#include "gui/form.h"
#include "gui/platform.h"
#include "workbench/app.h"
#include "workbench/prin.h"

namespace {

// Qt's own message for a missing display is long and names plugins; say what to do instead.
bool DisplayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "enteros: no display found (DISPLAY is not set); on a machine without a screen run it "
                     "as: xvfb-run enteros\n");
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("enteros"));
    QApplication::setOrganizationName(QStringLiteral("enteros"));
    QApplication::setApplicationVersion(QStringLiteral(ENTEROS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ENTEROS_APP_ID));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // closing the main window ends the program
    gui::InstallQtPlatform();
    gui::InstallSpanishTranslations();
    // Menus and message boxes in the family of the window: one font family to load, not two.
    QApplication::setFont(gui::Sans(12));

    workbench::Application windows;
    TFprin* main_window = windows.FPrin;
    main_window->adjustSize();
    const QRect screen = main_window->screen()->availableGeometry();
    main_window->move(screen.center() - main_window->rect().center());
    main_window->show();
    app.exec();
    return 0;
}
