// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A piece of a GUI test run as a program of its own, so that it can end as the real program can
// (killed at any moment): the GUI tests' program started again with ENTEROS_TEST_CHILD naming the
// piece runs that piece instead of the tests. Pieces are registered by name at start-up.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <functional>
#include <map>
#include <string>

namespace testing_support {

using ChildPiece = std::function<int()>;

inline std::map<std::string, ChildPiece>& ChildPieces() {
    static std::map<std::string, ChildPiece> pieces;
    return pieces;
}

struct RegisterChild {
    RegisterChild(const char* name, ChildPiece piece) { ChildPieces()[name] = std::move(piece); }
};

// Runs the piece in a child program whose HOME is `home`; how it ended.
inline QProcess::ExitStatus RunChild(const char* name, const QString& home) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ENTEROS_TEST_CHILD"), QString::fromUtf8(name));
    env.insert(QStringLiteral("HOME"), home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted() || !child.waitForFinished(120000)) return QProcess::NormalExit;
    return child.exitStatus();
}

}  // namespace testing_support
