// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An expression evaluated on a worker thread, so that a long one (a power with an exponent near
// 2^31 multiplies that many times) never freezes the window and can be cancelled. A quick one
// ends before Start returns, as if it had run on the window's thread.
#pragma once

#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/check.h"

namespace workbench {

class Evaluation {
public:
    struct Outcome {
        double value = 0.0;
        std::vector<calc::Fault> faults;  // in the order met
        std::exception_ptr error;         // a floating-point error that ended it
        bool cancelled = false;
    };
    using Done = std::function<void(const Outcome&)>;

    Evaluation() = default;
    ~Evaluation();  // cancels a running evaluation and waits for it

    // Starts evaluating. When it ends within `quick`, `done` runs before Start returns and Start
    // answers true; otherwise `done` runs later, on the window's thread, under the guard.
    bool Start(const std::string& expression, Done done, std::chrono::milliseconds quick);
    bool Running() const { return running_; }
    void Cancel();

private:
    struct Job {
        std::string expression;
        std::atomic<bool> cancel{false};
        Outcome outcome;
    };
    void Finish();

    std::unique_ptr<QThread> thread_;
    std::shared_ptr<Job> job_;
    Done done_;
    bool running_ = false;
    QObject receiver_;  // receives the thread's end; gone with this object
};

}  // namespace workbench
