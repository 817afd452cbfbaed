/*
 * Test helpers for the report designer. DesignerFixture registers the program's documents, adds
 * one product with a barcode and a price, and opens a ReportDesigner on a document's built-in
 * design with that document's row columns. It then waits until the window is active. The helpers
 * turn item names into page references and millimetres into view points, and they drive mouse
 * drags. Free functions run pdftoppm, zbarimg and pdftotext on a PDF, write files, and run work
 * inside a dialog's exec().
 */
#pragma once

#include "ShopBuilders.h"
#include "ShopFixture.h"

#include "designer/DesignModel.h"
#include "designer/DesignTree.h"
#include "designer/PageView.h"
#include "designer/ReportDesigner.h"
#include "report/DocumentCatalogue.h"
#include "start/documents/ProgramDocuments.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <memory>

// A shop with one product, the program's documents registered, and the
// designer open (not modal, unless asked) on the built-in barcode label.
struct DesignerFixture {
    // Owns the environment and database connection that the designer reads its rows from. Declared
    // before window, so it is built first and destroyed last.
    ShopFixture shop;
    std::unique_ptr<designer::ReportDesigner> window;

    // modality: Qt::ApplicationModal as the settings window opens it
    explicit DesignerFixture(const QString &document = QStringLiteral("frxReportbarkod"),
                             Qt::WindowModality modality = Qt::NonModal)
    {
        // Registration comes first, since the catalogue lookup below needs the documents
        // registered.
        registerAll();
        testshop::addProduct(*shop.connection, QStringLiteral("Çay 500 g"),
                             {{QStringLiteral("SeriNumarasi"), QStringLiteral("8690123456789")},
                              {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(testshop::m("42,5"))}});
        // The lookup result is dereferenced without a check, so the document name must be
        // registered.
        const report::DocumentKind &kind = *report::DocumentCatalogue::program().find(document);
        window = std::make_unique<designer::ReportDesigner>(kind, kind.builtInDesign(),
                                                            kind.rows(*shop.connection).columns(), QString(),
                                                            *shop.connection);
        // Modality is set before show(), so the window opens with it.
        window->setWindowModality(modality);
        window->show();
        window->activateWindow();
        // If the window never becomes active, QVERIFY records the failure and returns from the
        // constructor early.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    ~DesignerFixture()
    {
        // The window is destroyed before the catalogue is cleared, so it is gone before the entry
        // it was built from disappears.
        window.reset();
        report::DocumentCatalogue::program().clear();
    }

    static void registerAll()
    {
        // Clearing first means calling this twice does not leave two registrations.
        report::DocumentCatalogue::program().clear();
        registerDocuments(report::DocumentCatalogue::program());
    }

    designer::DesignModel &model() { return window->model(); }

    // the item of that name on the page, or an invalid reference
    designer::ItemRef named(const QString &name)
    {
        // Bands are searched in design order and items in band order, so the first item with that
        // name wins.
        for (const report::BandRef &band : report::designBands(model().design())) {
            const QList<report::Item> &items = *report::bandItems(model().design(), band);
            for (int i = 0; i < items.size(); ++i) {
                if (items.at(i).name == name)
                    return {band, i};
            }
        }
        // Index -2 marks the reference as invalid when no item has the name.
        return {{}, -2};
    }
    const report::Item &item(const QString &name) { return *model().item(named(name)); }

    // a point of the page view, from mm on its page
    QPoint at(const QPointF &mm) { return window->pageView->toView(mm).toPoint(); }
    QPointF centreOf(const QString &name) { return window->pageView->sketch().itemRect(named(name)).center(); }

    // Example: fromMm (10, 5) and byMm (4, 2) press at (10, 5), move to (12, 6), then to (14, 7),
    // and release at (14, 7). The halfway move gives the view motion while the button is held,
    // before the final point.
    void drag(const QPointF &fromMm, const QPointF &byMm)
    {
        designer::PageView *view = window->pageView;
        QTest::mousePress(view, Qt::LeftButton, {}, at(fromMm));
        QTest::mouseMove(view, at(fromMm + byMm / 2));
        QTest::mouseMove(view, at(fromMm + byMm));
        QTest::mouseRelease(view, Qt::LeftButton, {}, at(fromMm + byMm));
    }
};

// the texts zbarimg reads off the first page of a PDF
inline QStringList barcodesIn(const QString &pdf)
{
    // pdftoppm writes each page as prefix plus a page number and .png, and only page 1 is scanned
    // below.
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"), pdf, prefix});
    // Neither process's failure is checked; a missing tool or a timeout just gives an empty list.
    render.waitForFinished(60000);
    QProcess scan;
    scan.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), prefix + QStringLiteral("-1.png")});
    scan.waitForFinished(60000);
    // Each output line counts as one decoded barcode, and empty lines are dropped.
    return QString::fromUtf8(scan.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

inline QString pdfText(const QString &pdf)
{
    QProcess text;
    // -layout keeps the page's columns in place, and "-" sends the text to standard output instead
    // of a file.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // If the file cannot be opened, the failure is recorded and nothing is written.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// runs work once the next modal window is up (a dialog's exec())
inline void whenModal(std::function<void(QWidget *)> work)
{
    // A zero-delay timer runs only once control is back in the event loop, which is the loop a
    // dialog's exec() is spinning.
    QTimer::singleShot(0, [work] {
        QWidget *modal = QApplication::activeModalWidget();
        // QTRY_VERIFY polls until a modal widget exists, then passes it to work.
        QTRY_VERIFY(modal = QApplication::activeModalWidget());
        work(modal);
    });
}
