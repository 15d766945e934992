#pragma once
// The class library's exception family. An exception carries a stack of texts
// (index 0 is the text set last; appending extends that top text), an unsigned
// 32-bit error id, a severity and up to five locations where it was thrown and
// passed on (a sixth overwrites the fifth). Any thread may throw and catch them.

#include <cstdint>
#include <string>
#include <vector>

// One place where an exception was thrown or passed on. File and function may be absent.
class IExceptionLocation {
public:
    IExceptionLocation(const char* fileName = nullptr, const char* functionName = nullptr,
                       unsigned long lineNumber = 0);

    const char* fileName() const { return hasFile_ ? file_.c_str() : nullptr; }
    const char* functionName() const { return hasFunction_ ? function_.c_str() : nullptr; }
    unsigned long lineNumber() const { return line_; }

private:
    std::string file_;
    std::string function_;
    std::uint32_t line_;
    bool hasFile_;
    bool hasFunction_;
};

// The location of the code that writes it, for the class library's own throws. The
// file is the source file's own name, without the build machine's directories.
#if defined(__FILE_NAME__)
#define IEXCEPTION_LOCATION() IExceptionLocation(__FILE_NAME__, __func__, __LINE__)
#else
#define IEXCEPTION_LOCATION() IExceptionLocation(__FILE__, __func__, __LINE__)
#endif

class IException {
public:
    enum Severity { unrecoverable, recoverable };
    static constexpr unsigned long maxLocations = 5;

    // A null text gives an exception without text; an empty text is one empty text.
    explicit IException(const char* errorText, unsigned long errorId = 0, Severity severity = unrecoverable);
    IException(const IException&) = default;
    IException& operator=(const IException&) = default;
    virtual ~IException() = default;

    // Pushes a new text on top of the stack.
    IException& setText(const char* errorText);
    // Extends the top text; with no text yet the appended text becomes the one text.
    IException& appendText(const char* errorText);
    const char* text(unsigned long indexFromTop = 0) const;
    unsigned long textCount() const { return static_cast<unsigned long>(texts_.size()); }

    unsigned long errorId() const { return errorId_; }
    IException& setErrorId(unsigned long errorId);

    Severity severity() const { return severity_; }
    IException& setSeverity(Severity severity)
    {
        severity_ = severity;
        return *this;
    }
    virtual bool isRecoverable() const { return severity_ == recoverable; }

    virtual IException& addLocation(const IExceptionLocation& location);
    unsigned long locationCount() const { return static_cast<unsigned long>(locations_.size()); }
    const IExceptionLocation* locationAtIndex(unsigned long index) const;

    // The exception's type name, as the exception report prints it.
    virtual const char* name() const { return "IException"; }

    // Writes the exception's data to the standard error stream when tracing is on (off by default).
    virtual IException& logExceptionData();
    virtual void terminate();

    // [thread-safe]
    static void setTraceEnabled(bool enabled);
    static bool isTraceEnabled();

private:
    std::vector<std::string> texts_; // oldest first; text(0) is texts_.back()
    std::vector<IExceptionLocation> locations_;
    std::uint32_t errorId_;
    Severity severity_;
};

// The arguments are class names, which parentheses would not compile.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define IEXCLASSDECLARE(child, parent)                                                                       \
    class child : public parent {                                                                            \
    public:                                                                                                  \
        explicit child(const char* errorText, unsigned long errorId = 0,                                     \
                       Severity severity = IException::unrecoverable)                                        \
            : parent(errorText, errorId, severity)                                                           \
        {                                                                                                    \
        }                                                                                                    \
        const char* name() const override { return #child; }                                                 \
    }
// NOLINTEND(bugprone-macro-parentheses)

IEXCLASSDECLARE(IAccessError, IException);
IEXCLASSDECLARE(IAssertionFailure, IException);
IEXCLASSDECLARE(IDeviceError, IException);
IEXCLASSDECLARE(IInvalidParameter, IException);
IEXCLASSDECLARE(IInvalidRequest, IException);
IEXCLASSDECLARE(IResourceExhausted, IException);
IEXCLASSDECLARE(IOutOfSystemResource, IResourceExhausted);
IEXCLASSDECLARE(IOutOfWindowResource, IResourceExhausted);
IEXCLASSDECLARE(IPreconditionViolation, IException);
IEXCLASSDECLARE(IPositionInvalidException, IPreconditionViolation);
IEXCLASSDECLARE(INotContainsKeyException, IPreconditionViolation);
IEXCLASSDECLARE(ICursorInvalidException, IPreconditionViolation);
IEXCLASSDECLARE(IEmptyException, IPreconditionViolation);

#include <new>

// A failed allocation. It is also a std::bad_alloc, so the allocation handler may
// raise it from inside operator new as the language allows.
class IOutOfMemory : public IResourceExhausted, public std::bad_alloc {
public:
    explicit IOutOfMemory(const char* errorText, unsigned long errorId = 0,
                          Severity severity = IException::unrecoverable)
        : IResourceExhausted(errorText, errorId, severity)
    {
    }
    const char* name() const override { return "IOutOfMemory"; }
    const char* what() const noexcept override { return "IOutOfMemory"; }
};

// Adds the location, logs the exception data and throws a copy of the exception
// of its own (static) type. Every throw of the system goes through here.
template <class E> [[noreturn]] void throwAt(E exception, const IExceptionLocation& location)
{
    exception.addLocation(location);
    exception.logExceptionData();
    throw exception;
}

// For a handler that passes an exception on: adds its location, logs, rethrows
// the exception being handled. Call only inside a catch block.
[[noreturn]] void rethrowAt(IException& exception, const IExceptionLocation& location);
