#pragma once
// FStreamCheck: a file stream that tests its state when it is constructed and after
// each of its own open, read and write operations, and throws FStreamError (text:
// the file name; error id: the state bits 1 end of file, 2 failure, 4 bad, 128 hard
// failure) when the state is not good; a failed seek throws FStreamError "Attempt to
// seek on FStreamCheck to invalid position", error id 20. The state is cleared before
// the throw, so the stream stays usable. Text written through the ordinary inserters
// goes without a test; close() tests the final flush and close, the destructor
// tests nothing. When the file refused a write or the close, the report of write(),
// close() and checkState() adds the system's reason after the name ("... QRESULTS.TXT
// No space left on device"); the reason is that of the first refusal since the open.
// Opening by name takes only a regular file (or creates one) and never blocks: a FIFO,
// a device or a directory fails as any file that cannot be opened does. The report of a
// failed open names why after the name as well: the system's reason ("Permission
// denied", "Read-only file system") or "Not a regular file".
//
// The stream is an fstream (usable wherever an ostream or istream is), but its file
// is held by a CrLfFileBuffer: in text mode (no binaryMode bit) every line feed is
// written as CR LF and CR LF is read as one line feed.
// Used by one thread at a time, the one that created it.

#include <fstream>
#include <ios>
#include <string>

#include "CrLfFileBuffer.hpp"
#include "IException.hpp"
#include "NamedObject.hpp"
#include "OurString.hpp"

struct ReportSite;

class FStreamError : public IAccessError, public NamedObject {
public:
    // Unrecoverable.
    FStreamError(const char* text, int errorId);
    FStreamError(const FStreamError& other) = default;
    ~FStreamError() override;

    const char* name() const override { return className(); }
    const char* className() const override;
};

class FStreamCheck : public virtual std::fstream, public NamedObject {
public:
    // Open mode bits (combine with |).
    static constexpr int input = 0x01;      // open for reading
    static constexpr int output = 0x02;     // open for writing; alone it empties the file
    static constexpr int atEnd = 0x04;      // position at the end after opening
    static constexpr int append = 0x08;     // every write goes to the end
    static constexpr int truncate = 0x10;   // empty the file when opening
    static constexpr int noCreate = 0x20;   // fail when the file does not exist
    static constexpr int noReplace = 0x40;  // fail when the file exists
    static constexpr int binaryMode = 0x80; // no line-end translation
    // Permission of a file that the open creates (less the process's umask).
    static constexpr int defaultProtection = 0666;

    // State bits of the error id.
    static constexpr int endOfFileBit = 1;
    static constexpr int failureBit = 2;
    static constexpr int badBit = 4;
    static constexpr int hardFailureBit = 128; // this stream library has none; never set

    // Error id of the seek failure.
    static constexpr int seekErrorId = 20;

    FStreamCheck();
    FStreamCheck(const char* name, int mode, int prot = defaultProtection);
    // The mode is made of the bits above; the standard library's flags have other
    // values and would be read as other bits.
    FStreamCheck(const char* name, std::ios::openmode mode, int prot = defaultProtection) = delete;
    // On an open descriptor, which stays the caller's to close.
    explicit FStreamCheck(int fd);
    FStreamCheck(int fd, char* buffer, int length);
    ~FStreamCheck() override;
    FStreamCheck(const FStreamCheck&) = delete;
    FStreamCheck& operator=(const FStreamCheck&) = delete;

    const char* className() const override;

    // Returns when the state is good, else throws with the state bits.
    void checkState();

    void open(const char* name, int mode, int prot = defaultProtection);
    void open(const char* name, std::ios::openmode mode, int prot = defaultProtection) = delete;
    // Writes out, closes, and throws FStreamError (the file name, the state bits, the
    // system's reason) when a write through the inserters failed before (bad, 4), the
    // final flush fails (bad) or the close fails (failure, 2); also when no file is open
    // (failure, no reason).
    void close();
    bool is_open() const;

    // Reading fewer than count characters at the end of the file returns normally with
    // the state at end of file plus failure; reading none throws.
    std::istream& read(char* buffer, int count);
    std::istream& read(signed char* buffer, int count);
    std::istream& read(unsigned char* buffer, int count);
    std::ostream& write(const char* data, int count);
    std::ostream& write(const signed char* data, int count);
    std::ostream& write(const unsigned char* data, int count);

    // mode: input and/or output bits. Return the new position.
    virtual std::streampos seekoff(std::streamoff offset, std::ios::seekdir direction, int mode);
    virtual std::streampos seekpos(long position, int mode);
    // The size of the file in bytes; the position is kept.
    virtual std::streamoff fileSize();

    const char* fileName() const;
    const char* setFileName(const char* name);

    // The stream state as the error id sums it (1, 2, 4, 128).
    int stateBits() const;
    CrLfFileBuffer* rdbuf() const { return &buffer_; }

private:
    // Throws when the state is not good, located at the operation's site; a reason (the
    // system's, for the file) goes after the name.
    void testState(const ReportSite& where, const std::string& reason = std::string());
    // Opens name for the mode bits; sets failbit when that fails and returns why (empty
    // when no open was tried: no name, or a mode that neither reads nor writes).
    std::string openFile(const char* name, int mode, int prot);
    // The errno of the open file's first refused write (0: none, or no file open).
    int openFileRefusal() const;
    // Clears the state; a hard failure would survive.
    void clearState();

    mutable CrLfFileBuffer buffer_;
    OurString fileName_;
};
