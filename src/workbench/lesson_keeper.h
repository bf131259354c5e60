// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson on the main window kept in the user's data folder (QStandardPaths::AppDataLocation,
// never beside "Tools.rel"), so that closing the window by mistake, a crash or a power cut does
// not lose it. Every change is handed to a writer thread, which writes the newest lesson
// atomically (the old file stays until the new one is complete and on the disk): typing never
// waits for the disk, and whenever the program is killed the file holds a whole lesson.
//
// The running program writes "serie.txt". Its first write moves the file of the run before to
// "serie-anterior.txt", so that the lesson of the last run can still be brought back after
// this run has changed something; nothing is read or written before that first change. A file
// that cannot be read as a lesson is set aside as "serie-dañada-<fecha>.txt".
#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "workbench/lesson.h"

namespace workbench {

class LessonKeeper {
public:
    // Why a write failed, in the system's words; called on the window's thread, once when the
    // writes start failing and again only after one has succeeded.
    using Failed = std::function<void(const QString& file, const std::string& why)>;

    static QString DefaultFolder();
    explicit LessonKeeper(QString folder = DefaultFolder());
    ~LessonKeeper();  // what was handed over is written first
    LessonKeeper(const LessonKeeper&) = delete;
    LessonKeeper& operator=(const LessonKeeper&) = delete;

    void OnFailure(Failed failed) { failed_ = std::move(failed); }

    // Keeps the lesson as the running program's: written soon, on the writer thread; of lessons
    // handed over faster than they are written, the newest is written.
    void Keep(const Lesson& lesson);
    // Waits until everything handed over has been written (or has failed).
    void Flush();

    // The lesson of the last run, none when none was kept (or it was empty). When its file
    // cannot be read, `notice` says why; a damaged one is first set aside.
    std::optional<Lesson> LastRun(std::string& notice);

    QString File() const;          // the running program's
    QString PreviousFile() const;  // the run before, once this run has written

private:
    void Write();  // the writer thread
    // Before the first write of a run: the file of the run before becomes the previous one.
    std::string MoveLastRunAside();

    QString folder_;
    Failed failed_;
    QObject receiver_;  // brings failures to the window's thread; gone with this object

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;  // the bytes still to write
    bool writing_ = false;
    bool stop_ = false;
    bool moved_aside_ = false;  // this run's first write has moved the last run's file
    bool failing_ = false;      // the writer's own: the last write failed
    std::thread writer_;        // started by the first Keep
};

}  // namespace workbench
