#include "LineAmounts.h"

namespace invoices {

LineAmounts lineAmounts(const LineInput &line)
{
    using Wide = __int128;
    // a percentage p (ten-thousandths) as a fraction is p / 1e6
    constexpr Wide kPart = 1'000'000;
    LineAmounts out;
    out.tutar = line.fiyat * line.miktar;
    const Wide t = out.tutar.raw();
    const Wide i1 = line.iskonto1.raw();
    const Wide i2 = line.iskonto2.raw();
    // d1 + d2 = t × i1 + (t − t × i1) × i2 = t × (i1 + (1 − i1) × i2), over kPart²
    const Wide share = i1 * kPart + (kPart - i1) * i2;
    out.iskontoNet = Money::fromQuotient(t * share, kPart * kPart);
    out.iskontoTutar = Money::fromQuotient(t * kPart * kPart - t * share, kPart * kPart);
    const Wide vat = Wide(line.kdv) * (t - out.iskontoNet.raw());
    out.kdvNet = Money::fromQuotient(vat, 100);
    out.kdvTutar = Money::fromQuotient(t * 100 + vat, 100);
    return out;
}

} // namespace invoices
