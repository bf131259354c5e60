// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/progress_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "guikit/saving.h"

namespace learn {

namespace {

// Files larger than this are not progress files.
constexpr qint64 kLargest = 64 * 1024;

QString Native(const QString& file) { return QDir::toNativeSeparators(file); }

// Translates the pattern and fills in its values. Two values go in with a single arg(a, b), so
// that a "%2" inside a path is not taken for a place to fill. An empty `b` counts as not given.
std::string Said(const char* text, const QString& a, const QString& b = {}) {
    const QString pattern = QCoreApplication::translate("ProgressStore", text);
    return (b.isEmpty() ? pattern.arg(a) : pattern.arg(a, b)).toStdString();
}

}  // namespace

// The folder may not exist yet; Save creates it.
QString ProgressStore::DefaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/progreso.txt");
}

Progress ProgressStore::Load(std::string& notice) const {
    // An empty notice on return means that nothing went wrong, also when there was no file.
    notice.clear();
    QFile in(file_);
    if (!in.exists()) return {};
    if (!in.open(QIODevice::ReadOnly)) {
        notice = Said(QT_TRANSLATE_NOOP("ProgressStore",
                                        "No se puede leer el progreso guardado en «%1»: %2. Se "
                                        "empieza de nuevo."),
                      Native(file_), in.errorString());
        // A file that cannot be opened is left where it is, as nothing shows that it is damaged.
        return {};
    }
    // One byte over the limit is enough to tell: a file of 65536 bytes is accepted, while 65537
    // bytes read means too large, without loading the rest.
    const QByteArray bytes = in.read(kLargest + 1);
    // Closed before the rename below, which Windows refuses for an open file.
    in.close();
    if (bytes.size() <= kLargest) {
        // Content that Read rejects and a file that is too large both fall through to be set
        // aside.
        if (std::optional<Progress> p = Progress::Read(std::string_view(bytes.constData(), bytes.size()))) return *p;
    }
    const QFileInfo info(file_);
    // The time, to the second, keeps files set aside earlier from being in the way.
    const QString aside =
        info.dir().filePath(QStringLiteral("progreso-dañado-%1.txt")
                                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    // QFile::rename does not replace an existing file; it fails, and the other notice is given.
    if (QFile::rename(file_, aside))
        notice = Said(QT_TRANSLATE_NOOP("ProgressStore",
                                        "El progreso guardado estaba dañado. Se ha apartado como «%1» y se empieza de "
                                        "nuevo."),
                      Native(aside));
    else
        notice = Said(QT_TRANSLATE_NOOP("ProgressStore",
                                        "El progreso guardado en «%1» estaba dañado y no se ha podido "
                                        "apartar. Se empieza de nuevo."),
                      Native(file_));
    return {};
}

std::string ProgressStore::Save(const Progress& progress) const {
    const QFileInfo info(file_);
    // mkpath also succeeds when the folder is already there, so this fails only when there is no
    // folder to write in.
    if (!QDir().mkpath(info.absolutePath()))
        return Said(QT_TRANSLATE_NOOP("ProgressStore", "No se puede crear la carpeta «%1»"),
                    Native(info.absolutePath()));
    return guikit::SaveAtomically(file_, progress.Write());
}

}  // namespace learn
