// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the progress of "Practicar" is kept: "progreso.txt" in the user's data folder
// (QStandardPaths::AppDataLocation), on this computer only. It is written atomically, so that a
// crash or a full disk never leaves a broken file: the old one stays until the new one is
// complete. A damaged file is set aside under a name of its own and the progress starts afresh.
#pragma once

#include <QString>

#include <string>

#include "learn/practice/progress.h"

namespace learn {

class ProgressStore {
public:
    static QString DefaultFile();
    explicit ProgressStore(QString file = DefaultFile()) : file_(std::move(file)) {}

    const QString& File() const { return file_; }

    // The progress kept; none when there is no file yet. When the file cannot be read or is
    // damaged, `notice` says so (a damaged file is first moved aside).
    Progress Load(std::string& notice) const;
    // Writes the progress in full; empty, or why it could not.
    std::string Save(const Progress& progress) const;

private:
    QString file_;
};

}  // namespace learn
