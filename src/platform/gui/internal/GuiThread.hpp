#pragma once
// Internal: the window layer's thread rules (see IApplication.hpp for what they mean
// to callers). Widgets are touched on the GUI thread only; every window operation
// goes through onGuiThread, the one blocking invoke of this layer.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QWidget;

namespace gui {

// Sets up the QApplication (if the program has none yet) and the report of an exception
// that ends a class-library thread.
// The first call must come from the main thread. Idempotent.
void ensureApplication();
bool isGuiThread();

// Runs function on the GUI thread and waits for it; exceptions it throws reach the
// caller. From another thread it throws IInvalidRequest when worker window calls are
// no longer accepted, also when that happens while the call waits to be run.
void invokeBlocking(const std::function<void()>& function);

template <class F> auto onGuiThread(F&& function) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<R>) {
        invokeBlocking(std::function<void()>(std::forward<F>(function)));
    } else {
        std::optional<R> result;
        invokeBlocking([&] { result.emplace(function()); });
        return std::move(*result);
    }
}

// As invokeBlocking, but for destructors: when worker calls are no longer accepted it
// queues function instead (the GUI thread runs it if it ever serves events again)
// and never throws.
void invokeFromDestructor(std::function<void()> function) noexcept;

// [thread-safe] Queues function for the GUI thread and returns at once. An exception
// it throws is handled as one that escaped a handler (see guarded).
void post(std::function<void()> function);

// Runs function where Qt calls the layer (an event, a signal). An exception it lets
// pass ends the innermost loop of this layer, which rethrows it to its caller: a
// worker's modal session whose window is window, else showModally or run. Outside any
// such loop it is kept for ICurrentApplication::takeEscapedException.
void guarded(QWidget* window, const std::function<void()>& function) noexcept;

// A modal dialog, message box or frame while it runs. finish ends it with a result;
// the first finish (or fail) wins. Any thread may finish it.
class ModalSession {
public:
    explicit ModalSession(unsigned long cancelResult);
    void finish(unsigned long result);
    // Ends it so that runModal rethrows error.
    void fail(std::exception_ptr error);
    bool isFinished() const;
    unsigned long cancelResult() const;
    // GUI thread: how to close the dialog when the session ends other than through
    // the dialog itself (shut-down, an exception), and the dialog's window.
    void setCloser(std::function<void()> closer);
    void setWindow(QWidget* window);

    struct State;
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

// Opens a modal dialog with open (run on the GUI thread; it shows the dialog and sees
// to it that session->finish is called when the dialog ends) and waits for its result.
// On the GUI thread a local event loop runs meanwhile; on a worker only the worker
// waits. Ended by the shut-down, or when worker calls are not accepted, it returns
// cancelResult (a worker's call before opening throws IInvalidRequest instead).
unsigned long runModal(const std::function<void(const std::shared_ptr<ModalSession>&)>& open,
                       unsigned long cancelResult);

// The shut-down steps (1) and (2); see IApplication.hpp.
void endWorkerWindowCalls();
void acceptWorkerWindowCalls();
bool acceptsWorkerWindowCalls();

// The GUI thread's loops of this layer, innermost last. run and showModally use them.
class LoopScope {
public:
    explicit LoopScope(std::function<void()> quit);
    ~LoopScope();
    // The exception that a handler let pass inside this loop, or null.
    std::exception_ptr escaped() const { return escaped_; }

private:
    friend void guarded(QWidget*, const std::function<void()>&) noexcept;
    std::function<void()> quit_;
    std::exception_ptr escaped_;
};
std::exception_ptr takeEscapedOutsideLoops();

// The text of the exception that a worker's window call throws after the message loop.
extern const char* const loopEndedText;

} // namespace gui
