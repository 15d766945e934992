#pragma once
// The statements that are inside a CLI call that can take as long as the database makes
// it (an execution or a fetch), so that shut-down can cancel them: a statement waiting
// for a lock or running a long query would otherwise keep the process alive, with
// nothing on the screen, until it ends.
//
// A statement is registered only for the length of each such call, never between calls:
// a cancel that reaches a statement between two calls is lost with one driver and closes
// its cursor under the next call with another, so cancelAll only reaches statements that
// are executing. A cancelled call returns with the driver's error on its own thread.
// Such a call is also where a results file writer may be halted (ResultsFileWriting).
//
// Threads: every member may be called from any thread. cancelAll holds the registry while
// the driver cancels, which may take as long as the server takes to answer.

#include "CallLevelInterface.hpp"

class ExecutingStatement {
public:
    // Registers statement for the lifetime of this object: put it around the one call.
    explicit ExecutingStatement(cli::SQLHSTMT statement);
    ExecutingStatement(const ExecutingStatement&) = delete;
    ExecutingStatement& operator=(const ExecutingStatement&) = delete;
    ~ExecutingStatement();

    // Cancels (SQLCancel) every statement registered at this moment and returns how many.
    // A statement cannot leave the registry, and so cannot be dropped, while it is cancelled.
    static int cancelAll();

private:
    cli::SQLHSTMT statement_;
};
