#include "Design.h"

namespace report {

PageSetup PageSetup::a4Portrait(double margin)
{
    return custom(210, 297, {margin, margin, margin, margin});
}

PageSetup PageSetup::a4Landscape(double margin)
{
    return custom(297, 210, {margin, margin, margin, margin});
}

PageSetup PageSetup::custom(double width, double height, Margins margins)
{
    PageSetup page;
    page.width = width;
    page.height = height;
    page.margins = margins;
    return page;
}

PageSetup PageSetup::roll(double width, Margins margins)
{
    // The nominal height only matters to a designer; the prepared page is as
    // long as its content.
    PageSetup page = custom(width, 297, margins);
    page.endless = true;
    return page;
}

bool Design::hasBands() const
{
    return reportTitle || pageHeader || data || summary || pageFooter;
}

} // namespace report
