#pragma once
// The editor window: a menu frame whose client is a multi-line edit control, with the
// file, edit and options commands that the query and the results window share (New,
// Open, Save, Save as, Cut, Copy, Paste, Select All, Deselect All, Font, Word Wrap).
// Its MLECommandHandler maps the command ids to the virtual operations below; each
// operation ends by giving the edit control the focus. Abstract: the derived window
// supplies command for its own ids.
//
// Threads: built, destroyed and commanded on the GUI thread. Open runs its file dialog
// and the load on a thread of its own (fileOpenThread); the file name is guarded so
// that thread and the GUI thread may both use it, and overlapping Open threads load one
// after the other.

#include <mutex>

#include "IMultiLineEdit.hpp"
#include "IString.hpp"
#include "MLECommandHandler.hpp"
#include "MenuFrame.hpp"

class MLEFrame : public MenuFrame {
public:
    MLEFrame(const IResourceId& frameId, const IResourceId& editId, IWindow* owner, IWindow* parent,
             const IFrameWindow::Style& frameStyle, const IMultiLineEdit::Style& editStyle,
             const IRectangle& rectangle);
    ~MLEFrame() override;

    IMultiLineEdit& mle() { return mle_; }
    const IMultiLineEdit& mle() const { return mle_; }

    // [thread-safe] The name that Open or Save as took from its dialog last; empty at
    // first and after New. A copy, since another thread may replace it meanwhile.
    IString fileName() const;
    IString setFileName(const char* fileName);

    // The frame, then its edit control, gets the focus.
    MLEFrame& setFocus() override;

    virtual void editCopy();
    virtual void editCut();
    virtual void editDeselectAll();
    virtual void optionsFont();
    virtual void fileNew();
    // Starts fileOpenThread and returns at once.
    virtual void fileOpen();
    virtual void editPaste();
    virtual void fileSaveAs();
    virtual void fileSave();
    virtual void editSelectAll();
    virtual void optionsWordWrap();

    // Body of the File Open thread: the file dialog, then the file's text replaces the
    // edit control's. Runs on its own thread.
    void fileOpenThread();

private:
    // Writes the whole text to fileName; "Cannot save file " and the name when it fails.
    void exportTo(const IString& fileName);

    IMultiLineEdit mle_;
    mutable std::mutex fileNameMutex_;
    IString fileName_;
    std::mutex loadMutex_; // held by an Open thread while it replaces the text
    MLECommandHandler commandHandler_;
};
