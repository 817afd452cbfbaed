#include "LineAmounts.h"

#include "core/Kurus.h"

namespace invoices {

LineAmounts lineAmounts(const LineInput &line)
{
    using Wide = __int128;
    // a percentage p (ten-thousandths) as a fraction is p / 1e6
    constexpr Wide kPart = 1'000'000;
    LineAmounts out;
    out.tutar = kurus::quotient(Wide(line.fiyat.raw()) * line.miktar, 1);
    const Wide t = out.tutar.raw();
    const Wide i1 = line.iskonto1.raw();
    const Wide i2 = line.iskonto2.raw();
    // d1 + d2 = t × i1 + (t − t × i1) × i2 = t × (i1 + (1 − i1) × i2), over kPart²
    const Wide share = i1 * kPart + (kPart - i1) * i2;
    out.iskontoNet = kurus::quotient(t * share, kPart * kPart);
    out.iskontoTutar = out.tutar - out.iskontoNet;
    out.kdvNet = kurus::quotient(Wide(line.kdv) * out.iskontoTutar.raw(), 100);
    out.kdvTutar = out.tutar + out.kdvNet;
    return out;
}

} // namespace invoices
