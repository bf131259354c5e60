// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/saving.h"

#include <QSaveFile>

namespace guikit {

std::string SaveAtomically(const QString& file, std::string_view bytes) {
    // Unbuffered, so that a write that fails is seen here, before the commit that would put a cut
    // file in place of the old one.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return out.errorString().toStdString();
    const char* at = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = out.write(at, left);
        if (written <= 0) {
            const std::string why = out.errorString().toStdString();
            out.cancelWriting();
            return why;
        }
        at += written;
        left -= written;
    }
    if (!out.commit()) return out.errorString().toStdString();
    return {};
}

}  // namespace guikit
