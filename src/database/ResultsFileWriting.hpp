#pragma once
// A thread writing a results file, from the open of the file to its close, so that the
// end of the process leaves the file after a whole line. Shut-down ends the process a few
// seconds after the windows have closed, whatever a worker still waits on (a fetch from a
// server that stopped answering), so it may end while a worker writes.
//
// A writer puts text into its file only outside its CLI calls that wait for the database
// (ExecutingStatement), and between two such calls it puts in whole lines: inside one,
// its file holds whole lines, though part of them may still be in the stream's buffer.
// haltAll waits for every writer to be inside such a call (or done), writes out what they
// have put into their files, and keeps every writer from writing again: a file is cut in
// the middle of a line only when a write to it takes longer than haltAll's time-out.
//
// Threads: a writer makes and destroys its object on its own thread; haltAll may be called
// from any thread.

#include <chrono>
#include <ostream>

class ResultsFileWriting {
public:
    // The calling thread writes file until this object is destroyed.
    explicit ResultsFileWriting(std::ostream& file);
    ResultsFileWriting(const ResultsFileWriting&) = delete;
    ResultsFileWriting& operator=(const ResultsFileWriting&) = delete;
    ~ResultsFileWriting();

    // For the end of the process: waits at most timeout for every writer to be inside a call,
    // writes out their files and halts them for good; a writer that is still writing then
    // is left alone. True when every writer was reached.
    static bool haltAll(std::chrono::milliseconds timeout);

private:
    friend class ExecutingStatement;
    // The calling thread, if it writes a results file, enters or has left a call that waits
    // for the database. Leaving blocks for good once the writers are halted.
    static void enterCall();
    static void leaveCall();

    std::ostream& file_;
    bool inCall_ = false;
    ResultsFileWriting* previous_; // the thread's writer before this one
};
