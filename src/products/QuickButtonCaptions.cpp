/*
 * Maps the codes stored in `HizliButonNo` to sales-screen button names and builds their captions
 * from the name and the rounded sale price. quickButtonCaptions reads every product holding a
 * code, and refreshQuickButtonCaptions hands the result to the registered sales screen.
 * placeOnQuickButton writes a code and then refreshes; takeOffQuickButton only clears the code.
 */
#include "QuickButtonCaptions.h"

#include "SalesScreenLink.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Query.h"

namespace products {

namespace {

// Each start opens a block of 32 codes, and code n gives "hizli" + (n - 100): 141 gives hizli41.
constexpr int kFirstPanelStarts[] = {101, 141, 181, 221, 261, 301};

// the price rounded to ten significant digits (only prices above 99.999.999
// lose a decimal to it)
Money toSignificantDigits(Money value, int digits)
{
    int wholeDigits = 0;
    for (qint64 whole = value.abs().wholePart(); whole > 0; whole /= 10)
        ++wholeDigits;
    const int decimals = digits - wholeDigits;
    // Up to six whole digits keep all four stored decimals.
    if (decimals >= 4)
        return value;
    qint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const qint64 raw = value.abs().raw();
    const qint64 rounded = (raw + step / 2) / step * step;
    return Money::fromRaw(value.isNegative() ? -rounded : rounded);
}

} // namespace

QString quickButtonName(const QString &code)
{
    bool ok = false;
    const int n = code.toInt(&ok);
    // The round trip rejects "0101", "+101" and " 101".
    if (!ok || QString::number(n) != code)
        return QString();
    for (int start : kFirstPanelStarts)
        if (n >= start && n < start + 32)
            return QStringLiteral("hizli%1").arg(n - 100);
    if (n >= 501 && n <= 692)
        return QStringLiteral("Button%1").arg(n - 500);
    return QString();
}

QString quickButtonCaption(const QString &urunAdi, Money birimSatisFiyati)
{
    // the caption rule names the empty currency symbol, whatever symbol a
    // window has set at the moment
    return urunAdi + QStringLiteral("\r\n") + trtext::formatN2(toSignificantDigits(birimSatisFiyati, 10));
}

QHash<QString, QString> quickButtonCaptions(db::Connection &connection)
{
    QHash<QString, QString> result;
    db::Query q = connection.query(
        // "> ''" and a computed order let the quick-button index answer, not a scan of every product
        QStringLiteral("SELECT [HizliButonNo], [UrunAdi], [BirimSatisFiyati] FROM [Urunler] "
                       "WHERE [HizliButonNo] > '' ORDER BY [UrunNo] + 0"));
    while (q.next()) {
        const QString button = quickButtonName(q.text(0));
        // The rows come by key, so the first product holding a code keeps the button.
        if (!button.isEmpty() && !result.contains(button))
            result.insert(button, quickButtonCaption(q.text(1), q.money(2)));
    }
    return result;
}

void refreshQuickButtonCaptions(db::Connection &connection)
{
    if (SalesScreenLink *sales = salesScreen())
        sales->setQuickButtonCaptions(quickButtonCaptions(connection));
}

void placeOnQuickButton(db::DataSet &tableUrunler, int urunNo, const QString &code)
{
    {
        auto narrowed = tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), urunNo));
        if (tableUrunler.isEmpty())
            throw Error(QStringLiteral("Seçilen stok bulunamadı; başka bir işlemle silinmiş olabilir."));
        auto editing = tableUrunler.editing();
        tableUrunler.setText(QStringLiteral("HizliButonNo"), code);
        tableUrunler.post();
    }
    refreshQuickButtonCaptions(tableUrunler.connection());
}

void takeOffQuickButton(db::Connection &connection, int urunNo)
{
    // Captions are not refreshed here.
    connection.updateByKey(QStringLiteral("Urunler"), urunNo, {{QStringLiteral("HizliButonNo"), QString()}});
}

} // namespace products
