// The sales screen's hold key: the hold window over the three hold slots.
#include "TFormUrunSatis.h"

#include "HoldSlots.h"
#include "TFormBeklemeyeAlma.h"

#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

const QString kNothingToHold = QStringLiteral("Beklemeye Alınacak Ürünler Listesi Boş.");

} // namespace

void TFormUrunSatis::buildHold()
{
    connect(beklemeBtn, &QPushButton::clicked, this, &TFormUrunSatis::beklemeBtnClick);
}

// a window closed is freed at the next turn of the event loop: closed is gone
TFormBeklemeyeAlma *TFormUrunSatis::holdWindow() const { return m_hold && m_hold->isVisible() ? m_hold : nullptr; }

void TFormUrunSatis::emptyHoldSlots() { HoldSlots(m_sale->connection()).emptyAll(); }

void TFormUrunSatis::beklemeBtnClick()
{
    if (holdWindow())
        return;
    if (m_runningTotal.isZero() && HoldSlots(m_sale->connection()).allFree()) {
        dialogs::message(kNothingToHold, {}, this);
        seriNumarasi->setFocus();
        return;
    }
    m_hold = new TFormBeklemeyeAlma(*this);
    m_hold->show();
    m_hold->roundCorners();
    m_hold->activateWindow();
}

void TFormUrunSatis::beklemeyeAlClick()
{
    m_sale->lines().refresh();
    showTotal(m_sale->total()); // the plain sum, whatever the discount box holds
    seriNumarasi->setFocus();
}

} // namespace sales
