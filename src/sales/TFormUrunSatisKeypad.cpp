// The sales screen's touch extras: selling by amount ("SERBEST SATIŞ").
#include "TFormUrunSatis.h"

#include "CartGrid.h"
#include "TFormFiyatlaSat.h"

#include <QLineEdit>
#include <QPushButton>

namespace sales {

void TFormUrunSatis::buildKeypads()
{
}

void TFormUrunSatis::deleteKeypadWindows()
{
    delete m_amountWindow.data();
}

// a window closed is freed at the next turn of the event loop: closed is gone
TFormFiyatlaSat *TFormUrunSatis::amountWindow() const
{
    return m_amountWindow && m_amountWindow->isVisible() ? m_amountWindow : nullptr;
}

void TFormUrunSatis::BitBtn12Click()
{
    if (refusedForRestrictedCashier())
        return;
    m_amountWindow = new TFormFiyatlaSat(*this);
    m_amountWindow->show();
    m_amountWindow->activateWindow();
}

bool TFormUrunSatis::fiyatlaAlClick(int kategoriNo, Money amount)
{
    const int line = m_sale->addAmountLine(kategoriNo, amount);
    Label13.clear();
    if (line == 0)
        return false;
    // the total stays the sum of the stored lines, to the last decimal of a weighed line
    refreshTotals();
    DBGrid1->selectRow0();
    seriNumarasi->setFocus();
    return true;
}

} // namespace sales
