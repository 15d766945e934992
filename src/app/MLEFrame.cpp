/*
 * Carries out the editor's commands on one edit control and remembers the name of its file. Open
 * runs on a worker thread, while the other commands run in the thread that calls them. For that
 * reason the name is reached through fileName and setFileName, which lock it, and a second mutex
 * keeps two loads apart. The operations give the focus back to the editor when they end, and most
 * turn an IException into a message box.
 */
#include "MLEFrame.hpp"

#include "IApplication.hpp"
#include "IFileDialog.hpp"
#include "IFont.hpp"
#include "IFontDialog.hpp"
#include "MessageBoxes.hpp"
#include "ResourceIds.hpp"
#include "StringFunctions.hpp"
#include "WorkerThread.hpp"

namespace {
// The editor's failure boxes: information icon and OK, titled "Error!".
void showEditorError(IWindow* owner, const IString& text)
{
    showMessage(owner, text, IResourceId(STR_ERROR_TITLE), IMessageBox::information);
}

void showEditorError(IWindow* owner, unsigned long textId)
{
    showMessage(owner, IResourceId(textId), IResourceId(STR_ERROR_TITLE), IMessageBox::information);
}

IString loadString(unsigned long id)
{
    IResourceLibrary resources(ICurrentApplication::current().userResourceLibrary());
    return resources.loadString(id);
}
} // namespace

MLEFrame::MLEFrame(const IResourceId& frameId, const IResourceId& editId, IWindow* owner, IWindow* parent,
                   const IFrameWindow::Style& frameStyle, const IMultiLineEdit::Style& editStyle,
                   const IRectangle& rectangle)
    : MenuFrame(owner, frameId, parent, frameStyle, rectangle),
      mle_(editId, this, this, IRectangle(), editStyle), fileName_(""), commandHandler_(this)
{
    // Attached after the frame's own command handler, so it sees commands first.
    commandHandler_.handleEventsFor(this);
    setClient(&mle_);
    // Matches the toggle in optionsWordWrap, which reads the control's state instead of keeping a
    // flag of its own.
    mle_.enableWordWrap(false);
}

MLEFrame::~MLEFrame()
{
    // Done in the body because commandHandler_ is destroyed right after it, while the frame base
    // still exists.
    commandHandler_.stopHandlingEventsFor(this);
}

IString MLEFrame::fileName() const
{
    // Returns a copy made under the lock, so the caller's text stays valid when another thread
    // sets a new name.
    std::lock_guard<std::mutex> guard(fileNameMutex_);
    return fileName_;
}

IString MLEFrame::setFileName(const char* fileName)
{
    std::lock_guard<std::mutex> guard(fileNameMutex_);
    fileName_ = IString(fileName);
    // Returns the new name as a copy, so callers go on with the name they set even if another
    // thread changes it meanwhile.
    return fileName_;
}

MLEFrame& MLEFrame::setFocus()
{
    IFrameWindow::setFocus();
    // Comes after the frame's own focus call, so that the keyboard ends up in the editor and not
    // on the frame.
    mle_.setFocus();
    return *this;
}

void MLEFrame::editCopy()
{
    try {
        mle_.copy();
    } catch (const IException&) {
        showEditorError(this, STR_CANNOT_COPY);
    }
    setFocus();
}

void MLEFrame::editCut()
{
    try {
        mle_.cut();
    } catch (const IException&) {
        showEditorError(this, STR_CANNOT_CUT);
    }
    setFocus();
}

void MLEFrame::editPaste()
{
    try {
        mle_.paste();
    } catch (const IException&) {
        showEditorError(this, STR_CANNOT_PASTE);
    }
    setFocus();
}

void MLEFrame::editSelectAll()
{
    try {
        mle_.selectRange(IRange(0, IMultiLineEdit::endOfText));
    } catch (const IException&) {
        // nothing to tell the user
    }
    setFocus();
}

void MLEFrame::editDeselectAll()
{
    try {
        const long cursor = static_cast<long>(mle_.cursorPosition());
        // An empty range drops the selection and leaves the cursor in place: at position 12 it
        // selects 12 to 12.
        mle_.selectRange(IRange(cursor, cursor));
    } catch (const IException&) {
        // nothing to tell the user
    }
    setFocus();
}

void MLEFrame::fileNew()
{
    try {
        mle_.removeAll();
        // Reached only if the text was removed, so a failure keeps the old name. With an empty
        // name the next Save asks for one.
        setFileName("");
    } catch (const IException&) {
        showEditorError(this, STR_CANNOT_EMPTY);
    }
    setFocus();
}

void MLEFrame::fileOpen()
{
    // The modal dialog and the load run on the worker, so this command returns at once.
    startWorkerThread(*this, &MLEFrame::fileOpenThread);
}

void MLEFrame::fileOpenThread()
{
    try {
        IFileDialog::Settings settings;
        settings.setOpenDialog();
        const IString current = fileName();
        // Without a current file the dialog starts with the pattern that lists all files.
        settings.setFileName(hasText(current) ? current.c_str() : "*.*");
        IFileDialog dialog(IWindow::desktopWindow(), this, settings, IFileDialog::defaultStyle());
        if (dialog.pressedOK() && !dialog.fileName().isEmpty()) {
            // A second Open thread waits here, so the two loads never mix their texts.
            std::lock_guard<std::mutex> loading(loadMutex_);
            // Set before the load, so that the failure box below names the file just chosen.
            const IString chosen = setFileName(dialog.fileName());
            mle_.removeAll();
            mle_.importFromFile(chosen, MLFIE_CFTEXT);
            mle_.setTop(0);
        }
    } catch (const IException&) {
        showMessage(IWindow::desktopWindow(), loadString(STR_CANNOT_OPEN) + fileName(),
                    IResourceId(STR_ERROR_TITLE), IMessageBox::information);
    }
    setFocus();
}

// Handles its own failure, so an export that fails inside fileSaveAs shows one box and does not
// reach the catch there.
void MLEFrame::exportTo(const IString& fileName)
{
    try {
        mle_.exportToFile(fileName, MLFIE_CFTEXT);
    } catch (const IException&) {
        showEditorError(this, loadString(STR_CANNOT_SAVE) + fileName);
    }
}

void MLEFrame::fileSaveAs()
{
    try {
        IFileDialog::Settings settings;
        settings.setSaveAsDialog();
        settings.setFileName(fileName());
        IFileDialog dialog(IWindow::desktopWindow(), this, settings, IFileDialog::defaultStyle());
        // The name is stored before the export, so it stays the current one even if writing fails.
        if (dialog.pressedOK() && !dialog.fileName().isEmpty()) exportTo(setFileName(dialog.fileName()));
    } catch (const IException&) {
        showEditorError(this, loadString(STR_CANNOT_SAVE) + fileName());
    }
    setFocus();
}

void MLEFrame::fileSave()
{
    // One copy serves both the test and the export, so an Open thread that changes the name in
    // between cannot redirect the save.
    const IString name = fileName();
    if (hasText(name)) {
        exportTo(name);
        setFocus();
    } else {
        // fileSaveAs sets the focus itself.
        fileSaveAs();
    }
}

void MLEFrame::optionsFont()
{
    // Starts from the editor's present font; the dialog changes this object, and the editor gets
    // it only after OK.
    IFont font(&mle_);
    IFontDialog::Settings settings(&font);
    settings.setTitle(IResourceId(STR_FONT_DIALOG_TITLE));
    IFontDialog dialog(IWindow::desktopWindow(), this, IFontDialog::defaultStyle() | IFontDialog::bitmapOnly,
                       settings);
    if (dialog.pressedOK()) mle_.setFont(font);
    setFocus();
}

void MLEFrame::optionsWordWrap()
{
    // Read once before the change, so the control and the menu's check mark get the same new
    // state: wrap on becomes off and unchecked.
    const bool wrap = mle_.isWordWrap();
    mle_.enableWordWrap(!wrap);
    menuBar().checkItem(MI_OPTIONSWORDWRAP, !wrap);
    setFocus();
}
