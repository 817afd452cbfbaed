/*
 * Runs the report command as a separate process over a small SQLite shop and checks what it
 * prints. createShop builds the database, and the sample designs are saved beside it under
 * relative names, so each test sets up its environment before starting the command.
 * rendersADesignOverTheShop first asks the command to write its built-in label, then runs one row
 * of arguments. It looks for the expected strings in the PDF text on success, or in the error
 * output on failure. toldInTheProgramsWords loads a broken design both in-process and through the
 * command, and requires the same message from both.
 */
#include "TestRegistry.h"
#include "TestEnvironment.h"

#include "ExternalTools.h"
#include "SampleDesigns.h"

#include "core/Error.h"
#include "report/DesignFile.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// A small shop: amounts as integer ten-thousandths, dates as ISO text, the
// sale price declared INTEGER so that only --money makes it an amount.
void createShop(const QString &path)
{
    // A named connection keeps this setup apart from any default connection. The handle lives in
    // the inner block so that it is gone before removeDatabase, which Qt warns about while a
    // handle is still in use.
    const QString connection = QStringLiteral("shop-for-command");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        const char *statements[] = {
            "CREATE TABLE ayarlar (AyarlarNo INTEGER PRIMARY KEY, magazaAdi TEXT, kisiAdi TEXT, magazaAdresi TEXT,"
            " InternetAdresi TEXT, notlar TEXT)",
            "INSERT INTO ayarlar VALUES (1, 'ÇİÇEK MARKET', 'Ayşe Öztürk', 'Şişli', 'www.cicek.com.tr', '')",
            "CREATE TABLE Urunler (UrunNo INTEGER PRIMARY KEY, SeriNumarasi TEXT, UrunAdi TEXT, GrupAdi TEXT,"
            " SonKullanmaTarihi DATETIME, StoktakiBirimMiktari MONEY, StoktakiBirimMiktari2 MONEY,"
            " BirimAlisFiyati MONEY, BirimSatisFiyati INTEGER)",
            "INSERT INTO Urunler VALUES (1, '8690000000017', 'Süzme Bal', 'GENEL', '2025-07-03 00:00:00',"
            " 20000, 20000, 100000, 125000)",
            "INSERT INTO Urunler VALUES (2, '8690000000024', 'Ayran 1 L', 'İÇECEK', NULL, 30000, 30000, 150000,"
            " 12345000)",
        };
        // Each failing statement is reported with its SQL text. A failed QVERIFY returns from this
        // helper only, so the calling test goes on with a partial shop but is still marked failed.
        for (const char *sql : statements)
            QVERIFY2(q.exec(QString::fromUtf8(sql)), sql);
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

class TestReportCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rendersADesignOverTheShop_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");   // in the PDF, or in the error output
        // Prices are stored in ten-thousandths: 125000 prints as 12,50 and 12345000 as 1.234,50.
        // This holds only because --money names BirimSatisFiyati, whose column is declared
        // INTEGER.
        QTest::newRow("list over whole tables")
            << QStringList{"liste.fr3", "liste.pdf", "--db", "dukkan.db", "--money", "BirimSatisFiyati"} << 0
            << QStringList{"ÇİÇEK MARKET", "STOK/ÜRÜN LİSTESİ", "Grup Adı : İÇECEK", "Süzme Bal", "07.03.2025",
                           "12,50", "1.234,50", "TOPLAM ÜRÜN SAYISI : 2"};
        QTest::newRow("label of one product")
            << QStringList{"etiket.fr3", "etiket.pdf", "--db", "dukkan.db", "--money", "BirimSatisFiyati", "--source",
                           "frxDBDatasetURUNLER=SELECT * FROM Urunler WHERE SeriNumarasi = '8690000000024'"}
            << 0 << QStringList{"Ayran 1 L", "1.234,50", "8690000000024"};
        QTest::newRow("missing design")
            << QStringList{"yok.fr3", "yok.pdf", "--db", "dukkan.db"} << 1
            << QStringList{"Rapor tasarım dosyası bulunamadı: yok.fr3"};
        QTest::newRow("missing database")
            << QStringList{"etiket.fr3", "etiket.pdf", "--db", "yok.db"} << 1
            << QStringList{"Veritabanı bulunamadı: yok.db"};
        // yerlesik.fr3 exists only because the test writes it with --built-in before every row
        // runs.
        QTest::newRow("built-in label written, then rendered")
            << QStringList{"yerlesik.fr3", "yerlesik.pdf", "--db", "dukkan.db", "--money", "BirimSatisFiyati",
                           "--source", "frxDBDatasetURUNLER=SELECT * FROM Urunler WHERE UrunNo = 1"}
            << 0 << QStringList{"Süzme Bal", "12,50", "8690000000017"};
    }
    void rendersADesignOverTheShop()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        TestEnvironment env;
        createShop(env.path(QStringLiteral("dukkan.db")));
        report::DesignFile::save(samples::productList(), QStringLiteral("liste.fr3"));
        report::DesignFile::save(samples::label(), QStringLiteral("etiket.fr3"));

        // The built-in label is written for every row, not only the row that uses it, and it must
        // succeed, so a broken --built-in fails all rows.
        QProcess builtIn;
        builtIn.start(QStringLiteral(DORNIKA_REPORT_COMMAND),
                      {QStringLiteral("--built-in"), QStringLiteral("etiket"), QStringLiteral("yerlesik.fr3")});
        QVERIFY(builtIn.waitForFinished(60000));
        QCOMPARE(builtIn.exitCode(), 0);

        QProcess command;
        command.start(QStringLiteral(DORNIKA_REPORT_COMMAND), arguments);
        QVERIFY(command.waitForFinished(60000));
        const QString errors = QString::fromUtf8(command.readAllStandardError());
        QCOMPARE(command.exitCode(), exitCode);
        // arguments.at(1) is the output PDF path in every successful row; a row that moved it
        // elsewhere would read the wrong file.
        const QString text = exitCode == 0 ? externaltools::pdfText(arguments.at(1)) : errors;
        for (const QString &s : expected)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" not in:\n") + text + errors));
    }

    // A design file's faults are told in the program's words, Qt's own included.
    void toldInTheProgramsWords_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QByteArray start = "<dornika-report version=\"1\"><page/><page-items>";
        // The literal is split after \xC7 because a hex escape takes every following hex digit;
        // without the split, the a of ay would join the escape.
        QTest::newRow("not UTF-8") << start + "<text>\xC7" "ay</text></page-items></dornika-report>"
                                   << "satır 1: Yanlış kodlanmış içerikle karşılaşıldı.";
        // Only the opening tags are given, so the parser reaches the end of input inside open
        // elements.
        QTest::newRow("cut short") << start << "satır 1: Belgenin erken sonu.";
        // 1001 line items is one over the limit of 1.000 named in the message.
        QTest::newRow("an item more") << start + QByteArray("<line/>").repeated(1001) + "</page-items></dornika-report>"
                                      << "satır 1: Tasarımda çok fazla öğe var (en çok 1.000).";
    }
    void toldInTheProgramsWords()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        TestEnvironment env;
        createShop(env.path(QStringLiteral("dukkan.db")));
        QFile file(env.path(QStringLiteral("bozuk.fr3")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const QString told = QStringLiteral("Rapor tasarım dosyası okunamadı: bozuk.fr3\n") + reason;
        QString inTheProgram;
        // If load does not throw, inTheProgram stays empty and the comparison below fails.
        try {
            report::DesignFile::load(QStringLiteral("bozuk.fr3"));
        } catch (const Error &e) {
            inTheProgram = e.message();
        }
        QCOMPARE(inTheProgram, told);
        QProcess command;
        command.start(QStringLiteral(DORNIKA_REPORT_COMMAND),
                      {QStringLiteral("bozuk.fr3"), QStringLiteral("bozuk.pdf"), QStringLiteral("--db"), QStringLiteral("dukkan.db")});
        QVERIFY(command.waitForFinished(60000));
        QCOMPARE(command.exitCode(), 1);
        const QString said = QString::fromUtf8(command.readAllStandardError());
        // The message must be the last thing on standard error, on lines of its own. The command
        // may print other lines before it, but no text joined to it.
        QVERIFY2(said.endsWith(u'\n' + told + u'\n') || said == told + u'\n', qPrintable(said));
    }
};

DORNIKA_TEST(TestReportCommand)
#include "TestReportCommand.moc"
