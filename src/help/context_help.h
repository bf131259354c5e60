// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F1 anywhere in the program: the manual opens on the page of the window that has the keyboard
// (on the main window, of the part that has it). Installed once on the application, it sees F1
// before any window does; in a window the manual does not tell about (a message box, a file
// dialog) F1 is left to that window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace help {

class ContextHelp final : public QObject {
public:
    explicit ContextHelp(std::function<void(const QString& page)> show) : show_(std::move(show)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString& page)> show_;
};

}  // namespace help
