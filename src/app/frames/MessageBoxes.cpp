/*
 * Shows exception reports and the application's own messages, each through a local box with help
 * id 0.
 */
#include "MessageBoxes.hpp"

#include "ExceptionText.hpp"
#include "IWindow.hpp"

IMessageBox& showExceptionText(IMessageBox& box, const IException& exception)
{
    IString report;
    exceptionText(report, exception);
    box.show(report, IMessageBox::unrecoverable, 0);
    return box;
}

unsigned long showException(const IException& exception)
{
    // With the desktop as owner the report needs no application window, so main can still show it
    // after dropping its windows.
    IMessageBox box(IWindow::desktopWindow());
    showExceptionText(box, exception);
    // main uses this value as the exit code.
    return exception.errorId();
}

void showMessage(IWindow* owner, const char* text, const char* title, IMessageBox::Severity severity)
{
    IMessageBox box(owner);
    // Only null skips setTitle; an empty text is passed on to it.
    if (title) box.setTitle(title);
    box.show(text, severity, 0);
}

void showMessage(IWindow* owner, const char* text, const IResourceId& title, IMessageBox::Severity severity)
{
    IMessageBox box(owner);
    if (title.id() != 0) box.setTitle(title);
    box.show(text, severity, 0);
}

void showMessage(IWindow* owner, const IResourceId& text, const IResourceId& title,
                 IMessageBox::Severity severity)
{
    IMessageBox box(owner);
    if (title.id() != 0) box.setTitle(title);
    box.show(text, severity, 0);
}
