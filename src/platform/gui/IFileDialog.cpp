#include "IFileDialog.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "GuiThread.hpp"
#include "IWindowConstants.hpp"
#include "Minimised.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {

bool isPattern(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Shows the files whose names match pattern; "*.*" means every file, as the name
// pattern of every file, with a dot or without.
void filterBy(QFileDialog& dialog, const QString& pattern)
{
    dialog.setNameFilter(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
}

// Qt's dialog, in which a name pattern that no file bears filters the files shown when
// it is chosen, as the initial one does, instead of being refused as a missing file.
class OpenFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QFileInfo typed(selectedFiles().value(0));
        if (isPattern(typed.fileName()) && !typed.exists()) {
            // In the folder it names, if it names one.
            if (QFileInfo(typed.absolutePath()).isDir()) setDirectory(typed.absolutePath());
            filterBy(*this, typed.fileName());
            selectFile(typed.fileName());
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

IFileDialog::Settings& IFileDialog::Settings::setOpenDialog(bool open)
{
    saveAs_ = !open;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setSaveAsDialog(bool saveAs)
{
    saveAs_ = saveAs;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setFileName(const char* fileName)
{
    fileName_ = fileName;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setTitle(const char* title)
{
    title_ = title;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setTitle(const IResourceId& title)
{
    title_ = title.resourceLibrary().loadString(title.id());
    return *this;
}

IFileDialog::IFileDialog(IWindow*, IWindow* owner, const Settings& settings, const Style&)
{
    gui::ensureApplication();
    struct Outcome {
        bool accepted = false;
        IString fileName;
    };
    auto outcome = std::make_shared<Outcome>();
    gui::runModal(
        [&](const std::shared_ptr<gui::ModalSession>& session) {
            QWidget* ownerWindow = titleWidgetOf(owner);
            QWidget* dialogParent = ownerWindow ? ownerWindow->window() : nullptr;
            QFileDialog* dialog =
                settings.isSaveAsDialog() ? new QFileDialog(dialogParent) : new OpenFileDialog(dialogParent);
            // Qt's own dialog, the same on every platform (and on the offscreen one).
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            if (settings.isSaveAsDialog()) {
                dialog->setAcceptMode(QFileDialog::AcceptSave);
                dialog->setFileMode(QFileDialog::AnyFile);
            } else {
                dialog->setAcceptMode(QFileDialog::AcceptOpen);
                dialog->setFileMode(QFileDialog::ExistingFile);
            }
            if (!settings.title().isEmpty()) dialog->setWindowTitle(qt::toQString(settings.title()));
            QString initial = qt::toQString(settings.fileName());
            dialog->setDirectory(QDir::current());
            if (isPattern(initial)) {
                // A pattern filters the files shown and stands in the name field.
                QFileInfo pattern(initial);
                if (!pattern.path().isEmpty() && pattern.path() != QLatin1String("."))
                    dialog->setDirectory(pattern.path());
                filterBy(*dialog, pattern.fileName());
                dialog->selectFile(pattern.fileName());
            } else if (!initial.isEmpty()) {
                QFileInfo proposed(QDir::current(), initial);
                dialog->setDirectory(proposed.absolutePath());
                dialog->selectFile(proposed.fileName());
            }
            dialog->setWindowModality(ownerWindow ? Qt::WindowModal : Qt::ApplicationModal);
            gui::keepFromStayingMinimised(dialog);
            QObject::connect(dialog, &QDialog::finished, dialog, [dialog, session, outcome](int result) {
                QStringList files = dialog->selectedFiles();
                if (result == QDialog::Accepted && !files.isEmpty()) {
                    outcome->accepted = true;
                    outcome->fileName = qt::fromQString(QDir::toNativeSeparators(files.first()));
                }
                session->finish(outcome->accepted ? DID_OK : DID_CANCEL);
                dialog->deleteLater();
            });
            QPointer<QFileDialog> guard(dialog);
            session->setWindow(dialog);
            session->setCloser([guard] {
                if (guard) guard->reject();
            });
            dialog->open();
        },
        DID_CANCEL);
    pressedOK_ = outcome->accepted;
    fileName_ = outcome->fileName;
}

IFileDialog::~IFileDialog() = default;
