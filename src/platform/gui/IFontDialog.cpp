/*
 * Shows Qt's font dialog modally and copies an accepted choice into the caller's IFont. Both
 * constructors end in run, which gives gui::runModal a function that builds and opens the dialog.
 * The dialog's finished signal ends the session, after which run reads the outcome.
 */
#include "IFontDialog.hpp"

#include <QFontDialog>

#include "GuiThread.hpp"
#include "IFont.hpp"
#include "Minimised.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

IFontDialog::Settings::Settings(IFont* font) : font_(font) {}

IFontDialog::Settings& IFontDialog::Settings::setTitle(const char* title)
{
    title_ = title;
    return *this;
}

IFontDialog::Settings& IFontDialog::Settings::setTitle(const IResourceId& title)
{
    title_ = title.resourceLibrary().loadString(title.id());
    return *this;
}

IFontDialog::IFontDialog(IWindow*, IWindow* owner, const Style& style, const Settings& settings)
{
    run(owner, style, settings);
}

IFontDialog::IFontDialog(IWindow*, IWindow* owner, const Settings& settings, const Style& style)
{
    run(owner, style, settings);
}

IFontDialog::~IFontDialog() = default;

void IFontDialog::run(IWindow* owner, const Style& style, const Settings& settings)
{
    gui::ensureApplication();
    IFont* font = settings.font();
    // The finished handler holds its own reference, so the flag stays valid even if the dialog
    // ends after this call has returned.
    auto accepted = std::make_shared<bool>(false);
    gui::runModal(
        [&](const std::shared_ptr<gui::ModalSession>& session) {
            QWidget* ownerWindow = titleWidgetOf(owner);
            auto* dialog = new QFontDialog(ownerWindow ? ownerWindow->window() : nullptr);
            dialog->setOption(QFontDialog::DontUseNativeDialog);
            // Bitmap fonts are the fixed-pitch ones here.
            if (style.contains(bitmapOnly)) dialog->setOption(QFontDialog::MonospacedFonts);
            if (font) dialog->setCurrentFont(qt::toQFont(*font));
            if (!settings.title().isEmpty()) dialog->setWindowTitle(qt::toQString(settings.title()));
            // With an owner only its window chain is blocked; without one, the whole application.
            dialog->setWindowModality(ownerWindow ? Qt::WindowModal : Qt::ApplicationModal);
            gui::keepFromStayingMinimised(dialog);
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [dialog, session, accepted, font](int result) {
                                 // The caller waits meanwhile, so its font may be written here.
                                 if (result == QDialog::Accepted && !session->isFinished()) {
                                     *accepted = true;
                                     if (font) *font = qt::fromQFont(dialog->selectedFont());
                                 }
                                 // Cancel must finish the session too, or the caller would go on
                                 // waiting.
                                 session->finish(*accepted ? DID_OK : DID_CANCEL);
                                 dialog->deleteLater();
                             });
            // The closer may be called when deleteLater has already destroyed the dialog; the
            // QPointer is null then and nothing is rejected. Otherwise reject emits finished, so
            // the handler above does the ending here as well.
            QPointer<QFontDialog> guard(dialog);
            session->setWindow(dialog);
            session->setCloser([guard] {
                if (guard) guard->reject();
            });
            // open returns at once; the waiting is left to runModal.
            dialog->open();
        },
        DID_CANCEL);
    pressedOK_ = *accepted;
}
