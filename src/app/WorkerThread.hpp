#pragma once
// Starts a member function of a window on a class-library thread of its own, with its
// own message queue (autoInitGUI), and never joins it: the command that starts it
// returns at once, and the thread frees its function object when it ends.
// At shut-down the message loop waits some seconds for these threads (see main.cpp);
// their window calls then throw IInvalidRequest, and a thread that ends with that
// exception ends quietly. One that is still running after the wait (it waits on a call
// that no cancel ends) is left to the end of the process, which destroys nothing under it.

#include "IThread.hpp"

// Main thread. A thread that cannot be started throws IOutOfSystemResource.
template <class T> void startWorkerThread(T& object, void (T::*function)())
{
    IReference<IThreadFn> threadFunction(new IThreadMemberFn<T>(object, function));
    IThread thread(threadFunction, true);
}
