#include "QtAccess.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "WindowData.hpp"

namespace qt {

namespace {
const char* const fontNameProperty = "talmoranFontName";
const char* const fontSizeProperty = "talmoranFontSize";

int parentHeight(const QWidget* widget)
{
    if (!widget->isWindow() && widget->parentWidget()) return widget->parentWidget()->height();
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}
} // namespace

QFont toQFont(const IFont& font)
{
    QFont result;
    if (font.name() == IFont::systemMonospacedName) {
        result = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    } else {
        result = QFont(toQString(font.name()));
    }
    if (font.pointSize() > 0) result.setPointSize(static_cast<int>(font.pointSize()));
    if (font.isFixedSize()) result.setFixedPitch(true);
    result.setBold(font.isBold());
    result.setItalic(font.isItalic());
    return result;
}

IFont fromQFont(const QFont& font)
{
    IFont result(font.family().toUtf8().constData(),
                 static_cast<unsigned long>(font.pointSize() > 0 ? font.pointSize() : 0), font.fixedPitch());
    result.setBold(font.bold());
    result.setItalic(font.italic());
    return result;
}

void applyFont(QWidget* widget, const IFont& font)
{
    QFont resolved = toQFont(font);
    widget->setFont(resolved);
    widget->setProperty(fontNameProperty, toQString(font.name()));
    widget->setProperty(fontSizeProperty, static_cast<qulonglong>(font.pointSize()));
    widget->setProperty("talmoranFontFamily", resolved.family());
}

IFont fontOfWidget(const QWidget* widget)
{
    IFont result = fromQFont(widget->font());
    QVariant name = widget->property(fontNameProperty);
    // The font was set from an IFont and is still the one it resolved to.
    if (name.isValid() && widget->property("talmoranFontFamily").toString() == widget->font().family() &&
        widget->property(fontSizeProperty).toULongLong() ==
            static_cast<qulonglong>(widget->font().pointSize()))
        result.setName(name.toString().toUtf8().constData());
    return result;
}

IRectangle toRectangle(const QWidget* widget)
{
    // A window's pos() is where its frame lies, which the window manager may put
    // a title bar's height above the client area.
    QRect g = widget->isWindow() ? QRect(widget->pos(), widget->size()) : widget->geometry();
    int height = parentHeight(widget);
    return IRectangle(g.x(), height - g.y() - g.height(), g.x() + g.width(), height - g.y());
}

QRect toQRect(const IRectangle& rectangle, const QWidget* widget)
{
    int height = parentHeight(widget);
    return QRect(static_cast<int>(rectangle.minX()), static_cast<int>(height - rectangle.maxY()),
                 static_cast<int>(rectangle.width()), static_cast<int>(rectangle.height()));
}

void place(QWidget* widget, const IRectangle& rectangle)
{
    QRect target = toQRect(rectangle, widget);
    if (!widget->isWindow()) {
        widget->setGeometry(target);
        return;
    }
    // Moving a window places its frame, so the title bar stays on the screen;
    // setGeometry would place the client area there instead.
    widget->resize(target.size());
    widget->move(target.topLeft());
}

QWidget* widgetOf(const IWindow& window)
{
    return IWindowData::of(window).widget;
}

} // namespace qt
