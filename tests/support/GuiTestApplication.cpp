/*
 * Runs the tests inside one QApplication with a message filter installed around its whole life;
 * messages the filter does not drop go on to the handler it replaced.
 */
#include "GuiTestApplication.hpp"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
} // namespace

namespace guitest {

int runWithApplication(int& argc, char** argv)
{
    // Must come before the QApplication, whose constructor reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietMessages);
    int result;
    {
        // The inner scope destroys the application while the filter is still installed.
        QApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    qInstallMessageHandler(standardHandler);
    return result;
}

} // namespace guitest
