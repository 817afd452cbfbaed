/*
 * Works out the net amount of a wage payment while the total and the deduction are being typed,
 * and writes the payment row. The two net helpers share `difference`, which subtracts the parsed
 * deduction from the parsed total. `save` turns each amount text into a column value with
 * `amountValue`, refuses the whole payment if any text is not an amount, and checks with
 * `StaffRegister` that a chosen member still exists. Only after both checks does it insert into
 * `PersonelOdemeler`.
 */
#include "StaffPayments.h"

#include "StaffRegister.h"

#include "core/TurkishText.h"
#include "db/Connection.h"

namespace staff {

namespace {

// Total less deduction as `formatShort` text, for example "100" and "15" give the text of 85.
// nullopt when either text fails to parse, which leaves the caller's net field as it was.
std::optional<QString> difference(const QString &total, const QString &deduction)
{
    const auto a = trtext::parseAmountOrZero(total);
    const auto b = trtext::parseAmountOrZero(deduction);
    if (!a || !b)
        return std::nullopt;
    return trtext::formatShort(*a - *b);
}

// an amount field's value: null when empty, nullopt when not an amount
std::optional<QVariant> amountValue(const QString &text)
{
    // A blank or whitespace-only field stores NULL instead of being refused, so a payment may
    // leave any of the three amounts empty.
    if (text.trimmed().isEmpty())
        return QVariant();
    // Here the strict parse is used, so non-empty text that is not an amount yields nullopt, and
    // `save` then refuses the payment.
    const auto amount = trtext::parseAmount(text);
    if (!amount)
        return std::nullopt;
    return QVariant::fromValue(*amount);
}

} // namespace

std::optional<QString> StaffPayments::netAfterTotalChange(const QString &total, const QString &deduction)
{
    const std::optional<QString> net = difference(total, deduction);
    // A failed parse or a typed deduction returns the computed net. Only an empty deduction
    // returns the total text itself, so "100" stays exactly as typed rather than being
    // reformatted.
    if (!net || !deduction.isEmpty())
        return net;
    return total;
}

std::optional<QString> StaffPayments::netAfterDeductionChange(const QString &total, const QString &deduction)
{
    const std::optional<QString> net = difference(total, deduction);
    // Mirror of the total case. With an empty total the net is "-" joined to the deduction as
    // typed, so deduction "15" shows "-15".
    if (!net || !total.isEmpty())
        return net;
    return QLatin1Char('-') + deduction;
}

const QString &StaffPayments::notAnAmountMessage()
{
    static const QString text =
        QStringLiteral("Lütfen Toplam Ödenen, Kesinti ve Net Ödenen Alanlarına Geçerli Bir Tutar Giriniz.");
    return text;
}

const QString &StaffPayments::savedMessage()
{
    static const QString text = QStringLiteral("Personel Ödemesi Başarıyla Alındı ve Kaydedildi..");
    return text;
}

std::optional<QString> StaffPayments::save(const StaffPayment &p, const QDate &today)
{
    const auto total = amountValue(p.toplamTutar);
    const auto deduction = amountValue(p.vergi);
    const auto net = amountValue(p.netOdenen);
    // All three amounts are checked before anything is written. A single bad field returns the
    // message, and no row is inserted.
    if (!total || !deduction || !net)
        return notAnAmountMessage();
    // a member chosen from the list but deleted since: no payment to nobody
    if (!p.personelNo.isEmpty() && !StaffRegister(m_connection).exists(p.personelNo))
        return StaffRegister::goneMessage();
    // An empty `personelNo` skips the existence check, so a typed name that matches nobody is
    // saved with an empty number. Dates are written as `formatDate` text, and the recorder stamp
    // is the fixed administrator pair.
    m_connection.insert(QStringLiteral("PersonelOdemeler"),
                        {
                            {QStringLiteral("PersonelAdi"), p.personelAdi},
                            {QStringLiteral("PersonelNo"), p.personelNo},
                            {QStringLiteral("OdemeTuru"), p.odemeTuru},
                            {QStringLiteral("OdenenTarih"), trtext::formatDate(p.odenenTarih)},
                            {QStringLiteral("HesapNo"), p.hesapNo},
                            {QStringLiteral("ToplamTutar"), *total},
                            {QStringLiteral("Vergi"), *deduction},
                            {QStringLiteral("NetOdenen"), *net},
                            {QStringLiteral("Not"), p.note},
                            {QStringLiteral("KayitTarihi"), trtext::formatDate(today)},
                            {QStringLiteral("Kayiteden"), kStaffRecorder},
                            {QStringLiteral("KayitedenNo"), kStaffRecorderNo},
                        });
    // nullopt is the only result that means a row was inserted.
    return std::nullopt;
}

} // namespace staff
