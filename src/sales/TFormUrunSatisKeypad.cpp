// The sales screen's touch extras: selling by amount ("SERBEST SATIŞ"), the
// line price and quantity keypad, and the price check.
#include "TFormUrunSatis.h"
#include "TFormUrunSatisDesign.h"

#include "CartGrid.h"
#include "ColourText.h"
#include "Payment.h"
#include "TFormFiyatGor.h"
#include "TFormFiyatlaSat.h"
#include "TFormTUTARGIR.h"

#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

void TFormUrunSatis::buildKeypads()
{
    connect(BitBtn29, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn29Click);
    connect(BitBtn30, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn30Click);
    connect(BitBtn27, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn27Click);
}

// Each pointer is a QPointer, so a window already destroyed reads as null here and the delete does
// nothing for it; those still alive are deleted.
void TFormUrunSatis::deleteKeypadWindows()
{
    delete m_amountWindow.data();
    delete m_keypad.data();
    delete m_priceWindow.data();
}

// a window closed is freed at the next turn of the event loop: closed is gone
TFormFiyatlaSat *TFormUrunSatis::amountWindow() const
{
    return m_amountWindow && m_amountWindow->isVisible() ? m_amountWindow : nullptr;
}
TFormTUTARGIR *TFormUrunSatis::keypadWindow() const { return m_keypad && m_keypad->isVisible() ? m_keypad : nullptr; }
TFormFiyatGor *TFormUrunSatis::priceWindow() const
{
    return m_priceWindow && m_priceWindow->isVisible() ? m_priceWindow : nullptr;
}

// -- sell by amount -----------------------------------------------------------------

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
    // A returned line number of 0 means nothing was added; Label13 is cleared in either case,
    // before that check.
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

// -- line price and quantity ---------------------------------------------------------

void TFormUrunSatis::BitBtn29Click() { openLineKeypad(true); }

void TFormUrunSatis::BitBtn30Click() { openLineKeypad(false); }

void TFormUrunSatis::openLineKeypad(bool price)
{
    // The key of the grid's current row; the line is empty when no row is current or the key finds
    // no stored line, and then no keypad opens.
    const int key = DBGrid1->currentLineKey();
    const auto line = m_sale->line(key);
    if (!line) {
        dialogs::message(QStringLiteral("Lütfen Önce Ürün Ekleyiniz."), {}, this);
        return;
    }
    // An unset or unreadable colour setting gives no colour, and the keypad keeps its own palette.
    const auto colour = colourFromText(SettingsStore().read(setting::POSArkaPlanRengi));
    m_keypad = new TFormTUTARGIR(*this, price ? TFormTUTARGIR::Mode::Price : TFormTUTARGIR::Mode::Quantity, key);
    m_keypad->sLabelFX2->setText(price ? QStringLiteral("Ürün Fiyatı :") : QStringLiteral("Ürün Miktarı :"));
    m_keypad->sLabelFX3->setText(line->urunAdi);
    // A price is shown formatted as an amount, while a quantity is shown as the line holds it.
    m_keypad->sLabelFX4->setText(price ? shownAmount(line->price) : line->quantity);
    if (colour) {
        QPalette p = m_keypad->palette();
        p.setColor(QPalette::Window, *colour);
        m_keypad->setPalette(p);
    }
    m_keypad->show();
    m_keypad->activateWindow();
}

// The price edit takes its text from Label19, the quantity edit from its argument; both go through
// editKeypadLine.
bool TFormUrunSatis::Bbutton1Click(int lineKey) { return editKeypadLine(lineKey, LineField::Price, Label19); }

bool TFormUrunSatis::Bbutton2Click(int lineKey, const QString &quantity)
{
    return editKeypadLine(lineKey, LineField::Quantity, quantity);
}

bool TFormUrunSatis::editKeypadLine(int lineKey, LineField field, const QString &text)
{
    // satirDuzen is raised only for the duration of editLine and lowered before either return
    // below.
    satirDuzen = true;
    // Taken before the edit and put back after, within bounds: if row 3 was current and the cart
    // still has 4 or more rows, row 3 is current again; with fewer, the current index is left as
    // the edit left it.
    const int row = DBGrid1->currentIndex().row();
    const bool changed = m_sale->editLine(lineKey, field, text);
    satirDuzen = false;
    if (!changed)
        return false;
    // from the stored lines, never from the two decimals shown
    refreshTotals();
    // A lowered price or quantity can leave the discount above the lines: a discount of 50 on a
    // total that falls from 100 to 40 is dropped.
    dropDiscountAboveLines();
    if (row >= 0 && row < m_cart->rowCount())
        DBGrid1->setCurrentIndex(m_cart->index(row, CartModel::StokAdi));
    return true;
}

// -- price check -------------------------------------------------------------------------

void TFormUrunSatis::BitBtn27Click()
{
    // Toggles price check mode; the caption gains AKTİF while it is on.
    FiyatGor = !FiyatGor;
    BitBtn27->setText(design::caption(FiyatGor ? "FİYAT\r\nGÖR\r\nAKTİF" : "FİYAT\r\nGÖR"));
    seriNumarasi->setFocus();
}

void TFormUrunSatis::priceCheck(const QString &code)
{
    // the whole code: a weighed-goods barcode is not taken apart here
    const auto product = m_sale->productByBarcode(code);
    // An unknown code is recorded as unregistered and opens no window.
    if (!product) {
        recordUnregistered(code);
        return;
    }
    // An open price window is reused and only shows the new product.
    if (TFormFiyatGor *open = priceWindow()) {
        open->showProduct(product->urunAdi, shownAmount(product->satisFiyati));
        return;
    }
    // m_scanFrom is non-null only while routeScanOver takes a scan from another window with no
    // barcode field, so the window is given that window then and null otherwise.
    m_priceWindow = new TFormFiyatGor(*this, product->urunAdi, shownAmount(product->satisFiyati), m_scanFrom);
    m_priceWindow->show();
    m_priceWindow->activateWindow();
}

} // namespace sales
