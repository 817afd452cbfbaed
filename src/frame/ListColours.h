#pragma once

#include <QColor>

// The system colours the lists and their windows were drawn in, one place
// for every window that paints like a list.
namespace frame::kit {

// a list window's background and the grids' even rows
inline const QColor kGradientInactiveCaption{215, 228, 242};
// the grids' odd rows
inline const QColor kGradientActiveCaption{185, 209, 234};
// the grids' titles and the selected row
inline const QColor kSelectionBlue{81, 168, 255};

} // namespace frame::kit
