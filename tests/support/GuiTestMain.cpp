// The main of the GUI tests: one QApplication on the main thread (the GUI thread),
// then GoogleTest. The platform comes from QT_QPA_PLATFORM (offscreen in CTest);
// without it, offscreen too, so that listing the tests needs no display either.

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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietMessages);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
