#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace frame {

// The printer and the design file of each printed document (receipt, barcode
// label, invoice, return receipt), as the settings store them, the settings
// window shows them and every document reads them. A document takes its
// report from `report::chooseDesign(reportName, builtIn, storedDesign(),
// storedPrinter(), unusable(parent))`.
struct PrintedDocument {
    enum Kind { Receipt, BarcodeLabel, Invoice, ReturnReceipt };

    Kind kind;
    QString reportName;              // "frxReportFisim": its name in report::DocumentCatalogue
    QLatin1StringView printerValue;  // `FisYazicisi`
    QLatin1StringView designValue;   // `FisTasarim`
    QString printerLabel;            // "Fiş Yazıcı"
    QString designLabel;             // "Fiş Tasarım"
    QString saveCaption;             // "Fiş Ayarlarını Kaydet"
    QString savedMessage;
    QString designerCaption;
    QString builtInNotice;           // told after a design file that cannot serve

    // in the settings window's order: receipt, label, invoice, return receipt
    static const QList<PrintedDocument> &all();
    static const PrintedDocument &of(Kind kind);

    // the stored values, "BOŞ" read as empty
    QString storedPrinter() const;
    QString storedDesign() const;
    // Stores the boxes' texts as shown; a box left at "BOŞ" stores empty.
    void save(const QString &printerText, const QString &designText) const;

    // What a named design file that cannot serve is told with: the engine's
    // message, then that the built-in design prints instead.
    std::function<void(const QString &message)> unusable(QWidget *messageParent) const;
};

// What a printer box lists and shows: the computer's printers, with the
// stored name shown when there is one (installed or not), else "BOŞ" (the
// default printer).
struct PrinterBox {
    QStringList items;
    QString text;

    static PrinterBox fill(const QString &stored, const QStringList &installed);
};

// The design files of the working directory matching a pattern ("*.fr3";
// the import's labels take "*EXCEL.fr3"), by name, case aside.
QStringList designFilesHere(const QString &pattern = QStringLiteral("*.fr3"));

} // namespace frame
