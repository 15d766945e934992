/*
 * Converts dialog units to whole pixels from the metrics of the current application font and flips
 * rectangles to Qt's upper-left origin.
 */
#include "DialogUnits.hpp"

#include <QApplication>
#include <QFontMetrics>

#include <cmath>

namespace gui {

DialogUnits DialogUnits::current()
{
    QFontMetrics metrics(QApplication::font());
    return DialogUnits{metrics.averageCharWidth() / 4.0, metrics.height() / 8.0};
}

// A dialog coordinate is far below 2^53, so the double holds it exactly.
int DialogUnits::toPixelsX(long units) const
{
    return static_cast<int>(std::lround(static_cast<double>(units) * x));
}
int DialogUnits::toPixelsY(long units) const
{
    return static_cast<int>(std::lround(static_cast<double>(units) * y));
}

int childTitleBarHeight()
{
    QFontMetrics metrics(QApplication::font());
    return metrics.height() + 4;
}

QRect dialogRectToPixels(const IRectangle& dialogRect, int areaHeight)
{
    DialogUnits units = DialogUnits::current();
    int left = units.toPixelsX(dialogRect.minX());
    int width = units.toPixelsX(dialogRect.width());
    int height = units.toPixelsY(dialogRect.height());
    // minY counts up from the bottom edge: in an area 200 high, a rectangle 40 pixels high that
    // starts 20 pixels up gets the top 200 - 20 - 40 = 140.
    int top = areaHeight - units.toPixelsY(dialogRect.minY()) - height;
    return QRect(left, top, width, height);
}

} // namespace gui
