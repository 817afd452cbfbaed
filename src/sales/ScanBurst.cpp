/*
 * Tracks a run of digit keys close enough in time to be a scanner's, and decides at Enter whether
 * the run was a scan.
 */
#include "ScanBurst.h"

namespace sales {

bool ScanBurst::isDigitKey(const QString &typed)
{
    // Only ASCII 0 to 9 pass; other Unicode digits fail the first test.
    return typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isDigit();
}

bool ScanBurst::follows(unsigned long previous, unsigned long timestamp)
{
    // Zero stands for no earlier key. With previous 1000, a timestamp from 1000 to 1000 + MaxGapMs
    // follows; anything earlier does not.
    return timestamp != 0 && previous != 0 && timestamp >= previous && timestamp - previous <= MaxGapMs;
}

bool ScanBurst::digit(QChar c, unsigned long timestamp)
{
    const bool starts = m_digits.isEmpty() || !follows(m_last, timestamp);
    if (starts)
        m_digits.clear();
    m_digits += c;
    m_last = timestamp;
    return starts;
}

bool ScanBurst::enter(unsigned long timestamp)
{
    // A scan keeps its digits and time; anything else clears them.
    const bool scan = m_digits.size() >= MinDigits && follows(m_last, timestamp);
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
