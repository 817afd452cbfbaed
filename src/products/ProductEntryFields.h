#pragma once

#include "InStoreBarcodes.h"
#include "ProductSave.h"

#include <QObject>
#include <functional>

class QComboBox;
class QDateTimeEdit;
class QFont;
class QLineEdit;

namespace db {
class Connection;
}

namespace products {

struct StoredProduct;

// The product entry boxes the record window and the product editor's add tab
// both have. Each window creates and names its own controls and keeps its own
// state (which product a save updates, the expiry date); this works the boxes
// the same way in both: the barcode box's colours, Enter and focus in the
// boxes, the barcode lookup, the lists, filling in a found product, and
// reading the entries back.
class ProductEntryFields : public QObject
{
    Q_OBJECT
public:
    struct Boxes {
        QLineEdit *barcode;
        QLineEdit *name;
        QComboBox *vat;
        QComboBox *group;          // item data: the group's KategoriNo
        QComboBox *unit;
        QLineEdit *stock;
        QLineEdit *purchasePrice;
        QLineEdit *salePrice;
        QDateTimeEdit *expiry;
        QLineEdit *secondPrice;
    };

    // What the window does for the boxes.
    struct Reactions {
        std::function<void(const StoredProduct &)> found; // the lookup found this product
        std::function<void()> nextField;                  // Enter in a box but the barcode: on in tab order
    };

    // Sets the boxes' fonts, lengths and key rules and starts watching them.
    // lookedUp: the window's note that the barcode text was looked up since
    // it last changed. Not parented: the window holds it and drops it before
    // its controls go.
    ProductEntryFields(const Boxes &boxes, const QFont &base, db::Connection &conn, bool &lookedUp,
                       Reactions reactions);

    // Enter in the barcode box: an empty box moves on to the name, a filled
    // one is looked up
    void barcodeEnter();
    // focus came to a box but the barcode: the barcode is looked up unless
    // it was since it last changed
    void lookUpIfDue();

    // the groups by KategoriNo, the VAT rates and the units
    void fillLists();
    void selectFirstEntries();
    // the found product's texts and list entries (not its expiry date)
    void show(const StoredProduct &product);
    // the entries the save reads, but for the product key and the expiry date
    void gather(ProductEntry &entry) const;
    // a refused save sends the user to this box
    void focus(EntryField field);
    // the name, the lists and the amounts back to a new product's
    void clearEntries();
    // a group of weighed goods takes the second unit
    void applyWeighedGroupRule();
    // "7" and "8": the next in-store barcode, with the group and unit it implies
    void takeInStoreBarcode(BarcodeKind kind);

    // the question after a save, whether to print the label
    static QString labelQuestion(bool inserted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBarcodeColours(bool focused);
    void lookUp();

    Boxes m_boxes;
    db::Connection &m_conn;
    bool &m_lookedUp;
    Reactions m_reactions;
};

} // namespace products
