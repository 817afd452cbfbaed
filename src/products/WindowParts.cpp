/*
 * Forwards keepAbove to the platform's screenscale helper.
 */
#include "WindowParts.h"

#include "platform/ScreenScale.h"

namespace products {

void keepAbove(QWidget *window, QWidget *over)
{
    screenscale::keepAbove(window, over);
}

} // namespace products
