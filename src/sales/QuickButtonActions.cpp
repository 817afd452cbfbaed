/*
 * Looks up the product on a quick-sale button, takes a product off its button, and decides what a
 * press on a button leads to.
 */
#include "QuickButtonActions.h"

#include "db/Connection.h"
#include "products/QuickButtonCaptions.h"

namespace sales {

std::optional<int> QuickButtonActions::productOn(int code)
{
    // MIN settles on one product when several share the code; when no product holds it, the
    // aggregate gives null, which becomes nullopt.
    const QVariant key = m_connection.scalar(
        QStringLiteral("SELECT MIN([UrunNo]) FROM [Urunler] WHERE [HizliButonNo] = ?"), {QString::number(code)});
    if (key.isNull())
        return std::nullopt;
    return key.toInt();
}

void QuickButtonActions::takeOff(int urunNo)
{
    products::takeOffQuickButton(m_connection, urunNo);
}

QuickButtonActions::Press QuickButtonActions::pressOf(bool assigned, int panel, bool restrictedCashier)
{
    if (assigned)
        return Press::Add;
    if (panel == 0 && restrictedCashier)
        return Press::Nothing;
    return Press::OpenPicker;
}

} // namespace sales
