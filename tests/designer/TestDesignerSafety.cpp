/*
 * Checks that the designer refuses bad input and leaves everything as it was: design files that
 * are malformed, too large or break a design rule; property values typed out of range; pictures
 * that don't decode or are too large; file names with reserved signs; and saves outside the shop's
 * folder or over an existing file. Each test opens a fresh DesignerFixture. It compares the
 * model's design, its undo stack and the window caption before and after, and it reads the refusal
 * message from the environment's recorded dialogs.
 */
#include "DesignerFixture.h"
#include "TestRegistry.h"

#include "designer/PropertyPanel.h"
#include "report/DesignFile.h"

#include <QBuffer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>

namespace {

// Encodes a solid-colour image of the given size as PNG bytes in memory, so a picture's pixel
// count can be set exactly.
QByteArray png(QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(&buffer, "PNG");
    return bytes;
}

// the built-in label's file with its name text replaced
QByteArray labelWith(DesignerFixture &f, const std::function<void(report::Item &)> &change)
{
    // Works on a copy, so the open model is left unchanged; only the returned XML carries the
    // change.
    report::Design d = f.model().design();
    // The first page item is the label's name text, which is the one changed.
    change(d.pageItems.first());
    return report::DesignFile::toXml(d);
}

} // namespace

class TestDesignerSafety : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows with empty content are built in the test from the built-in label, because they need a
    // well-formed file that breaks a design rule.
    void designFilesRefusedWithNothingChanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("told");
        QTest::newRow("another format") << QByteArray("<?xml version=\"1.0\"?><report><page/></report>")
                                        << "Rapor tasarım dosyası okunamadı";
        QTest::newRow("not text at all") << QByteArray("PK\x03\x04\x00\x00" "binary", 12) << "Rapor tasarım dosyası okunamadı";
        QTest::newRow("cut short") << QByteArray("<dornika-report version=\"1\"><page width=\"80\" height=\"40\"/><page-items><text x=\"1\"")
                                   << "Rapor tasarım dosyası okunamadı";
        QTest::newRow("item off its band") << QByteArray() << "öğesinin yeri bandın dışında.\rTasarım açılmadı.";
        QTest::newRow("field of no column") << QByteArray() << "frxDBDatasetURUNLER.\"Renk\" alanı bu belgenin verilerinde yok";
        // Only one byte is written here; the test then grows the file past DesignFile::MaxBytes
        // and puts the file's path into %1.
        QTest::newRow("over the size bound") << QByteArray("<") // then a hole past the bound
                                             << "Rapor tasarım dosyası okunamadı: %1\nDosya çok büyük: 8,1 MB";
    }

    void designFilesRefusedWithNothingChanged()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        DesignerFixture f;
        if (content.isEmpty()) {
            content = labelWith(f, [](report::Item &name) {
                // The data tag selects which of the two design-rule breaks to apply.
                if (QTest::currentDataTag() == QByteArray("item off its band"))
                    name.rect.moveLeft(500);
                else
                    name.text = QStringLiteral("[frxDBDatasetURUNLER.\"Renk\"]");
            });
        }
        // This addition leaves one entry on the undo stack, so a refused open can be shown to keep
        // both the added item and that entry.
        f.window->addText(); // an edit of its own, which stays
        const report::Design before = f.model().design();
        const QString caption = f.window->windowTitle();
        const QString file = f.shop.env.path(QStringLiteral("gelen.fr3"));
        writeFile(file, content);
        if (content == "<") {
            // QFile::resize pads the file to one byte over the limit, so the size check trips
            // whatever the content is.
            QVERIFY(QFile::resize(file, report::DesignFile::MaxBytes + 1));
            told = told.arg(file);
        }

        QVERIFY(!f.window->openFile(file));
        // The message only has to contain the expected text; on failure the whole message is
        // printed.
        QVERIFY2(f.shop.env.dialogs().lastText().contains(told), qPrintable(f.shop.env.dialogs().lastText()));
        QCOMPARE(f.model().design(), before);
        // Still exactly one undo entry, which is the addText above, so the refused file pushed
        // nothing.
        QCOMPARE(f.model().undoStack().count(), 1);
        QCOMPARE(f.window->windowTitle(), caption);
    }

    void typedValuesRefusedWithNothingChanged_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("told");
        QTest::newRow("x past the band") << "itemX" << QVariant(72.5) << "öğesinin yeri bandın dışında";
        QTest::newRow("y above the band") << "itemY" << QVariant(-1.0) << "öğesinin yeri bandın dışında";
        QTest::newRow("wider than the page") << "itemWidth" << QVariant(78.5) << "öğesinin ölçüsü sayfadan büyük";
        QTest::newRow("no type size") << "fontSize" << QVariant(0.0) << "yazı boyutu 1 ile 200";
        QTest::newRow("a column the label lacks") << "itemText" << QVariant(QStringLiteral("[frxDBDatasetURUNLER.\"Renk\"]"))
                                                  << "alanı bu belgenin verilerinde yok";
        QTest::newRow("a bracket left open") << "itemText" << QVariant(QStringLiteral("Fiyat [Date")) << "metni okunamadı";
    }

    void typedValuesRefusedWithNothingChanged()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, told);
        DesignerFixture f;
        // The reference is band {} at index 0, selected so the property panel shows that item's
        // fields.
        f.model().select({{}, 0}); // the product's name
        const report::Design before = f.model().design();
        // Numeric properties are spin boxes and text properties are line edits, both found by
        // object name; the row's field names which one.
        if (auto *spin = f.window->properties->findChild<QDoubleSpinBox *>(field)) {
            const double shown = spin->value();
            spin->setValue(value.toDouble());
            // A refused value is put back, so the spin box still shows the value it had before.
            QCOMPARE(spin->value(), shown); // shown back as it was
        } else {
            auto *edit = f.window->properties->findChild<QLineEdit *>(field);
            QVERIFY(edit);
            edit->setText(value.toString());
            // setText alone does not emit editingFinished, so it is emitted here to make the panel
            // apply the text.
            emit edit->editingFinished();
            QCOMPARE(edit->text(), before.pageItems.first().text);
        }
        QVERIFY2(f.shop.env.dialogs().lastText().contains(told), qPrintable(f.shop.env.dialogs().lastText()));
        QCOMPARE(f.model().design(), before);
        // Zero undo entries means the refused value was never applied, not applied and then
        // undone.
        QCOMPARE(f.model().undoStack().count(), 0);
    }

    void picturesRefusedOrTaken_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("told");
        // An empty message marks the row where the picture is accepted.
        QTest::newRow("taken") << png({120, 60}) << QString();
        QTest::newRow("does not decode") << QByteArray("\x89PNG\r\n\x1a\nnot a picture") << "Resim okunamadı";
        QTest::newRow("too many pixels") << png({4001, 3}) << "Resim çok büyük: 4001 × 3 nokta";
    }

    void picturesRefusedOrTaken()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        DesignerFixture f;
        const QString file = f.shop.env.path(QStringLiteral("logo.png"));
        writeFile(file, content);
        const qsizetype items = f.model().design().pageItems.size();
        // addPictureFrom must return true exactly for the row that expects no message.
        QCOMPARE(f.window->addPictureFrom(file), told.isEmpty());
        if (told.isEmpty()) {
            const report::Item &added = *f.model().selectedItem();
            QCOMPARE(added.kind, report::ItemKind::Picture);
            // A 120 × 60 picture placed 30 mm wide keeps its 2:1 shape: 30 × 60 / 120 = 15 mm
            // high, at the page origin.
            QCOMPARE(added.rect, QRectF(0, 0, 30, 15)); // 30 mm wide, its shape kept
            QCOMPARE(added.picture.size(), QSize(120, 60));
            QCOMPARE(f.model().design().pageItems.size(), items + 1);
        } else {
            QVERIFY2(f.shop.env.dialogs().lastText().contains(told), qPrintable(f.shop.env.dialogs().lastText()));
            QCOMPARE(f.model().design().pageItems.size(), items);
        }
    }

    // a name the file could not hold on the other platform is refused like a
    // name that leads to another folder
    void savedUnderPlainNamesOnly_data()
    {
        QTest::addColumn<QString>("name");
        // Rows with an empty file are refused; the others name the single file the save must
        // create.
        QTest::addColumn<QString>("file");   // empty: refused
        QTest::newRow("a wildcard alone") << "*" << QString();
        QTest::newRow("a question mark") << "fis?" << QString();
        QTest::newRow("angle brackets") << "<fis>.fr3" << QString();
        QTest::newRow("a bar") << "fis|etiket" << QString();
        QTest::newRow("a colon") << "C:fis" << QString();
        QTest::newRow("a backslash") << "alt\\fis" << QString();
        QTest::newRow("a quote") << "\"fis\"" << QString();
        QTest::newRow("a tab") << "fis\t2" << QString();
        // A name that does not end in .fr3 gets .fr3 added, even when it already contains a dot.
        QTest::newRow("Turkish, blanks, dots") << "İade Fişi (2).yedek" << "İade Fişi (2).yedek.fr3";
        QTest::newRow("dashes and marks") << "fiş-80mm_#1+" << "fiş-80mm_#1+.fr3";
    }
    void savedUnderPlainNamesOnly()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        DesignerFixture f;
        // Listing before and after, and removing each earlier name, leaves only the files the save
        // created.
        const QStringList before = QDir(f.shop.env.path()).entryList(QDir::Files);
        QCOMPARE(f.window->saveAs(f.shop.env.path(name)), !file.isEmpty());
        QStringList made = QDir(f.shop.env.path()).entryList(QDir::Files);
        for (const QString &was : before)
            made.removeOne(was);
        if (file.isEmpty()) {
            QCOMPARE(made, QStringList());
            QCOMPARE(f.shop.env.dialogs().lastText(),
                     QStringLiteral("Tasarım dosyasının adında \\ / : * ? \" < > | işaretleri bulunamaz:\r%1.fr3")
                         .arg(name.endsWith(QStringLiteral(".fr3")) ? name.chopped(4) : name));
        } else {
            QCOMPARE(made, QStringList{file});
        }
    }

    void savedOnlyBesideTheDatabaseAndOverAFileOnlyWhenAsked()
    {
        DesignerFixture f;
        f.window->addText();
        QTemporaryDir elsewhere;
        // The temporary folder is outside the shop's folder, so the save is refused with a message
        // and no file is left there.
        QVERIFY(!f.window->saveAs(elsewhere.filePath(QStringLiteral("fis.fr3"))));
        QVERIFY(f.shop.env.dialogs().lastText().startsWith(QStringLiteral("Tasarım dosyaları programın klasörüne kaydedilir")));
        QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("fis.fr3"))));

        // a name without the pattern gets it, so no other file of the folder is written over
        QVERIFY(f.window->saveAs(f.shop.env.path(QStringLiteral("veritabani.db"))));
        QVERIFY(QFile::exists(f.shop.env.path(QStringLiteral("veritabani.db.fr3"))));
        // The fixture's one product is still counted, so the database still reads as it was.
        QCOMPARE(f.shop.connection->scalar(QStringLiteral("SELECT COUNT(*) FROM [Urunler]")).toInt(), 1);

        writeFile(f.shop.env.path(QStringLiteral("eski.fr3")), "eski");
        // The queued No answers the overwrite question, so saveAs returns false and the old
        // content stays.
        f.shop.env.dialogs().queue(dialogs::Answer::No);
        QVERIFY(!f.window->saveAs(f.shop.env.path(QStringLiteral("eski.fr3"))));
        QCOMPARE(f.shop.env.dialogs().lastText(), QStringLiteral("\"eski.fr3\" dosyası zaten var. Üzerine yazılsın mı?"));
        QFile old(f.shop.env.path(QStringLiteral("eski.fr3")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("eski"));
    }
};

DORNIKA_TEST(TestDesignerSafety)
#include "TestDesignerSafety.moc"
