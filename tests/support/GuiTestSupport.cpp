/*
 * Drives windows from the test's own thread by serving Qt's events in short slices, so waiting
 * never blocks the GUI thread for long. servePostedEvents builds on waitUntil, while a modal
 * dialog is answered from a timer that fires inside the dialog's own event loop. The file helpers
 * convert between Qt and standard types and leave the work to testsupport.
 */
#include "GuiTestSupport.hpp"

#include <QAbstractButton>
#include <QDialog>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

#include "FileContents.hpp"

namespace guitest {

void processEvents(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    do {
        // processEvents() alone does not deliver deleteLater() requests when no event loop is
        // running, so they are sent explicitly. With 0 milliseconds one round still runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (!deadline.hasExpired());
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // serving any event, even with 0 milliseconds.
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

bool servePostedEvents(int milliseconds)
{
    // Shared with the queued call, which may still run after a timeout has ended this function.
    auto served = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        qApp, [served] { *served = true; }, Qt::QueuedConnection);
    return waitUntil([served] { return *served; }, milliseconds);
}

void answerNextModal(const std::function<void(QWidget*)>& answer, int milliseconds)
{
    auto* timer = new QTimer(qApp);
    auto deadline = std::make_shared<QDeadlineTimer>(milliseconds);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before answering, because answer may serve events itself and a further tick
            // would answer a second time.
            timer->stop();
            timer->deleteLater();
            answer(modal);
            // An answer that did not end the dialog would leave the test waiting for ever.
            QPointer<QWidget> still(modal);
            // The QPointer turns null if the dialog is deleted within these three seconds; a
            // dialog that is hidden or no longer the active modal is left alone.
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
    // Polling begins only once events are served, whereas the deadline already counts from the
    // call to answerNextModal.
    QMetaObject::invokeMethod(timer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

bool pressButton(QWidget* dialog, const QString& text)
{
    if (!dialog) {
        ADD_FAILURE() << "no dialog to press the button \"" << text.toStdString() << "\" in";
        return false;
    }
    QStringList present;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        // A label "&Save" is compared as "Save", so text must be given without the mnemonic mark.
        const QString label = button->text().remove(QLatin1Char('&'));
        if (label == text) {
            // The click may close the dialog and destroy its buttons, so the function returns
            // without touching them again.
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
        present << QLatin1Char('"') + label + QLatin1Char('"');
    }
    ADD_FAILURE() << "no button \"" << text.toStdString() << "\" in \"" << dialog->windowTitle().toStdString()
                  << "\"; its buttons: " << present.join(QStringLiteral(", ")).toStdString();
    return false;
}

QString fileIn(const testsupport::TemporaryFolder& folder, const QString& name)
{
    return QString::fromStdString((folder / name.toStdString()).string());
}

void writeFile(const QString& file, const QByteArray& content)
{
    testsupport::writeFile(file.toStdString(), content.toStdString());
}

QByteArray readFile(const QString& file)
{
    return QByteArray::fromStdString(testsupport::readFile(file.toStdString()));
}

} // namespace guitest
