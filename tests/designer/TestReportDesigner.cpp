/*
 * Drives the report designer window on the built-in barcode label or a named report, checking
 * dragging, typed properties, undo and redo, saving to a design file, printing the saved label,
 * adding and deleting items, Enter handling, band resizing, preview, and the Cancel and OK paths
 * that decide whether the catalogue keeps a run design. Each slot builds its own fixture, so no
 * edit carries between tests. The `choose` helper selects through the tree and then checks that
 * the model's selection followed. The last test instead opens the designer modally through
 * openReportDesigner and clears the program-wide catalogue at its end.
 */
#include "DesignerFixture.h"
#include "NeededTool.h"
#include "TestRegistry.h"

#include "designer/FieldPicker.h"
#include "designer/OpenDesigner.h"
#include "designer/PropertyPanel.h"
#include "products/BarcodeLabel.h"

#include "db/ShopData.h"
#include "report/DesignFile.h"
#include "report/PreviewDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using designer::ItemRef;

namespace {

// Item names looked up through the fixture in several tests; each must name an item of the
// built-in barcode label.
const QString Name = QStringLiteral("frxDBDatasetURUNLERUrunAdi");
const QString Price = QStringLiteral("frxDBDatasetURUNLERBirimSatisFiyati");
const QString Bars = QStringLiteral("BarCode1");

// Selection goes through the tree widget, not the model, so this also proves the tree's current
// node drives the model's selection.
void choose(DesignerFixture &f, const QString &name)
{
    QTreeWidgetItem *node = f.window->tree->node(f.named(name));
    QVERIFY(node);
    f.window->tree->setCurrentItem(node);
    QCOMPARE(f.model().selection(), f.named(name));
}

} // namespace

class TestReportDesigner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editSaveAndPrintTheLabel()
    {
        DesignerFixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Rapor Tasarımı - Barkod Etiketi"));

        // the price dragged down and right: in steps of 0,5 mm
        f.drag(f.centreOf(Price), {1.6, 3.2});
        // Worked value: a drag of {1.6, 3.2} leaves the price at (32.5, 11), a multiple of 0.5 in
        // each axis, with its 39 by 14 size untouched.
        QCOMPARE(f.item(Price).rect, QRectF(32.5, 11, 39, 14));
        QCOMPARE(f.model().selection(), f.named(Price));
        // The " * " suffix marks unsaved changes; it must be gone again once undo reaches the
        // built-in design and after saving.
        QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(" *")));

        // the bars placed by typed values
        choose(f, Bars);
        designer::PropertyPanel *panel = f.window->properties;
        QCOMPARE(panel->itemX->value(), 6.0);
        panel->itemX->setValue(4);
        panel->itemY->setValue(10.5);
        // Only the position follows the typed x and y; the bars keep their 20.9 by 14.9 size.
        QCOMPARE(f.item(Bars).rect, QRectF(4, 10.5, 20.9, 14.9));

        // the name's text, typed and entered
        choose(f, Name);
        // Without selecting all first, the typed text would be added to the name's old text
        // instead of replacing it.
        panel->itemText->selectAll();
        testshop::typeText(panel->itemText, QStringLiteral("Ürün: [frxDBDatasetURUNLER.\"UrunAdi\"]"));
        // a field added while the name is chosen: an item of its own in the name's band, the name untouched
        f.window->insertReference(QStringLiteral("[frxDBDatasetURUNLER.\"SeriNumarasi\"]"));
        QCOMPARE(f.item(Name).text, QStringLiteral("Ürün: [frxDBDatasetURUNLER.\"UrunAdi\"]"));
        QCOMPARE(f.model().selection().band, f.named(Name).band);
        QCOMPARE(f.model().selectedItem()->text, QStringLiteral("[frxDBDatasetURUNLER.\"SeriNumarasi\"]"));
        // Snapshot of the edited label; the five Ctrl+Z presses below must reach the built-in
        // design, so the edits above may take at most five undo steps.
        const report::Design edited = f.model().design();

        // Ctrl+Z back to the built-in label, Ctrl+Y forward to the edited one
        f.window->pageView->setFocus();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.model().design(), products::BarcodeLabel::builtInDesign());
        QVERIFY(!f.window->windowTitle().endsWith(QStringLiteral(" *")));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(f.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.model().design(), edited);

        // "Kaydet": asked in the working directory, "etiket2" becomes "etiket2.fr3"
        whenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir::current().canonicalPath());
            dialog->selectFile(QStringLiteral("etiket2"));
            // QFileDialog declares its accept override protected, so it is called through
            // QDialog's public accept; virtual dispatch still runs the file dialog's own.
            static_cast<QDialog *>(dialog)->accept();
        });
        // whenModal has to be armed before the click, because the file dialog runs modally inside
        // the click and the handler is what ends it.
        f.window->saveButton->click();
        const QString file = f.shop.env.path(QStringLiteral("etiket2.fr3"));
        QCOMPARE(report::DesignFile::load(file), edited);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Rapor Tasarımı - Barkod Etiketi - etiket2.fr3"));
        // Saving clears the modified flag, so the title carries the file name and no " *".
        QVERIFY(!f.model().isModified());

        // the engine prints it: the price at its new place, the name changed, the bars still read
        products::BarcodeLabel label(QStringLiteral("etiket2.fr3"), QString());
        // Prepares the saved label over one product found by barcode; value(0) yields an empty
        // page if nothing was prepared.
        const report::PreparedPage page = label.prepareByBarcode(f.shop.shop->tableUrunler, QStringLiteral("8690123456789"))
                                              .pages.value(0);
        // Worked value: the designed (32.5, 11) is printed shifted by 2.5 and 3.3, giving (35,
        // 14.3), with the size kept.
        QCOMPARE(page.named(Price).value(0).item.rect, QRectF(2.5 + 32.5, 3.3 + 11, 39, 14));
        QCOMPARE(page.named(Name).value(0).item.text, QStringLiteral("Ürün: Çay 500 g"));
        // When either tool is missing the PDF checks are skipped, and the test passes on the
        // checks already made.
        if (neededTool(QStringLiteral("pdftoppm"), "poppler-utils").isEmpty()
            || neededTool(QStringLiteral("zbarimg"), "zbar-tools").isEmpty())
            return;
        const QString pdf = f.shop.env.path(QStringLiteral("etiket2.pdf"));
        label.exportPdf(pdf);
        // The exported PDF must decode to exactly one barcode, the product's, as CODE-128.
        QCOMPARE(barcodesIn(pdf), QStringList{QStringLiteral("CODE-128:8690123456789")});
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Ürün: Çay 500 g")));
    }

    void itemsAddedNudgedDuplicatedAndDeleted()
    {
        DesignerFixture f;
        choose(f, Bars);
        // arrows move by 0,5 mm, each an undoable step
        QTest::keyClick(f.window->pageView, Qt::Key_Right);
        QTest::keyClick(f.window->pageView, Qt::Key_Down);
        QCOMPARE(f.item(Bars).rect.topLeft(), QPointF(6.5, 9.5));
        // a text at the band's corner, a line, a field from the picker, a copy, a removal
        f.window->addTextButton->click();
        const ItemRef text = f.model().selection();
        QCOMPARE(f.model().selectedItem()->text, QStringLiteral("Metin"));
        // A new text lands at the band's corner with a default 40 by 6 size.
        QCOMPARE(f.model().selectedItem()->rect, QRectF(0, 0, 40, 6));
        whenModal([](QWidget *modal) {
            auto *picker = qobject_cast<designer::FieldPicker *>(modal);
            QVERIFY(picker);
            const auto found = picker->list->findItems(QStringLiteral("SeriNumarasi"), Qt::MatchRecursive);
            QCOMPARE(found.size(), 1);
            picker->list->setCurrentItem(found.first());
            picker->accept();
        });
        // The field becomes a new item in the text's band; the chosen text is not edited.
        f.window->fieldButton->click();
        // the field beside the chosen text, in its band; the text keeps its own
        QCOMPARE(f.model().item(text)->text, QStringLiteral("Metin"));
        QCOMPARE(f.model().selection().band, text.band);
        QVERIFY(f.model().selection() != text);
        QCOMPARE(f.model().selectedItem()->text, QStringLiteral("[frxDBDatasetURUNLER.\"SeriNumarasi\"]"));
        f.window->duplicateButton->click();
        QCOMPARE(f.model().selectedItem()->rect, QRectF(2, 2, 40, 6));
        // The copy takes no name of its own.
        QVERIFY(f.model().selectedItem()->name.isEmpty());
        f.window->addLineButton->click();
        QCOMPARE(f.model().selectedItem()->kind, report::ItemKind::Line);
        // Text, field, copy and line each add one page item, so the count goes to eight.
        QCOMPARE(f.model().design().pageItems.size(), 8);
        QTest::keyClick(f.window->pageView, Qt::Key_Delete);
        QCOMPARE(f.model().design().pageItems.size(), 7);
        // Delete removes the line and leaves nothing selected; the undo below restores both the
        // line and its selection, and the tree is rebuilt to match.
        QVERIFY(!f.model().selectedItem());
        // the tree follows: the page and its seven items
        QCOMPARE(f.window->tree->topLevelItem(0)->childCount(), 7);
        f.model().undoStack().undo();
        QCOMPARE(f.window->tree->topLevelItem(0)->childCount(), 8);
        QCOMPARE(f.model().selectedItem()->kind, report::ItemKind::Line);
    }

    void enterInATypedValuePressesNoKey()
    {
        // Every push button the window holds is checked, so a button added later that keeps Qt's
        // autoDefault would fail here.
        DesignerFixture f;
        // inside a dialog a push button takes Enter by default: none of the designer's may
        for (const QPushButton *b : f.window->findChildren<QPushButton *>())
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
    }

    void aResizeStaysOnTheBandAndThePageTakesTypedSizes()
    {
        DesignerFixture f(QStringLiteral("frxReportFisim"));
        // the receipt's bands stand as strips in their order
        QStringList strips;
        // The sketch's bands must come in the receipt's order: title, page header, data, summary,
        // footer.
        for (const auto &b : f.window->pageView->sketch().bands())
            strips << report::bandTitle(b.band);
        QCOMPARE(strips, (QStringList{QStringLiteral("Rapor Başlığı"), QStringLiteral("Sayfa Başlığı"),
                                      QStringLiteral("Veri Bandı"), QStringLiteral("Rapor Özeti"),
                                      QStringLiteral("Sayfa Altlığı")}));
        // the shop's name made taller from its corner: never past its band
        choose(f, QStringLiteral("magazaAdi"));
        const QRectF before = f.item(QStringLiteral("magazaAdi")).rect;
        // Worked value: dragging the bottom-right corner by {-10, 40} narrows the item by 10 mm,
        // but its height stops at 21 instead of growing by 40, since it may not pass its band.
        f.drag(f.window->pageView->sketch().itemRect(f.named(QStringLiteral("magazaAdi"))).bottomRight(), {-10, 40});
        QCOMPARE(f.item(QStringLiteral("magazaAdi")).rect, QRectF(before.topLeft(), QSizeF(before.width() - 10, 21)));

        // the title band's height and the page's margin, typed
        f.model().select(ItemRef{{report::BandKind::ReportTitle, -1}, -1});
        // With the title band itself selected (item index -1), the panel's height box edits that
        // band.
        f.window->properties->bandHeight->setValue(25);
        QCOMPARE(f.model().design().reportTitle->height, 25.0);
        f.model().select(ItemRef{});
        // With an empty ItemRef nothing is chosen, and the margin boxes edit the page.
        f.window->properties->marginLeft->setValue(3);
        QCOMPARE(f.model().design().page.margins.left, 3.0);
    }

    void previewOverTheFirstProduct()
    {
        DesignerFixture f;
        // A second product is added so the preview is seen to prepare over the first product only:
        // one page, showing its name.
        testshop::addProduct(*f.shop.connection, QStringLiteral("İkinci"));
        whenModal([](QWidget *modal) {
            auto *preview = qobject_cast<report::PreviewDialog *>(modal);
            QVERIFY(preview);
            QCOMPARE(preview->windowTitle(), QStringLiteral("Önizleme"));
            preview->reject();
        });
        // The preview dialog is rejected at once; lastPreview still holds the report prepared for
        // it.
        f.window->previewButton->click();
        QCOMPARE(f.window->lastPreview().pages.size(), 1);
        QCOMPARE(f.window->lastPreview().pages.first().named(Name).value(0).item.text, QStringLiteral("Çay 500 g"));
    }

    void cancelKeepsTheRunsDesignAndOkReplacesIt()
    {
        ShopFixture shop;
        // Registers the document kinds so the catalogue can find the label by name.
        DesignerFixture::registerAll();
        report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
        const report::DocumentKind &label = *catalogue.find(QStringLiteral("frxReportbarkod"));
        const report::Design builtIn = label.builtInDesign();
        // a text added, then the window left by a key
        auto editThen = [&](QPushButton *designer::ReportDesigner::*key, QList<dialogs::Answer> answers) {
            // Runs inside the designer's modal loop: adds a text, queues the answers to the
            // closing question, then presses the given button.
            whenModal([key, answers, &shop](QWidget *modal) {
                auto *w = qobject_cast<designer::ReportDesigner *>(modal);
                QVERIFY(w);
                w->addText();
                for (dialogs::Answer a : answers)
                    shop.env.dialogs().queue(a);
                (w->*key)->click();
                if (w->isVisible()) { // the question's No keeps it open; Esc asks again
                    QTest::keyClick(w, Qt::Key_Escape);
                }
            });
            designer::openReportDesigner(catalogue, label, builtIn, QString(), QString(), *shop.connection, nullptr);
        };

        // No to the first question keeps the window open, Esc asks again and Yes discards the
        // edit, so two questions are shown and no run design is kept.
        editThen(&designer::ReportDesigner::cancelButton, {dialogs::Answer::No, dialogs::Answer::Yes});
        QCOMPARE(shop.env.dialogs().texts().size(), 2);
        QCOMPARE(shop.env.dialogs().lastText(),
                 QStringLiteral("Tasarımdaki değişiklikler kaydedilmedi.\rDeğişiklikler bırakılıp tasarım kapatılsın mı?"));
        QVERIFY(!catalogue.runDesign(label.name));

        editThen(&designer::ReportDesigner::okButton, {});
        // The run design is found under the label's name written in capitals.
        QVERIFY(catalogue.runDesign(QStringLiteral("FRXREPORTBARKOD")));
        // The kept run design holds the label's items plus the one text added.
        QCOMPARE(catalogue.runDesign(label.name)->pageItems.size(), builtIn.pageItems.size() + 1);
        // The catalogue is program-wide, so it is cleared to keep the run design out of later
        // tests.
        catalogue.clear();
    }
};

DORNIKA_TEST(TestReportDesigner)
#include "TestReportDesigner.moc"
