#include "IMessageBox.hpp"

#include <QMessageBox>
#include <QPushButton>

#include <map>

#include "GuiThread.hpp"
#include "IException.hpp"
#include "MessageBoxWidget.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {

struct ButtonSpec {
    const char* text;
    QMessageBox::ButtonRole role;
    IMessageBox::Response response;
};

struct SeveritySpec {
    QMessageBox::Icon icon;
    ButtonSpec buttons[2];
    int buttonCount;
    IMessageBox::Response cancelResponse; // what closing the box otherwise gives
};

const SeveritySpec severities[] = {
    {QMessageBox::Information, {{"OK", QMessageBox::AcceptRole, IMessageBox::ok}, {}}, 1, IMessageBox::ok},
    {QMessageBox::Warning,
     {{"Enter", QMessageBox::AcceptRole, IMessageBox::enter},
      {"Cancel", QMessageBox::RejectRole, IMessageBox::cancel}},
     2,
     IMessageBox::cancel},
    {QMessageBox::Question,
     {{"Retry", QMessageBox::AcceptRole, IMessageBox::retry},
      {"Cancel", QMessageBox::RejectRole, IMessageBox::cancel}},
     2,
     IMessageBox::cancel},
    {QMessageBox::Critical,
     {{"Retry", QMessageBox::AcceptRole, IMessageBox::retry},
      {"Cancel", QMessageBox::RejectRole, IMessageBox::cancel}},
     2,
     IMessageBox::cancel},
    {QMessageBox::Critical, {{"OK", QMessageBox::AcceptRole, IMessageBox::ok}, {}}, 1, IMessageBox::ok},
};

} // namespace

IMessageBox::IMessageBox(IWindow* owner) : owner_(owner)
{
    gui::ensureApplication();
}

IMessageBox::~IMessageBox() = default;

IMessageBox& IMessageBox::setTitle(const char* title)
{
    title_ = title;
    return *this;
}

IMessageBox& IMessageBox::setTitle(const IResourceId& title)
{
    title_ = title.resourceLibrary().loadString(title.id());
    return *this;
}

IMessageBox::Response IMessageBox::show(const IResourceId& text, Severity severity, unsigned long helpId)
{
    return show(text.resourceLibrary().loadString(text.id()), severity, helpId);
}

IMessageBox::Response IMessageBox::show(const char* text, Severity severity, unsigned long)
{
    if (static_cast<int>(severity) < 0 || static_cast<int>(severity) > unrecoverable)
        throwAt(IInvalidParameter("A message box has severities 0 to 4 only"), IEXCEPTION_LOCATION());
    const SeveritySpec& spec = severities[severity];
    IString textCopy(text);
    IString title = title_;
    IWindow* owner = owner_;
    unsigned long response = gui::runModal(
        [&](const std::shared_ptr<gui::ModalSession>& session) {
            QWidget* ownerWindow = titleWidgetOf(owner);
            QString boxTitle = qt::toQString(title);
            // An empty title takes the owner's title-bar text as it is now.
            if (boxTitle.isEmpty() && ownerWindow) boxTitle = ownerWindow->windowTitle();
            auto* box = new gui::MessageBoxWidget(ownerWindow ? ownerWindow->window() : nullptr);
            box->setWindowTitle(boxTitle);
            box->setTextFormat(Qt::PlainText);
            box->setText(qt::toQString(textCopy));
            box->setIcon(spec.icon);
            auto responses = std::make_shared<std::map<QAbstractButton*, Response>>();
            for (int i = 0; i < spec.buttonCount; ++i) {
                QPushButton* button =
                    box->addButton(QString::fromLatin1(spec.buttons[i].text), spec.buttons[i].role);
                (*responses)[button] = spec.buttons[i].response;
                if (i == 0) box->setDefaultButton(button);
                if (spec.buttons[i].role == QMessageBox::RejectRole || spec.buttonCount == 1)
                    box->setEscapeButton(button);
            }
            box->setWindowModality(ownerWindow ? Qt::WindowModal : Qt::ApplicationModal);
            Response cancelResponse = spec.cancelResponse;
            QObject::connect(box, &QMessageBox::finished, box,
                             [box, session, responses, cancelResponse](int) {
                                 auto it = responses->find(box->clickedButton());
                                 session->finish(it != responses->end() ? it->second : cancelResponse);
                                 box->deleteLater();
                             });
            QPointer<QMessageBox> guard(box);
            session->setWindow(box);
            session->setCloser([guard] {
                if (guard) guard->reject();
            });
            box->open();
        },
        spec.cancelResponse);
    return static_cast<Response>(response);
}
