#pragma once
// A font named by a face name and a point size. The face "System Monospaced" stands
// for the system's fixed-pitch font. An IFont holds only its description, so global
// fonts may be built before the window system exists; windows resolve it when it is
// applied. Plain value: any thread.

#include "IString.hpp"

class IWindow;

// A presentation space of the window system; this layer needs none (0).
class IPresSpaceHandle {
public:
    constexpr IPresSpaceHandle(unsigned long handle = 0) : handle_(handle) {}
    constexpr unsigned long asUnsigned() const { return handle_; }

private:
    unsigned long handle_;
};

class IFont {
public:
    static constexpr const char* systemMonospacedName = "System Monospaced";

    // useFixedSize asks for a fixed-size (bitmap) font, useVectorOnly for a scalable one.
    IFont(const char* faceName, unsigned long pointSize, bool useFixedSize = false,
          bool useVectorOnly = false, const IPresSpaceHandle& presSpace = IPresSpaceHandle());
    // The font the window shows its text in now.
    explicit IFont(const IWindow* window);

    IString name() const { return name_; }
    unsigned long pointSize() const { return pointSize_; }
    bool isFixedSize() const { return fixedSize_; }
    bool isVectorOnly() const { return vectorOnly_; }
    bool isBold() const { return bold_; }
    bool isItalic() const { return italic_; }

    IFont& setName(const char* faceName);
    IFont& setPointSize(unsigned long pointSize);
    IFont& setBold(bool bold = true);
    IFont& setItalic(bool italic = true);

    friend bool operator==(const IFont& a, const IFont& b);

private:
    IString name_;
    unsigned long pointSize_;
    bool fixedSize_;
    bool vectorOnly_;
    bool bold_ = false;
    bool italic_ = false;
};
