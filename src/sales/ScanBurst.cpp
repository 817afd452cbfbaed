#include "ScanBurst.h"

namespace sales {

bool ScanBurst::follows(unsigned long timestamp) const
{
    return timestamp != 0 && m_last != 0 && timestamp >= m_last && timestamp - m_last <= MaxGapMs;
}

bool ScanBurst::digit(QChar c, unsigned long timestamp)
{
    const bool starts = m_digits.isEmpty() || !follows(timestamp);
    if (starts)
        m_digits.clear();
    m_digits += c;
    m_last = timestamp;
    return starts;
}

bool ScanBurst::enter(unsigned long timestamp)
{
    const bool scan = m_digits.size() >= MinDigits && follows(timestamp);
    if (!scan)
        reset();
    return scan;
}

void ScanBurst::reset()
{
    m_digits.clear();
    m_last = 0;
}

} // namespace sales
