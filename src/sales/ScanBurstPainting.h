#pragma once

#include <QObject>
#include <QTimer>

class QLineEdit;

namespace sales {

// Holds a field's repaint while a scanner types into it. A scanner's digits
// come a few milliseconds apart, and painting the field (and sending it to
// the screen) after each one costs more than the scan itself; no eye follows
// them. From the second digit of a burst on, the field is painted again only
// when the burst ends: at its Enter, at any other key, or once no key has
// come for the burst's gap. A person's keys, further apart, show one by one.
class ScanBurstPainting : public QObject
{
public:
    explicit ScanBurstPainting(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hold();
    void release();

    QLineEdit *m_field;
    QTimer m_quiet; // no key for the burst's gap
    unsigned long m_last = 0;
};

} // namespace sales
