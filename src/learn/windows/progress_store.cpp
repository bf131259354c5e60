// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/progress_store.h"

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

std::string Quoted(const QString& file) { return "«" + QDir::toNativeSeparators(file).toStdString() + "»"; }

}  // namespace

QString ProgressStore::DefaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/progreso.txt");
}

Progress ProgressStore::Load(std::string& notice) const {
    notice.clear();
    QFile in(file_);
    if (!in.exists()) return {};
    if (!in.open(QIODevice::ReadOnly)) {
        notice = "No se puede leer el progreso guardado en " + Quoted(file_) + ": " + in.errorString().toStdString() +
                 ". Se empieza de nuevo.";
        return {};
    }
    const QByteArray bytes = in.read(kLargest + 1);
    in.close();
    if (bytes.size() <= kLargest) {
        if (std::optional<Progress> p = Progress::Read(std::string_view(bytes.constData(), bytes.size()))) return *p;
    }
    const QFileInfo info(file_);
    const QString aside =
        info.dir().filePath(QStringLiteral("progreso-dañado-%1.txt")
                                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (QFile::rename(file_, aside))
        notice = "El progreso guardado estaba dañado. Se ha apartado como " + Quoted(aside) + " y se empieza de nuevo.";
    else
        notice = "El progreso guardado en " + Quoted(file_) +
                 " estaba dañado y no se ha podido apartar. Se empieza "
                 "de nuevo.";
    return {};
}

std::string ProgressStore::Save(const Progress& progress) const {
    const QFileInfo info(file_);
    if (!QDir().mkpath(info.absolutePath())) return "No se puede crear la carpeta " + Quoted(info.absolutePath());
    return guikit::SaveAtomically(file_, progress.Write());
}

}  // namespace learn
