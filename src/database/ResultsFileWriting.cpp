#include "ResultsFileWriting.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {
struct Registry {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ResultsFileWriting*> writers;
    bool halted = false;
};

Registry& registry()
{
    // Never destroyed: the process may end with writers still running.
    static Registry* instance = new Registry;
    return *instance;
}

// The results file writer of the calling thread, or null.
thread_local ResultsFileWriting* current = nullptr;

// Once the writers are halted a writer waits here until the process ends.
void waitForTheEnd(std::unique_lock<std::mutex>& lock)
{
    registry().changed.wait(lock, [] { return false; });
}
} // namespace

ResultsFileWriting::ResultsFileWriting(std::ostream& file) : file_(file), previous_(current)
{
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    if (r.halted) waitForTheEnd(lock);
    r.writers.push_back(this);
    current = this;
}

ResultsFileWriting::~ResultsFileWriting()
{
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> guard(r.mutex);
        r.writers.erase(std::find(r.writers.begin(), r.writers.end(), this));
        current = previous_;
    }
    r.changed.notify_all();
}

void ResultsFileWriting::enterCall()
{
    if (!current) return;
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> guard(r.mutex);
        current->inCall_ = true;
    }
    r.changed.notify_all();
}

void ResultsFileWriting::leaveCall()
{
    if (!current) return;
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    if (r.halted) waitForTheEnd(lock);
    current->inCall_ = false;
}

bool ResultsFileWriting::haltAll(std::chrono::milliseconds timeout)
{
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.halted = true; // a writer that leaves its call from now on waits for the end
    const bool reached = r.changed.wait_for(lock, timeout, [&r] {
        return std::all_of(r.writers.begin(), r.writers.end(),
                           [](const ResultsFileWriting* writer) { return writer->inCall_; });
    });
    // Such a writer does not touch its stream until the process ends: it waits in its call,
    // or for this lock, or for the end. What it put into the stream are whole lines.
    for (ResultsFileWriting* writer : r.writers)
        if (writer->inCall_) writer->file_.flush();
    return reached;
}
