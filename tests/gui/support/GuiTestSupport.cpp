/*
 * Drives the Qt event loop by hand, so that a test on the GUI thread can wait without blocking
 * windows or workers. Waiting loops spin events in short slices until a deadline, while modal
 * dialogs are answered from a timer that fires during such spinning or in the dialog's own loop.
 */
#include "GuiTestSupport.hpp"

#include <QAbstractButton>
#include <QDialog>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace guitest {

void processEvents(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // Makes at least one pass, even for 0 milliseconds. Deferred deletions are sent explicitly
    // because processEvents alone may leave them queued.
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (!deadline.hasExpired());
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // The condition is tested before the deadline, so one that came true in the last slice still
    // counts.
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void answerNextModal(const std::function<void(QWidget*)>& answer, int milliseconds)
{
    auto* timer = new QTimer(qApp);
    auto deadline = std::make_shared<QDeadlineTimer>(milliseconds);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before answering, since the answer may spin events and would otherwise be
            // called again.
            timer->stop();
            timer->deleteLater();
            answer(modal);
            // An answer that did not end the dialog would leave the test waiting for ever.
            QPointer<QWidget> still(modal);
            QTimer::singleShot(3000, qApp, [still] {
                if (!still || !still->isVisible() || QApplication::activeModalWidget() != still) return;
                ADD_FAILURE() << "the answered dialog is still open; closing it";
                if (auto* dialog = qobject_cast<QDialog*>(still.data()))
                    dialog->reject();
                else
                    still->close();
            });
        } else if (deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog appeared to be answered";
        }
    });
    // Queued, so polling begins only once events are served.
    QMetaObject::invokeMethod(timer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void pressButton(QWidget* dialog, const QString& text)
{
    const auto buttons = dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        // Drops the mnemonic mark from a copy of the label: "&OK" matches "OK".
        if (button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    }
}

} // namespace guitest
