/*
 * Makes sure the application object exists before each clipboard access, then does the access on
 * the GUI thread.
 */
#include "IClipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include "GuiThread.hpp"
#include "QtAccess.hpp"

bool IClipboard::hasText()
{
    gui::ensureApplication();
    return gui::onGuiThread([] { return !QGuiApplication::clipboard()->text().isEmpty(); });
}

IString IClipboard::text()
{
    gui::ensureApplication();
    return gui::onGuiThread([] { return qt::fromQString(QGuiApplication::clipboard()->text()); });
}

void IClipboard::setText(const char* text)
{
    gui::ensureApplication();
    IString copy(text);
    // Capturing the local copy by reference works because the caller waits until the lambda has
    // run.
    gui::onGuiThread([&] { QGuiApplication::clipboard()->setText(qt::toQString(copy)); });
}

void IClipboard::empty()
{
    gui::ensureApplication();
    gui::onGuiThread([] { QGuiApplication::clipboard()->clear(); });
}
