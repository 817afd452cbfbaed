#pragma once

#include "report/Design.h"

#include <QString>

namespace staff {

// The built-in designs of the staff window's two lists: the staff list
// (`frxPersoneller`, A4 landscape) and the wage payments
// (`frxPersonelOdemeleri`, A4 portrait, with the sums of the three amounts).
struct StaffListDesigns {
    static report::Design staffList();
    static report::Design paymentList();
    static const QString &staffSource();     // "TfrxDBPERSONELLER"
    static const QString &paymentSource();   // "TfrxDBPERSONELODEMELERI"
};

} // namespace staff
