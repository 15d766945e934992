#pragma once
// Internal: dialog units to pixels through the dialog font (the application font):
// x is a quarter of its average character width, y an eighth of its height.
// GUI thread.

#include <QRect>

#include "IGeometry.hpp"

class QWidget;

namespace gui {

struct DialogUnits {
    double x;
    double y;
    static DialogUnits current();
    int toPixelsX(long units) const;
    int toPixelsY(long units) const;
};

// The height of the title bar that a dialog frame inside another window draws itself.
int childTitleBarHeight();

// The pixel rectangle, in Qt's coordinates, of a rectangle in dialog units whose
// origin is the lower left of an area of that pixel height.
QRect dialogRectToPixels(const IRectangle& dialogRect, int areaHeight);

} // namespace gui
