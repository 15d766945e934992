#pragma once
// Internal: conversions between this layer's values and Qt's, and the Qt widget of a
// window for the layer itself and its tests. Application code does not use it.
// GUI thread only.

#include <QFont>
#include <QRect>
#include <QString>

#include "IFont.hpp"
#include "IGeometry.hpp"
#include "IString.hpp"

class IWindow;
class IMenu;
class QAction;
class QWidget;

namespace qt {

inline QString toQString(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}
inline IString fromQString(const QString& text)
{
    return IString(text.toUtf8().toStdString());
}

QFont toQFont(const IFont& font);
IFont fromQFont(const QFont& font);
// Sets the font and remembers the IFont it came from, so IFont(window) names it again.
void applyFont(QWidget* widget, const IFont& font);
IFont fontOfWidget(const QWidget* widget);

// Geometry in the parent's coordinates (the screen's for top-level windows), with
// the origin at the lower left.
// A window's rectangle has the position of its whole frame, decorations included,
// and the size of its client area; a control's is its geometry in its parent.
IRectangle toRectangle(const QWidget* widget);
QRect toQRect(const IRectangle& rectangle, const QWidget* widget);
void place(QWidget* widget, const IRectangle& rectangle);

// The window's widget, or null when it has none (any more).
QWidget* widgetOf(const IWindow& window);
// The menu actions with that item id (for tests that choose menu items).
QList<QAction*> actionsOf(const IMenu& menu, unsigned long itemId);

} // namespace qt
