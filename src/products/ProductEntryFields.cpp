/*
 * Drives the entry boxes two product windows share through one event filter: focus colours the
 * barcode box, Enter in it looks the barcode up, Enter elsewhere calls the window's nextField, and
 * focus reaching another watched box looks up a barcode not yet looked up. The lookup sets the
 * window's lookedUp flag by reference and hands a found StoredProduct to the window's found
 * reaction. fillLists must run before show, gather or the in-store barcode buttons, which find
 * entries in the lists.
 */
#include "ProductEntryFields.h"

#include "EntryKeyRules.h"
#include "GroupsAndUnits.h"
#include "ProductRecord.h"

#include "db/Connection.h"
#include "frame/ScanBurst.h"
#include "platform/AmountKeyFilter.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace products {

namespace {

// Both the main keyboard's Return and the keypad's Enter count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// a combo's entry with this text; the first for an empty text; none (-1) for a
// text the list does not hold
int entryFor(QComboBox *list, const QString &text)
{
    // Example: an empty unit text selects entry 0; a unit missing from the list gives -1, which
    // leaves the combo with no selection.
    return text.isEmpty() ? 0 : list->findText(text, Qt::MatchExactly);
}

const QStringList &vatRates()
{
    static const QStringList rates = {"0", "1", "5", "8", "10", "12", "15", "18",
                                      "20", "21", "24", "25", "28", "30", "32", "45"};
    return rates;
}

} // namespace

ProductEntryFields::ProductEntryFields(const Boxes &boxes, const QFont &base, db::Connection &conn, bool &lookedUp,
                                       Reactions reactions)
    : m_boxes(boxes), m_conn(conn), m_lookedUp(lookedUp), m_reactions(std::move(reactions))
{
    // A copy of the window's font, enlarged to 20 point bold for the barcode box only.
    QFont big = base;
    big.setPointSize(20);
    big.setBold(true);
    m_boxes.barcode->setFont(big);
    m_boxes.barcode->setMaxLength(255);
    m_boxes.name->setMaxLength(255);
    m_boxes.expiry->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_boxes.expiry->setCalendarPopup(true);

    EntryKeyRules::apply(m_boxes.barcode);
    for (QLineEdit *box : {m_boxes.stock, m_boxes.purchasePrice, m_boxes.salePrice, m_boxes.secondPrice})
        platform::AmountKeyFilter::install(box);

    // The barcode box is watched for its colours and Enter, and the six boxes below for Enter and
    // the focus lookup; the VAT list, expiry box and second price are not watched.
    m_boxes.barcode->installEventFilter(this);
    frame::markBarcodeField(m_boxes.barcode);
    for (QWidget *w : std::initializer_list<QWidget *>{m_boxes.name, m_boxes.stock, m_boxes.purchasePrice,
                                                        m_boxes.salePrice, m_boxes.group, m_boxes.unit})
        w->installEventFilter(this);
    setBarcodeColours(false);
}

void ProductEntryFields::fillLists()
{
    for (const GroupName &group : groupNames(m_conn))
        m_boxes.group->addItem(group.kategoriAdi, group.kategoriNo);
    m_boxes.vat->addItems(vatRates());
    m_boxes.unit->addItems(unitNames(m_conn));
}

void ProductEntryFields::selectFirstEntries()
{
    m_boxes.vat->setCurrentIndex(0);
    // An empty group or unit list is set to -1, no selection.
    m_boxes.group->setCurrentIndex(m_boxes.group->count() > 0 ? 0 : -1);
    m_boxes.unit->setCurrentIndex(m_boxes.unit->count() > 0 ? 0 : -1);
}

void ProductEntryFields::setBarcodeColours(bool focused)
{
    m_boxes.barcode->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: %1; }")
                                       .arg(focused ? QStringLiteral("#1f8a3a") : QStringLiteral("#c62828")));
}

bool ProductEntryFields::eventFilter(QObject *watched, QEvent *event)
{
    const bool barcode = watched == m_boxes.barcode;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Tabbing or clicking from the barcode to another watched box looks it up just as Enter
        // would.
        if (barcode)
            setBarcodeColours(true);
        else
            lookUpIfDue();
        break;
    case QEvent::FocusOut:
        if (barcode)
            setBarcodeColours(false);
        break;
    case QEvent::KeyPress:
        if (!isEnter(static_cast<QKeyEvent *>(event)->key()))
            break;
        if (barcode)
            barcodeEnter();
        else
            m_reactions.nextField();
        // Enter is consumed in every watched box, so the box itself never sees it.
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ProductEntryFields::barcodeEnter()
{
    if (m_boxes.barcode->text().isEmpty())
        m_boxes.name->setFocus();
    else
        lookUp();
}

void ProductEntryFields::lookUpIfDue()
{
    // m_lookedUp is the window's flag, held by reference, so only the window can make a changed
    // barcode due again.
    if (!m_boxes.barcode->text().isEmpty() && !m_lookedUp)
        lookUp();
}

// noted first: the name box taking the focus must not look up again
void ProductEntryFields::lookUp()
{
    m_lookedUp = true;
    // A miss moves on to the name box for a new product; a hit is the window's to handle through
    // found.
    const std::optional<StoredProduct> product = findProductByBarcode(m_conn, m_boxes.barcode->text());
    if (product)
        m_reactions.found(*product);
    else
        m_boxes.name->setFocus();
}

void ProductEntryFields::show(const StoredProduct &p)
{
    m_boxes.name->setText(p.urunAdi);
    m_boxes.stock->setText(p.stoktakiBirimMiktari);
    m_boxes.purchasePrice->setText(p.birimAlisFiyati);
    m_boxes.salePrice->setText(p.birimSatisFiyati);
    m_boxes.secondPrice->setText(p.barkodFiyat2);
    // A product without KategoriNo takes the first group; a KategoriNo not in the list gives -1
    // from findData, leaving no group selected.
    m_boxes.group->setCurrentIndex(p.kategoriNo ? m_boxes.group->findData(*p.kategoriNo) : 0);
    m_boxes.unit->setCurrentIndex(entryFor(m_boxes.unit, p.urunBirim));
    m_boxes.vat->setCurrentIndex(entryFor(m_boxes.vat, p.kdv));
}

void ProductEntryFields::gather(ProductEntry &entry) const
{
    entry.seriNumarasi = m_boxes.barcode->text();
    entry.urunAdi = m_boxes.name->text();
    // With no group selected, the entry's kategoriNo and grupAdi are left as they were.
    if (m_boxes.group->currentIndex() >= 0) {
        entry.kategoriNo = m_boxes.group->currentData().toInt();
        entry.grupAdi = m_boxes.group->currentText();
    }
    // No selection gives an empty unit or VAT text.
    entry.urunBirim = m_boxes.unit->currentIndex() >= 0 ? m_boxes.unit->currentText() : QString();
    entry.kdv = m_boxes.vat->currentIndex() >= 0 ? m_boxes.vat->currentText() : QString();
    entry.stoktakiBirimMiktari = m_boxes.stock->text();
    entry.birimAlisFiyati = m_boxes.purchasePrice->text();
    entry.birimSatisFiyati = m_boxes.salePrice->text();
    entry.birimFiyati2 = m_boxes.secondPrice->text();
}

void ProductEntryFields::focus(EntryField field)
{
    switch (field) {
    // The barcode is also selected, so a retyped code replaces it.
    case EntryField::Barcode: m_boxes.barcode->setFocus(); m_boxes.barcode->selectAll(); break;
    case EntryField::Name: m_boxes.name->setFocus(); break;
    case EntryField::Vat: m_boxes.vat->setFocus(); break;
    case EntryField::Group: m_boxes.group->setFocus(); break;
    case EntryField::Stock: m_boxes.stock->setFocus(); break;
    case EntryField::PurchasePrice: m_boxes.purchasePrice->setFocus(); break;
    case EntryField::SalePrice: m_boxes.salePrice->setFocus(); break;
    case EntryField::SecondPrice: m_boxes.secondPrice->setFocus(); break;
    case EntryField::ExpiryDate: m_boxes.expiry->setFocus(); break;
    }
}

void ProductEntryFields::clearEntries()
{
    m_boxes.name->clear();
    // The barcode and the expiry date are left as they are.
    selectFirstEntries();
    for (QLineEdit *box : {m_boxes.stock, m_boxes.purchasePrice, m_boxes.salePrice, m_boxes.secondPrice})
        box->clear();
}

void ProductEntryFields::applyWeighedGroupRule()
{
    // Compares the group's item data, its KategoriNo; index 1 needs a second unit in the list.
    if (m_boxes.group->currentData().toInt() == kWeighedGroup && m_boxes.unit->count() > 1)
        m_boxes.unit->setCurrentIndex(1);
}

void ProductEntryFields::takeInStoreBarcode(BarcodeKind kind)
{
    m_boxes.barcode->setText(nextInStoreBarcode(m_conn, kind));
    if (kind == BarcodeKind::Weighed) {
        // A list without Kg gives -1, no unit; a missing weighed group falls back to the first
        // group.
        m_boxes.unit->setCurrentIndex(m_boxes.unit->findText(QStringLiteral("Kg"), Qt::MatchExactly));
        const int weighed = m_boxes.group->findData(kWeighedGroup);
        m_boxes.group->setCurrentIndex(weighed >= 0 ? weighed : 0);
    } else {
        m_boxes.group->setCurrentIndex(0);
        m_boxes.unit->setCurrentIndex(0);
    }
}

QString ProductEntryFields::labelQuestion(bool inserted)
{
    return (inserted ? QStringLiteral("Yeni Stok Kaydedildi.") : QStringLiteral("Stok Başarılı bir şekilde Güncellendi ."))
           + QStringLiteral("\r                   Barkodunu Yazdırmak İster misiniz?      ");
}

} // namespace products
