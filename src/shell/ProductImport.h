#pragma once

#include "ScratchRows.h"

#include "core/Money.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace shell {

// The spreadsheet product import of the settings window, without the window:
// read a workbook's sheet "Sayfa1" (six columns by position: name, barcode,
// purchase price, sale price, quantity, VAT), test every row, stage the rows
// that are to get a label in `Tablo3`, then write the products and list the
// rows that could not be saved in `Tablo2`. Only the scratch rows it added
// itself (kept in the window's ScratchRows) are ever counted, listed or
// removed.
class ProductImport
{
public:
    // which of the two label boxes is ticked
    enum class Labels { None, All, Repriced };

    struct Read {
        bool ok = false;
        // the message to show when the read failed
        QString message;
    };

    struct Applied {
        // empty when the apply was refused (message then says why)
        bool done = false;
        QString message;
        int inserted = 0;
        int updated = 0;
        int rejected = 0;
    };

    // one staging row, as the label reads it
    struct LabelRow {
        int key = 0;
        QStringList fields; // Alan1 .. Alan10
    };

    ProductImport(db::Connection &connection, ScratchRows &scratch);

    static QString busyMessage();
    static QString usageNote();

    // A sheet stays open from a read that passed every row until close().
    bool isOpen() const { return m_open; }
    // Reads and tests the sheet; when labelsWanted, stages the new and the
    // re-priced products. A failed read leaves no sheet and no staging row.
    Read read(const QString &path, bool labelsWanted);
    // the sheet read: titles, then one list of cell texts per product row
    const QStringList &titles() const { return m_titles; }
    const QList<QStringList> &rows() const { return m_rows; }
    // A barcode names one product: of the rows that share one, the first is
    // taken and the later ones are not saved. The products the sheet holds,
    // and the rows left out for a barcode met above them.
    int productCount() const { return int(m_rows.size() - m_firstOf.size()); }
    int repeatedRows() const { return int(m_firstOf.size()); }
    bool labelsWanted() const { return m_labelsWanted; }
    // whether the last read staged any re-priced product
    bool hasRepriced() const { return m_hasRepriced; }
    // whether the last read staged any product
    bool hasStaging() const { return !m_staged.isEmpty(); }

    // The refusal of an apply (or a print-again), or empty when it may go on.
    QString applyRefusal(Labels labels) const;
    QString printRefusal(Labels labels) const;
    // Writes every row in one transaction, after removing the rejected rows
    // of the previous apply. A row whose values cannot be stored is listed in
    // `Tablo2` and changes nothing.
    Applied apply(Labels labels);

    // The staging rows the ticked box asks labels for (none for None), in
    // order, without the rows the last apply could not save.
    QList<LabelRow> labelRows(Labels labels) const;
    // the rejected rows of the last apply in the sheet's own six columns
    // (name, barcode, purchase price, sale price, quantity, VAT), so that
    // they can be corrected and read again, and a seventh: why the row was
    // not saved
    QList<QStringList> rejectedRows() const;

    // forgets the sheet (the window closing); the scratch rows go with the window
    void close();

    // the values a row writes, or nullopt when one of them cannot be stored
    // (badColumn, when given, then names the first such column)
    struct Values {
        QString name;
        QString barcode;
        Money purchase;
        Money sale;
        Quantity quantity;
        int vat = 0;
    };
    static std::optional<Values> values(const QStringList &row, int *badColumn = nullptr);

private:
    struct Known {
        int urunNo = 0;
        Money sale;
    };
    // the first product with this barcode
    std::optional<Known> lookup(const QString &barcode) const;
    // the check's message, naming the sheet's row and column; empty when the row passes
    QString failedRowMessage(const QStringList &row, int rowNumber, const QStringList &titles) const;
    // why a row was not saved, for the rejects workbook
    QString rejectReason(int index, int badColumn, const QString &failure) const;
    Read fail(const QString &message);

    db::Connection &m_connection;
    ScratchRows &m_scratch;
    bool m_open = false;
    bool m_labelsWanted = false;
    bool m_hasRepriced = false;
    QStringList m_titles;
    QList<QStringList> m_rows;
    // a row whose barcode an earlier row has: the earlier row's index
    QHash<int, int> m_firstOf;
    struct Staged {
        int sheetRow = 0;
        LabelRow row;
    };
    QList<Staged> m_staged;
    // sheet rows the last apply rejected
    QSet<int> m_rejectedRows;
};

} // namespace shell
