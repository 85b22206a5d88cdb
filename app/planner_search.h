// A terminator search on a thread of its own, so that the Planner window
// answers while it runs: its progress and its result come back as signals
// on the thread that started it, and a cancel stops it at its next step.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>

#include "planner/terminator_search.h"

class QThread;

class PlannerSearch : public QObject {
    Q_OBJECT
  public:
    explicit PlannerSearch(QObject* parent = nullptr);
    // Cancels a search still running and waits for its thread.
    ~PlannerSearch() override;

    // Starts a search. One still running is cancelled first; its result is
    // never reported.
    void Start(const planner::TerminatorSearch& search);

    // Asks the running search to stop; Finished follows with the windows
    // found so far and Cancelled set.
    void Cancel();

    bool Running() const { return thread_ != nullptr; }

  signals:
    // The fraction of the range searched, 0..1, in steps of 0.2 % or more.
    void Progress(double fraction);
    void Finished(const planner::TerminatorSearchResult& result);

  private:
    // Cancels the running search, if any, and waits for its thread to end.
    void Stop();
    void Deliver(unsigned run, const planner::TerminatorSearchResult& result);

    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned run_ = 0;  // the number of the search whose signals count
};
