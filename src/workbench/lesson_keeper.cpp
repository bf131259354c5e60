// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/lesson_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QStandardPaths>

#include "guikit/guard.h"
#include "guikit/saving.h"

namespace workbench {

namespace {

// Files larger than this are not lessons.
constexpr qint64 kLargest = 64 * 1024;

// Both values go in with one two-argument call, so a file name that itself holds "%2" is not
// filled a second time.
std::string Said(const char* text, const QString& a, const QString& b = {}) {
    const QString pattern = QCoreApplication::translate("LessonKeeper", text);
    return (b.isEmpty() ? pattern.arg(a) : pattern.arg(a, b)).toStdString();
}

}  // namespace

QString LessonKeeper::DefaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

LessonKeeper::LessonKeeper(QString folder) : folder_(std::move(folder)) {}

LessonKeeper::~LessonKeeper() {
    {
        // stop_ is set under the mutex: the writer cannot then test it, miss the change and fall
        // asleep after the notification.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    // The join waits for a lesson still pending; without a first Keep there is no thread to join.
    if (writer_.joinable()) writer_.join();
}

QString LessonKeeper::File() const { return folder_ + QStringLiteral("/serie.txt"); }

QString LessonKeeper::PreviousFile() const { return folder_ + QStringLiteral("/serie-anterior.txt"); }

void LessonKeeper::Keep(const Lesson& lesson) {
    std::string bytes = WriteLesson(lesson);
    {
        const std::lock_guard lock(mutex_);
        // Replaces a lesson the writer has not taken yet: three calls during one slow write lead
        // to one more write, of the third.
        pending_ = std::move(bytes);
        if (!writer_.joinable()) writer_ = std::thread(&LessonKeeper::Write, this);
    }
    changed_.notify_all();
}

void LessonKeeper::Flush() {
    std::unique_lock lock(mutex_);
    // Both are needed: the writer empties pending_ before it touches the disk, and only writing_
    // tells that those bytes are still on their way. With no writer started it returns at once.
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

void LessonKeeper::Write() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) return;  // stopped, everything written
        const std::string bytes = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that emptied pending_, so Flush finds no gap between the two.
        writing_ = true;
        const bool moved = moved_aside_;
        lock.unlock();

        std::string why;
        if (!QDir().mkpath(folder_))
            why = QCoreApplication::translate("LessonKeeper", "no se puede crear la carpeta").toStdString();
        // A failure here also skips the save, which would replace the last run's file before it
        // was copied; moved_aside_ stays false and the next lesson tries again.
        if (why.empty() && !moved) why = MoveLastRunAside();
        if (why.empty()) why = guikit::SaveAtomically(File(), bytes);
        // Only the change from working to failing is told: fail, fail, success, fail makes two
        // calls.
        if (!why.empty() && !failing_)
            QMetaObject::invokeMethod(
                &receiver_,
                [this, why] {
                    guikit::RunGuarded([&] {
                        if (failed_) failed_(File(), why);
                    });
                },
                Qt::QueuedConnection);

        failing_ = !why.empty();
        lock.lock();
        // Only after the save as well: if the copy worked and the save failed, serie.txt is still
        // the last run's, and the next attempt copies it again.
        if (why.empty()) moved_aside_ = true;
        writing_ = false;
        changed_.notify_all();
    }
}

std::string LessonKeeper::MoveLastRunAside() {
    // A copy, not a rename: whenever the program is killed, the last run's lesson is whole in
    // one of the two files.
    QFile last(File());
    if (!last.exists()) {
        // Nothing of the last run: an older previous lesson is not the last run's.
        if (QFile::exists(PreviousFile()) && !QFile::remove(PreviousFile()))
            return QFile(PreviousFile()).errorString().toStdString();
        return {};
    }
    if (!last.open(QIODevice::ReadOnly)) return last.errorString().toStdString();
    // One byte over the limit is enough to know: a larger file is copied as 65537 bytes, which
    // LastRun still finds too large and treats as damaged.
    const QByteArray bytes = last.read(kLargest + 1);
    last.close();
    return guikit::SaveAtomically(PreviousFile(), std::string_view(bytes.constData(), bytes.size()));
}

std::optional<Lesson> LessonKeeper::LastRun(std::string& notice) {
    notice.clear();
    // Waiting first settles moved_aside_, which decides below which file holds the last run's
    // lesson.
    Flush();
    bool moved = false;
    {
        const std::lock_guard lock(mutex_);
        moved = moved_aside_;
    }
    const QString file = moved ? PreviousFile() : File();
    QFile in(file);
    if (!in.exists()) return std::nullopt;
    if (!in.open(QIODevice::ReadOnly)) {
        notice = Said(QT_TRANSLATE_NOOP("LessonKeeper", "No se puede leer la última serie guardada en «%1»: %2."),
                      QDir::toNativeSeparators(file), in.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = in.read(kLargest + 1);
    in.close();
    if (bytes.size() <= kLargest) {
        // An empty lesson is a valid file: it gives none, with no notice and without being set
        // aside.
        if (std::optional<Lesson> lesson = ReadLesson(std::string_view(bytes.constData(), bytes.size())))
            return lesson->Empty() ? std::nullopt : lesson;
    }
    const QString aside =
        QDir(folder_).filePath(QStringLiteral("serie-dañada-%1.txt")
                                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (QFile::rename(file, aside))
        notice =
            Said(QT_TRANSLATE_NOOP("LessonKeeper", "La última serie guardada estaba dañada. Se ha apartado como «%1»."),
                 QDir::toNativeSeparators(aside));
    else
        notice = Said(QT_TRANSLATE_NOOP("LessonKeeper",
                                        "La última serie guardada en «%1» estaba dañada y no se ha podido apartar."),
                      QDir::toNativeSeparators(file));
    return std::nullopt;
}

}  // namespace workbench
