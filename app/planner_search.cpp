#include "app/planner_search.h"

#include <QThread>

namespace {

// Progress is reported in steps of this fraction of the range.
constexpr double kProgressStep = 0.002;

}  // namespace

PlannerSearch::PlannerSearch(QObject* parent) : QObject(parent) {}

PlannerSearch::~PlannerSearch() {
    Stop();
}

void PlannerSearch::Start(const planner::TerminatorSearch& search) {
    Stop();
    const unsigned run = ++run_;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    // The thread reaches this object only through queued calls, which run on
    // this object's thread, and only while it lives: Stop waits for the
    // thread before the object goes.
    thread_ = QThread::create([this, search, cancel, run] {
        double reported = 0.0;
        const planner::SearchProgress progress = [&](double fraction) {
            if (cancel->load()) {
                return false;
            }
            if (fraction - reported >= kProgressStep) {
                reported = fraction;
                QMetaObject::invokeMethod(
                    this,
                    [this, run, fraction] {
                        if (run == run_) {
                            emit Progress(fraction);
                        }
                    },
                    Qt::QueuedConnection);
            }
            return true;
        };
        const planner::TerminatorSearchResult result =
            planner::FindTerminatorWindows(search, progress);
        QMetaObject::invokeMethod(
            this, [this, run, result] { Deliver(run, result); }, Qt::QueuedConnection);
    });
    thread_->start();
}

void PlannerSearch::Cancel() {
    if (cancel_) {
        cancel_->store(true);
    }
}

void PlannerSearch::Stop() {
    if (thread_ == nullptr) {
        return;
    }
    Cancel();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    ++run_;  // what the stopped search posted is not reported
}

void PlannerSearch::Deliver(unsigned run, const planner::TerminatorSearchResult& result) {
    if (run != run_) {
        return;
    }
    thread_->wait();  // it has posted its last call and is ending
    delete thread_;
    thread_ = nullptr;
    cancel_.reset();
    emit Finished(result);
}
