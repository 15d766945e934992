#pragma once
// The application's message boxes. Exception reports: error icon, OK, owned by the
// desktop, empty title. The application's own messages: the caller's owner, text,
// title (text, string id, or none: then the owner's title-bar text) and severity.
// Each call builds its own box and returns when the user has closed it; any thread
// (a worker waits alone, see IApplication.hpp).

#include "IException.hpp"
#include "IMessageBox.hpp"
#include "IResourceId.hpp"

// Shows the report of exception in box (severity 4, help id 0); returns box.
IMessageBox& showExceptionText(IMessageBox& box, const IException& exception);
// Shows the report in a box owned by the desktop; returns the exception's error id.
unsigned long showException(const IException& exception);
// A null or empty title leaves the owner's title-bar text as the title.
void showMessage(IWindow* owner, const char* text, const char* title, IMessageBox::Severity severity);
// A title id of 0 behaves as a null title; any other is a string of the resource library.
void showMessage(IWindow* owner, const char* text, const IResourceId& title, IMessageBox::Severity severity);
void showMessage(IWindow* owner, const IResourceId& text, const IResourceId& title,
                 IMessageBox::Severity severity);
