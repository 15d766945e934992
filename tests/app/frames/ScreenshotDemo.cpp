// Shows a frame with menu 1000 over the query window's resources and the please-wait
// dialog inside it, as the query window has them while a query runs, for a person to
// look at (tools/screenshot-frames.sh photographs it under Xvfb). Not a test.
//   frames_screenshot_demo [seconds] [--file-menu]

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include "ApplicationResources.hpp"
#include "IApplication.hpp"
#include "IMultiLineEdit.hpp"
#include "MenuFrame.hpp"
#include "PleaseWaitDialog.hpp"
#include "QtAccess.hpp"
#include "SystemMonospacedFont.hpp"

namespace {

class DemoWindow : public MenuFrame {
public:
    DemoWindow()
        : MenuFrame(IWindow::desktopWindow(), IResourceId(WND_QUERY), IWindow::desktopWindow(),
                    IFrameWindow::defaultStyle(), IRectangle(40, 120, 760, 560))
    {
    }
    bool command(ICommandEvent&) override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    bool fileMenu = argc > 2 && std::strcmp(argv[2], "--file-menu") == 0;

    ICurrentApplication& application = ICurrentApplication::current();
    registerApplicationResources();
    IFrameWindow::setDefaultStyle(IFrameWindow::classDefaultStyle | IFrameWindow::accelerator);

    DemoWindow window;
    IMultiLineEdit edit(WND_QUERY_MLE, &window, &window, IRectangle(),
                        IMultiLineEdit::classDefaultStyle | IMultiLineEdit::horizontalScroll);
    window.setClient(&edit);
    edit.setFont(systemMonospacedFont);
    edit.enableWordWrap(false);
    edit.setText(
        "SELECT EMPNO, LASTNAME, SALARY\n  FROM EMPLOYEE\n WHERE SALARY > 30000\n ORDER BY LASTNAME;\n");

    PleaseWaitDialog pleaseWait(IResourceId(DLG_PLEASEWAIT), &window, &window);
    pleaseWait.setText(application.userResourceLibrary().loadString(STR_WAIT_QUERY));
    window.show();
    pleaseWait.show();
    pleaseWait.setFocus();

    if (fileMenu) {
        // Opened as a user would, so its items show in the picture.
        QTimer::singleShot(300, [&window] {
            QAction* file = qt::actionsOf(window.menuBar(), MI_FILE).value(0);
            if (file && file->menu()) {
                QWidget* frame = qt::widgetOf(window);
                file->menu()->popup(frame->mapToGlobal(QPoint(4, 26)));
            }
        });
    }
    QTimer::singleShot(seconds * 1000, [&window] { window.close(); });
    application.run();
    return 0;
}
