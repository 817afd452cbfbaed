#include "SchemaUpgrade.h"

#include "Connection.h"
#include "NameKeys.h"
#include "SchemaSteps.h"
#include "Transaction.h"

#include "core/Error.h"

#include <algorithm>

namespace db {

namespace {

const QString kStampTable = QStringLiteral("SemaSurumu");

bool tableExists(Connection &conn, const QString &table)
{
    // the catalogue read afresh: the connection's own keeps no table found missing,
    // but the steps change layouts it would keep
    try {
        conn.dialect().readTable(conn, table);
        return true;
    } catch (const Error &) {
        return false;
    }
}

// The kept step, refused (nothing written yet) when this program cannot know
// the layout it stands for: a newer program's step, or no number at all.
int stamp(Connection &conn)
{
    if (!tableExists(conn, kStampTable))
        return 0;
    const QVariant kept = conn.scalar(QStringLiteral("SELECT MAX([Adim]) FROM [SemaSurumu]"));
    if (kept.isNull())
        return 0;
    bool number = false;
    const qlonglong step = kept.toString().trimmed().toLongLong(&number);
    if (!number)
        throw Error(QStringLiteral("Veritabanının şema adımı okunamıyor (SemaSurumu: \"%1\"); dosya bu programın "
                                   "tanımadığı bir biçimde. Dosyaya dokunulmadı. Dosya daha yeni bir DORNIKA'dan ise "
                                   "programı güncelleyin, değilse son yedeği geri yükleyin.")
                        .arg(kept.toString()));
    if (step > SchemaUpgrade::latest())
        throw Error(QStringLiteral("Veritabanı bu programdan daha yeni bir DORNIKA ile güncellenmiş: dosya %1. şema "
                                   "adımında, bu program en çok %2. adımı tanıyor. Dosyaya dokunulmadı. Programı "
                                   "güncelleyip tekrar başlatın.")
                        .arg(step)
                        .arg(SchemaUpgrade::latest()));
    return int(std::max<qlonglong>(step, 0));
}

void writeStamp(Connection &conn, int step)
{
    if (!tableExists(conn, kStampTable)) {
        const bool server = conn.engine() == Connection::Engine::SqlServer;
        conn.exec(Connection::scriptStatement(server ? QStringLiteral("CREATE TABLE [SemaSurumu]")
                                                     : QStringLiteral("CREATE TABLE \"SemaSurumu\""),
                                              conn.engine()));
    }
    if (conn.exec(QStringLiteral("UPDATE [SemaSurumu] SET [Adim] = ?"), {step}) == 0)
        conn.exec(QStringLiteral("INSERT INTO [SemaSurumu] ([Adim]) VALUES (?)"), {step});
}

} // namespace

const QList<SchemaUpgrade::Step> &SchemaUpgrade::steps()
{
    // New steps go at the end with the next number, and both schema scripts
    // stamp a new database with it.
    static const QList<Step> list = {
        {1, "ad sıralama anahtarları", namekeys::upgrade},
        {2, "uyarı dizinleri", steps::addAlertIndexes},
        {3, "sonradan eklenen tablolar", steps::addMissingTables},
        {4, "kesirli iade miktarları", steps::upgradeReturns},
        {5, "kasa sütunları", steps::addStationColumns},
        {6, "satılan ürün toplamları", steps::addSoldTotals},
        {7, "satılan ürünlerin günlük toplamları", steps::addDayTotals},
        {8, "günlük toplamların gün dizini", steps::addDayIndex},
        {9, "satışların günlük toplamları", steps::addSaleDayTotals},
        {10, "satılan ürün toplamlarının günleri", steps::addSoldTotalDays},
        {11, "fatura tarih dizinleri", steps::addInvoiceDateIndexes},
    };
    return list;
}

int SchemaUpgrade::latest() { return steps().last().number; }

int SchemaUpgrade::reached(Connection &conn) { return stamp(conn); }

bool SchemaUpgrade::addsTable(const QString &table)
{
    return table == kStampTable || steps::isAddedTable(table);
}

QList<int> SchemaUpgrade::bringUpToDate(Connection &conn)
{
    // a server database whose tables are not made yet gets them all, and its
    // step, from the script
    if (conn.engine() == Connection::Engine::SqlServer && !tableExists(conn, QStringLiteral("Urunler")))
        return {};
    QList<int> run;
    // read first: most openings change nothing, and another till may be writing
    const int kept = stamp(conn);
    for (const Step &step : steps()) {
        if (step.number <= kept)
            continue;
        Transaction tx(conn);
        // read again under the write lock: another till opening the same older
        // database may have taken this step meanwhile
        const int before = stamp(conn);
        if (before >= step.number)
            continue;
        try {
            step.run(conn);
            writeStamp(conn, step.number);
            tx.commit();
        } catch (const Error &e) {
            throw Error(QStringLiteral("Veritabanı güncellenemedi: %1. adım (%2) geri alındı; önceki adımlar yerinde, "
                                       "program bir sonraki açılışta bu adımı yeniden dener.\r%3")
                            .arg(step.number)
                            .arg(QString::fromUtf8(step.what), e.message()));
        }
        run << step.number;
    }
    return run;
}

} // namespace db
