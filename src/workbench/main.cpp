// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "guikit/form.h"
#include "guikit/language.h"
#include "guikit/platform.h"
#include "guikit/widgets.h"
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
    guikit::InstallQtPlatform();
    guikit::LoadLanguage(guikit::SavedLanguage());
    // Menus and message boxes in the family of the window: one font family to load, not two.
    QApplication::setFont(guikit::Sans(12));

    workbench::Application windows;
    windows.FPrin->adjustSize();  // its fixed size, known before it is centred
    guikit::ShowCentred(windows.FPrin);
    app.exec();
    return 0;
}
