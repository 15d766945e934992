#include "IException.hpp"

#include <atomic>
#include <iostream>
#include <mutex>

namespace {
std::atomic<bool> traceEnabled{false};
std::mutex traceMutex;
} // namespace

IExceptionLocation::IExceptionLocation(const char* fileName, const char* functionName,
                                       unsigned long lineNumber)
    : file_(fileName ? fileName : ""), function_(functionName ? functionName : ""),
      line_(static_cast<std::uint32_t>(lineNumber)), hasFile_(fileName != nullptr),
      hasFunction_(functionName != nullptr)
{
}

IException::IException(const char* errorText, unsigned long errorId, Severity severity)
    : errorId_(static_cast<std::uint32_t>(errorId)), severity_(severity)
{
    if (errorText) texts_.emplace_back(errorText);
}

IException& IException::setText(const char* errorText)
{
    texts_.emplace_back(errorText ? errorText : "");
    return *this;
}

IException& IException::appendText(const char* errorText)
{
    if (texts_.empty())
        texts_.emplace_back(errorText ? errorText : "");
    else if (errorText)
        texts_.back() += errorText;
    return *this;
}

const char* IException::text(unsigned long indexFromTop) const
{
    if (indexFromTop >= texts_.size()) return nullptr;
    return texts_[texts_.size() - 1 - indexFromTop].c_str();
}

IException& IException::setErrorId(unsigned long errorId)
{
    errorId_ = static_cast<std::uint32_t>(errorId);
    return *this;
}

IException& IException::addLocation(const IExceptionLocation& location)
{
    if (locations_.size() < maxLocations)
        locations_.push_back(location);
    else
        locations_.back() = location;
    return *this;
}

const IExceptionLocation* IException::locationAtIndex(unsigned long index) const
{
    return index < locations_.size() ? &locations_[index] : nullptr;
}

IException& IException::logExceptionData()
{
    if (!traceEnabled.load()) return *this;
    std::lock_guard<std::mutex> guard(traceMutex);
    std::cerr << "[exception] " << name() << " id=" << static_cast<long>(static_cast<std::int32_t>(errorId_));
    for (unsigned long i = 0; i < textCount(); ++i)
        std::cerr << " | " << text(i);
    for (const auto& location : locations_) {
        std::cerr << " @ " << (location.functionName() ? location.functionName() : "Unknown") << " "
                  << (location.fileName() ? location.fileName() : "") << ":" << location.lineNumber();
    }
    std::cerr << std::endl;
    return *this;
}

void IException::terminate()
{
    logExceptionData();
    std::terminate();
}

void IException::setTraceEnabled(bool enabled)
{
    traceEnabled.store(enabled);
}
bool IException::isTraceEnabled()
{
    return traceEnabled.load();
}

void rethrowAt(IException& exception, const IExceptionLocation& location)
{
    exception.addLocation(location);
    exception.logExceptionData();
    throw;
}

namespace {
// The allocation handler, installed during static initialisation: a failed
// allocation raises IOutOfMemory from inside operator new. Building the exception
// allocates too; should that fail as well, the nested call raises a plain
// std::bad_alloc instead of recursing without end.
thread_local bool raisingOutOfMemory = false;

void raiseOutOfMemory()
{
    if (raisingOutOfMemory) throw std::bad_alloc();
    raisingOutOfMemory = true;
    struct Reset {
        ~Reset() { raisingOutOfMemory = false; }
    } reset;
    IOutOfMemory exception("Out of memory", 0, IException::unrecoverable);
    throwAt(exception, IEXCEPTION_LOCATION());
}

const struct OutOfMemoryHandlerInstaller {
    OutOfMemoryHandlerInstaller() { std::set_new_handler(raiseOutOfMemory); }
} outOfMemoryHandlerInstaller;
} // namespace
