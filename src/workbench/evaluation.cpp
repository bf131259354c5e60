// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/evaluation.h"

#include <QDeadlineTimer>
#include <QThread>

#include "calc/eval.h"
#include "guikit/guard.h"
#include "util/errors.h"

namespace workbench {

// Runs one calculation at a time on a worker thread and passes its outcome to a callback. Start
// shares a Job with the worker, and Finish delivers the result, either straight after the quick
// wait or later through the thread's finished signal. The destructor waits because a QThread must
// not be destroyed while it runs.
Evaluation::~Evaluation() {
    if (!thread_) return;
    Cancel();
    thread_->wait();
}

bool Evaluation::Start(const std::string& expression, Done done, std::chrono::milliseconds quick) {
    if (running_) return false;
    // The previous result may be delivered just before its thread has fully ended, and replacing
    // thread_ deletes it.
    if (thread_) thread_->wait();
    auto job = std::make_shared<Job>();
    job->expression = expression;
    job_ = job;
    done_ = std::move(done);
    running_ = true;
    thread_.reset(QThread::create([job] {
        try {
            job->outcome.value = calc::Evaluate(job->expression, job->outcome.faults, &job->cancel);
        } catch (const util::Cancelled&) {
            job->outcome.cancelled = true;
        } catch (...) {
            job->outcome.error = std::current_exception();
        }
    }));
    // A long one's end comes back through the event loop; a quick one has been finished by then.
    guikit::Bind(thread_.get(), &QThread::finished, &receiver_, [this, job] {
        // After a quick end the signal still arrives; by then running_ is false or job_ is a newer
        // one, so `done` is not called twice.
        if (running_ && job_ == job) Finish();
    });
    thread_->start();
    if (!thread_->wait(QDeadlineTimer(quick))) return false;
    Finish();
    return true;
}

void Evaluation::Cancel() {
    if (job_) job_->cancel = true;
}

void Evaluation::Finish() {
    running_ = false;
    // Moved out before the call, so that `done` can start another evaluation without touching this
    // outcome.
    const std::shared_ptr<Job> job = std::move(job_);
    Done done = std::move(done_);
    if (done) done(job->outcome);
}

}  // namespace workbench
