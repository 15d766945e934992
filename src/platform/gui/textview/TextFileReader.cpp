#include "TextFileReader.hpp"

#include <QFile>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <thread>
#include <vector>

#include "Utf8.hpp"

// How the parts work together, each step on every part's thread at once, a barrier
// between steps:
//  1. Read: each part reads its stretch of the file into the one buffer, at the file's
//     offsets, and notes its first line feed.
//  2. (after all have read) Each part's segment runs from just after the first line feed
//     at or after its stretch's start to the next part's segment; segments therefore
//     hold whole lines, and a CR LF or a UTF-8 sequence never spans two. Each part
//     notes where its line feeds are and counts the CR LF among them, and checks its
//     bytes for UTF-8 block by block right behind the search, while they are in the
//     cache (a CR dropped before a line feed changes no verdict: both are ASCII).
//  3. (with the counts) Every segment's place in the joined text, and its first line's
//     number, are known. The joined text lies at or before its bytes in the file, so a
//     part that writes its text may overwrite the end of an earlier part's segment
//     before that part has read it: each part first copies the end of its own segment
//     that a later part's text will cover.
//  4. Each part joins its segment into its place, line by line along the line feeds
//     it noted, writing each line's start and noting its longest line.
namespace {

constexpr char endOfFileByte = 0x1A;
// A part for every this many bytes: below it a thread costs more than it saves.
constexpr qint64 bytesPerPart = qint64(8) << 20;
// The UTF-8 check follows the line-feed search at about this distance: the bytes
// between are still in the cache.
constexpr qint64 checkBlock = qint64(64) << 10;

template <class Offset> struct Part {
    // Step 1: the stretch of the file this part reads.
    qint64 readFrom = 0;
    qint64 readSize = 0;
    qint64 got = 0;
    qint64 firstFeed = -1; // in the buffer; -1: none in the stretch
    int readError = 0;
    // Step 2: the segment [begin, end) of the buffer, the offsets of its line feeds,
    // how many of them end a CR LF, and whether its bytes are UTF-8 (and ASCII).
    qint64 begin = 0;
    qint64 end = 0;
    std::vector<Offset> feeds;
    qint64 crLfs = 0;
    bool utf8 = true;
    bool ascii = true;
    // Step 3: where its joined text goes, its first line feed's number, and the copy of
    // the end of the segment, from savedFrom on.
    qint64 place = 0;
    qint64 firstLine = 0;
    qint64 savedFrom = 0;
    std::vector<char> saved;
    // Step 4.
    qint64 longestLength = -1;
    qint64 longestLine = 0;
};

template <class Offset> class PartedRead {
public:
    PartedRead(int fd, char* buffer, qint64 size, int partCount) : fd_(fd), buffer_(buffer), bufferSize_(size)
    {
        split(partCount);
    }

    // Runs the steps on partCount threads (this one among them); on this thread alone when
    // the system gives no more threads. False when a read failed (errorNumber says why);
    // throws std::bad_alloc when the index does not fit in memory.
    bool run(TextFileContent& content, int& errorNumber)
    {
        if (!runOnThreads()) {
            split(1);
            runOnThreads();
        }
        if (outOfMemory_) throw std::bad_alloc();
        if (failed_) {
            errorNumber = errorNumber_;
            return false;
        }
        finish(content);
        return true;
    }

private:
    void split(int partCount)
    {
        parts_.assign(static_cast<std::size_t>(partCount), Part<Offset>());
        const qint64 stretch = bufferSize_ / partCount;
        qint64 from = 0;
        for (Part<Offset>& part : parts_) {
            part.readFrom = from;
            part.readSize = stretch;
            from += stretch;
        }
        // The last part reads the remainder of the division too.
        parts_.back().readSize = bufferSize_ - parts_.back().readFrom;
    }

    // False, with nothing done, when not every thread could be started. The threads wait
    // at a gate until all of them run, so none is left waiting at a step for one that
    // never came.
    bool runOnThreads()
    {
        const int n = static_cast<int>(parts_.size());
        std::barrier sync(n, [this]() noexcept { afterStep(); });
        const auto work = [this, &sync](int i) {
            Part<Offset>& part = parts_[static_cast<std::size_t>(i)];
            read(part);
            sync.arrive_and_wait(); // layout of the segments
            if (!failed_) count(part);
            sync.arrive_and_wait(); // places and line numbers
            if (!failed_) saveEnd(part);
            sync.arrive_and_wait();
            if (!failed_) join(part);
        };
        enum Gate { closed, open, abandoned };
        std::atomic<int> gate = closed;
        std::vector<std::jthread> threads;
        try {
            threads.reserve(static_cast<std::size_t>(n - 1));
            for (int i = 1; i < n; ++i)
                threads.emplace_back([&gate, &work, i] {
                    gate.wait(closed);
                    if (gate.load() == open) work(i);
                });
        } catch (const std::exception&) { // std::system_error, std::bad_alloc
            gate = abandoned;
            gate.notify_all();
            return false; // the threads started end at the gate and are joined
        }
        gate = open;
        gate.notify_all();
        work(0);
        return true; // the threads are joined
    }

    // Without a file (fd_ < 0) the buffer already holds the bytes.
    void read(Part<Offset>& part)
    {
        char* at = buffer_ + part.readFrom;
        if (fd_ < 0) part.got = part.readSize;
        while (part.got < part.readSize) {
            const ssize_t got =
                ::pread(fd_, at + part.got, static_cast<std::size_t>(part.readSize - part.got),
                        static_cast<off_t>(part.readFrom + part.got));
            if (got < 0) {
                if (errno == EINTR) continue;
                part.readError = errno;
                return;
            }
            if (got == 0) break; // the file is shorter now
            part.got += got;
        }
        if (const void* feed = std::memchr(at, '\n', static_cast<std::size_t>(part.got)))
            part.firstFeed = static_cast<const char*>(feed) - buffer_;
    }

    // Run by one thread after each step, while the others wait.
    void afterStep() noexcept
    {
        ++step_;
        if (failed_) return;
        if (step_ == 1) layOutSegments();
        if (step_ == 2) placeSegments();
    }

    void layOutSegments()
    {
        // The text ends where the first short read ended; the parts after it are empty.
        size_ = 0;
        for (Part<Offset>& part : parts_) {
            if (part.readError != 0) {
                failed_ = true;
                errorNumber_ = part.readError;
                return;
            }
            size_ = part.readFrom + part.got;
            if (part.got < part.readSize) break;
        }
        if (size_ > 0 && buffer_[size_ - 1] == endOfFileByte) --size_;
        qint64 next = size_;
        for (std::size_t i = parts_.size(); i-- > 0;) {
            Part<Offset>& part = parts_[i];
            if (i == 0)
                next = 0;
            else if (part.firstFeed >= 0 && part.firstFeed < size_ && part.readFrom < size_)
                next = part.firstFeed + 1;
            part.begin = next;
            part.end = i + 1 < parts_.size() ? parts_[i + 1].begin : size_;
        }
    }

    void placeSegments()
    {
        qint64 place = 0;
        qint64 line = 0;
        for (Part<Offset>& part : parts_) {
            part.place = place;
            part.firstLine = line;
            place += part.end - part.begin - part.crLfs;
            line += static_cast<qint64>(part.feeds.size());
            // The joined text of the parts after this one starts at place; the last part
            // has none after it, so it keeps its whole segment where it is.
            part.savedFrom = &part == &parts_.back() ? part.end : std::max(part.begin, place);
        }
        joinedSize_ = place;
        try {
            starts_.resize(static_cast<std::size_t>(line));
        } catch (const std::bad_alloc&) {
            outOfMemory_ = true, failed_ = true;
        }
    }

    void count(Part<Offset>& part)
    {
        const char* p = buffer_ + part.begin;
        const char* end = buffer_ + part.end;
        const char* checked = p; // UTF-8 checked up to here, always a line's start
        try {
            // Room for lines of 32 bytes on average: capacity never touched costs no memory.
            part.feeds.reserve(static_cast<std::size_t>((part.end - part.begin) / 32 + 16));
            while (p < end) {
                const auto* feed =
                    static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                if (!feed) break;
                part.feeds.push_back(static_cast<Offset>(feed - buffer_));
                if (feed > p && feed[-1] == '\r') ++part.crLfs;
                p = feed + 1;
                if (p - checked >= checkBlock) check(part, checked, p);
            }
        } catch (const std::bad_alloc&) {
            outOfMemory_ = true, failed_ = true;
            return;
        }
        check(part, checked, end);
    }

    static void check(Part<Offset>& part, const char*& from, const char* to)
    {
        if (part.utf8) {
            bool ascii = true;
            part.utf8 = utf8::isValid(from, static_cast<std::size_t>(to - from), &ascii);
            part.ascii = part.ascii && ascii;
        }
        from = to;
    }

    void saveEnd(Part<Offset>& part)
    {
        if (part.savedFrom >= part.end) {
            part.savedFrom = part.end;
            return;
        }
        // From the start of the line that holds savedFrom, so both pieces hold whole lines.
        qint64 from = part.savedFrom;
        while (from > part.begin && buffer_[from - 1] != '\n')
            --from;
        part.savedFrom = from;
        try {
            part.saved.assign(buffer_ + from, buffer_ + part.end);
        } catch (const std::bad_alloc&) {
            outOfMemory_ = true, failed_ = true;
        }
    }

    void join(Part<Offset>& part)
    {
        char* out = buffer_ + part.place;
        qint64 line = part.firstLine;
        // Where the bytes from an offset on are now: the end of the segment is in the copy.
        const auto source = [&part, this](qint64 offset) {
            return offset < part.savedFrom ? buffer_ + offset : part.saved.data() + (offset - part.savedFrom);
        };
        qint64 lineStart = part.begin;
        const auto move = [&](qint64 from, qint64 to) {
            const char* in = source(from);
            const qint64 length = to - from;
            if (length > part.longestLength) {
                part.longestLength = length;
                part.longestLine = line;
            }
            if (out != in) std::memmove(out, in, static_cast<std::size_t>(length));
            out += length;
        };
        for (const Offset feedOffset : part.feeds) {
            const auto feed = static_cast<qint64>(feedOffset); // a place in the buffer, below its qint64 size
            const bool crLf = feed > lineStart && *source(feed - 1) == '\r';
            move(lineStart, crLf ? feed - 1 : feed);
            *out++ = '\n';
            starts_[static_cast<std::size_t>(line)] = static_cast<Offset>(out - buffer_);
            ++line;
            lineStart = feed + 1;
        }
        // The segment's last line when it has no line feed: the text's last line.
        if (lineStart < part.end) move(lineStart, part.end);
        part.feeds = {};
        part.saved = {};
    }

    void finish(TextFileContent& content)
    {
        qint64 longestLength = -1;
        qint64 longestLine = 0;
        bool utf8 = true;
        bool ascii = true;
        for (const Part<Offset>& part : parts_) {
            if (part.longestLength > longestLength) {
                longestLength = part.longestLength;
                longestLine = part.longestLine;
            }
            utf8 = utf8 && part.utf8;
            ascii = ascii && part.ascii;
        }
        // The last line when the text ends in a line feed (or is empty): empty, so the
        // longest only when there is no other.
        const qint64 lastLine = static_cast<qint64>(starts_.size());
        if (longestLength < 0 || (longestLength == 0 && lastLine < longestLine)) longestLine = lastLine;
        content.text.resize(joinedSize_);
        content.lines.adopt(std::move(starts_), joinedSize_, longestLine);
        content.utf8 = utf8;
        content.ascii = utf8 && ascii;
    }

    const int fd_;
    char* const buffer_;
    const qint64 bufferSize_;
    std::vector<Part<Offset>> parts_;
    std::vector<Offset> starts_;
    int step_ = 0;
    qint64 size_ = 0; // of the bytes read, less an end-of-file byte
    qint64 joinedSize_ = 0;
    // Set by any part's thread, read by all after the next barrier.
    std::atomic<bool> failed_ = false;
    std::atomic<bool> outOfMemory_ = false;
    int errorNumber_ = 0;
};

int partsFor(qint64 size)
{
    // Asking for the cores reads a file of the system: not for a file of one part.
    if (size < 2 * bytesPerPart) return 1;
    const auto cores = static_cast<qint64>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int>(std::clamp<qint64>(size / bytesPerPart, 1, cores));
}

// Asks for huge pages where the kernel leaves that to the program: a buffer of hundreds
// of megabytes then costs hundreds of page faults instead of tens of thousands.
void adviseHugePages(char* buffer, qint64 size)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(buffer) + huge - 1) & ~(huge - 1);
    const auto to =
        (reinterpret_cast<std::uintptr_t>(buffer) + static_cast<std::uintptr_t>(size)) & ~(huge - 1);
    // The advice takes page-aligned addresses, worked out as integers above.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)buffer;
    (void)size;
#endif
}

template <class Offset>
bool readParts(int fd, QByteArray& buffer, int parts, TextFileContent& content, int& errorNumber)
{
    PartedRead<Offset> read(fd, buffer.data(), buffer.size(), parts);
    content.text = std::move(buffer);
    if (read.run(content, errorNumber)) return true;
    content.text = QByteArray();
    return false;
}

} // namespace

bool readTextFile(QFile& file, TextFileContent& content, QString* errorText, int parts)
{
    QByteArray buffer;
    int fd = -1;
    if (file.isSequential()) {
        // A pipe or device has no size to allocate for: read what it gives, then work on it.
        buffer = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            if (errorText) *errorText = file.errorString();
            return false;
        }
    } else {
        fd = file.handle();
        buffer = QByteArray(file.size(), Qt::Uninitialized); // the reads fill it
        adviseHugePages(buffer.data(), buffer.size());
    }
    if (parts <= 0) parts = partsFor(buffer.size());
    parts = static_cast<int>(std::clamp<qint64>(parts, 1, std::max<qint64>(1, buffer.size())));
    int errorNumber = 0;
    const bool wide = static_cast<quint64>(buffer.size()) > std::numeric_limits<quint32>::max();
    const bool ok = wide ? readParts<quint64>(fd, buffer, parts, content, errorNumber)
                         : readParts<quint32>(fd, buffer, parts, content, errorNumber);
    if (!ok && errorText) *errorText = qt_error_string(errorNumber); // strerror_r: any thread
    return ok;
}
