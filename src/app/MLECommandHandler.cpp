/*
 * Maps each editor command id to one operation of the frame and holds no state but the pointer to
 * that frame.
 */
#include "MLECommandHandler.hpp"

#include "MLEFrame.hpp"
#include "ResourceIds.hpp"

// The frame creates this handler while it is itself still being built, so the pointer is only
// stored here and not used.
MLECommandHandler::MLECommandHandler(MLEFrame* owner) : owner_(owner) {}

MLECommandHandler::~MLECommandHandler() = default;

// True means the command was taken, not that it succeeded: fileOpen returns once its thread is
// started, and the operations report their own failures.
bool MLECommandHandler::command(ICommandEvent& event)
{
    switch (event.commandId()) {
    case MI_FILENEW:
        owner_->fileNew();
        return true;
    case MI_FILEOPEN:
        owner_->fileOpen();
        return true;
    case MI_FILESAVE:
        owner_->fileSave();
        return true;
    case MI_FILESAVEAS:
        owner_->fileSaveAs();
        return true;
    case MI_EDITCUT:
        owner_->editCut();
        return true;
    case MI_EDITCOPY:
        owner_->editCopy();
        return true;
    case MI_EDITPASTE:
        owner_->editPaste();
        return true;
    case MI_EDITSELECTALL:
        owner_->editSelectAll();
        return true;
    case MI_EDITDESELECTALL:
        owner_->editDeselectAll();
        return true;
    case MI_OPTIONSFONT:
        owner_->optionsFont();
        return true;
    case MI_OPTIONSWORDWRAP:
        owner_->optionsWordWrap();
        return true;
    default:
        return false;
    }
}
