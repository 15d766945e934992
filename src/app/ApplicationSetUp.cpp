/*
 * Registers the resources and adds one flag to each default style, keeping the flags that were
 * already set.
 */
#include "ApplicationSetUp.hpp"

#include "ApplicationResources.hpp"
#include "IFrameWindow.hpp"
#include "IMultiLineEdit.hpp"

void setUpApplication()
{
    registerApplicationResources();
    IFrameWindow::setDefaultStyle(IFrameWindow::defaultStyle() | IFrameWindow::accelerator);
    IMultiLineEdit::setDefaultStyle(IMultiLineEdit::defaultStyle() | IMultiLineEdit::horizontalScroll);
}
