/*
 * Turns a dialog template into a live Qt dialog: item 0 becomes a DialogFrameWidget, and the items
 * after it become labels, lists or push buttons in its client area. buildFrameFromTemplate checks
 * the frame item, fills in the window data, sizes and places the widget, and only then creates the
 * controls, because their pixel positions are computed from the area's final height. Button clicks
 * come back to the frame as posted WM_COMMAND events. Visibility is set last, when the contents
 * are complete.
 */
#include "FrameFromTemplate.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <string>

#include "DialogUnits.hpp"
#include "FrameWidgets.hpp"
#include "IException.hpp"
#include "MenuText.hpp"
#include "Minimised.hpp"
#include "QtAccess.hpp"
#include "WindowData.hpp"

namespace {

int screenHeight()
{
    // There may be no primary screen; the height then counts as 0 instead of a null pointer being
    // followed.
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

// Creates the window of one control of a dialog template inside the dialog.
QWidget* createControl(const IDialogItemTemplate& item, gui::DialogFrameWidget* dialog, IFrameWindow* frame)
{
    QWidget* area = dialog->clientArea();
    QWidget* control = nullptr;
    switch (item.windowClass) {
    case IWindowClass::staticText: {
        auto* label = new QLabel(qt::toQString(item.text), area);
        // A label left on its default format would take text that looks like HTML as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap((item.style & DT_WORDBREAK) != 0);
        // Centring is tested first, so it wins over DT_RIGHT when both bits are set; left is what
        // remains with neither. The vertical choice below works the same way, with top as the
        // remainder.
        Qt::Alignment alignment = (item.style & DT_CENTER)  ? Qt::AlignHCenter
                                  : (item.style & DT_RIGHT) ? Qt::AlignRight
                                                            : Qt::AlignLeft;
        alignment |= (item.style & DT_VCENTER)  ? Qt::AlignVCenter
                     : (item.style & DT_BOTTOM) ? Qt::AlignBottom
                                                : Qt::AlignTop;
        label->setAlignment(alignment);
        control = label;
        break;
    }
    case IWindowClass::listBox: {
        auto* list = new QListWidget(area);
        list->setSelectionMode((item.style & LS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                             : QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy((item.style & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        list->setWordWrap(false);
        control = list;
        break;
    }
    case IWindowClass::pushButton: {
        auto* button = new QPushButton(menuText::toQtMnemonic(item.text), area);
        button->setAutoDefault(false);
        // The dialog is a QFrame and not a QDialog, so Qt does not press a default button on
        // Enter. The dialog's keyPressEvent does it with the button registered here; if several
        // items have BS_DEFAULT, the last one created is the one pressed.
        if (item.style & BS_DEFAULT) {
            button->setDefault(true);
            dialog->setDefaultButton(button);
        }
        unsigned short id = item.id;
        std::uint64_t serial = IWindowData::of(*frame).serial;
        // The frame can be destroyed while its button still exists, so the serial is captured with
        // the pointer and checked before the frame is touched. The button as context object ends
        // the connection with the button.
        QObject::connect(button, &QPushButton::clicked, button, [frame, serial, id] {
            if (IWindowData::isAlive(frame, serial))
                frame->postEvent(WM_COMMAND, IEventParameter1(id, 0), IEventParameter2(CMDSRC_PUSHBUTTON, 1));
        });
        control = button;
        break;
    }
    case IWindowClass::frame:
        throwAt(IInvalidParameter("A dialog template holds one frame only"), IEXCEPTION_LOCATION());
    }
    // The focus search at the end of buildFrameFromTemplate finds controls by this property.
    control->setProperty("windowId", static_cast<qulonglong>(item.id));
    // Without WS_TABSTOP the Tab key skips the control, but a click still focuses it. Static texts
    // are left out because ClickFocus would let a label take the focus.
    if (!(item.style & WS_TABSTOP) && item.windowClass != IWindowClass::staticText)
        control->setFocusPolicy(Qt::ClickFocus);
    if (item.style & WS_DISABLED) control->setEnabled(false);
    // Control positions count from the frame's lower left, which is the area's.
    IRectangle dialogRect(IPoint(item.x, item.y), ISize(item.cx, item.cy));
    control->setGeometry(gui::dialogRectToPixels(dialogRect, area->height()));
    // An explicit hide is remembered by Qt, so such a control stays hidden when the dialog is
    // shown later.
    control->setVisible((item.style & WS_VISIBLE) != 0);
    return control;
}

} // namespace

namespace gui {

void buildFrameFromTemplate(IFrameWindow* self, IWindowData& data, const IDialogTemplate& dialog,
                            IWindow* parent, IWindow* owner)
{
    if (dialog.items.empty() || dialog.items[0].windowClass != IWindowClass::frame) {
        std::string text = "The dialog template " + std::to_string(dialog.id) + " has no frame";
        throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
    }
    const IDialogItemTemplate& frameItem = dialog.items[0];
    bool topLevel = false;
    QWidget* qtParent = qtParentFor(parent, owner, &topLevel);
    bool insideParent = !topLevel;
    auto* widget = new gui::DialogFrameWidget(qtParent, insideParent);
    // Reads the serial from the frame's window data, so that data must already be reachable
    // through self.
    widget->setFrame(self);
    data.frame->fromTemplate = true;
    data.frame->childOfFrame = insideParent;
    data.frame->style = IFrameWindow::Style(frameItem.style & 0xFFFF, frameItem.controlData);
    data.id = frameItem.id;
    // Inside a parent the title label picks this text up through DialogFrameWidget::changeEvent.
    widget->setWindowTitle(qt::toQString(frameItem.text));

    // The template's size is that of the area below the title bar, where the controls lie.
    gui::DialogUnits units = gui::DialogUnits::current();
    QSize area(units.toPixelsX(frameItem.cx), units.toPixelsY(frameItem.cy));
    if (insideParent) {
        // The size comes before the anchor, because anchoring subtracts the widget's height to
        // find its top edge.
        widget->setAreaSize(area);
        widget->anchorInParent(IPoint(frameItem.x, frameItem.y));
    } else {
        // A title bar and a dialog border: no minimise or maximise (and a fixed size, so no
        // window manager maximises it), a system menu only where the template has one.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
        if (frameItem.controlData & FCF_TITLEBAR) flags |= Qt::WindowTitleHint;
        if (frameItem.controlData & FCF_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        widget->setWindowFlags(flags);
        gui::keepFromStayingMinimised(widget);
        widget->setAreaSize(area);
        widget->setFixedSize(area);
        // Template positions count upwards from the screen's bottom, Qt's downwards from the top.
        // With a screen 1080 pixels high, a y of 100 pixels and an area 300 high, the window moves
        // to y = 1080 - 100 - 300 = 680.
        widget->move(units.toPixelsX(frameItem.x),
                     screenHeight() - units.toPixelsY(frameItem.y) - area.height());
    }
    data.setWidget(widget, true);
    // Starts at 1 because item 0 is the frame. Creation order matters: Qt's default Tab order
    // follows it.
    for (std::size_t i = 1; i < dialog.items.size(); ++i)
        createControl(dialog.items[i], widget, self);
    // focusItem is an index into the items, and 0xFFFF means that no control asks for the focus.
    // The index is turned into an id and matched against the windowId property; among controls
    // with the same id the last one is focused last.
    if (dialog.focusItem != 0xFFFF && dialog.focusItem < dialog.items.size()) {
        for (QObject* child : widget->clientArea()->children())
            if (child->property("windowId").toULongLong() == dialog.items[dialog.focusItem].id)
                static_cast<QWidget*>(child)->setFocus();
    }
    // Explicitly: a child that is not hidden would appear with its parent.
    widget->setVisible((frameItem.style & WS_VISIBLE) != 0);
}

} // namespace gui
