#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QLineEdit;

namespace sales {

// Holds a field's repaint while a scanner types into it. A scanner's digits
// come a few milliseconds apart, and painting the field (and sending it to
// the screen) after each one costs more than the scan itself; no eye follows
// them. A digit is painted once no other follows it within the burst's gap;
// a burst is painted when it ends: after any other key (its Enter) has been
// handled, or once no key has come for the gap. A field that ends as it was
// shown (emptied by the scan's Enter) is not painted at all. A person's keys,
// further apart, show one by one, a gap late.
class ScanBurstPainting : public QObject
{
public:
    explicit ScanBurstPainting(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Shown {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const;
    void hold();
    void release();

    QLineEdit *m_field;
    QTimer m_quiet; // no key for the burst's gap
    unsigned long m_last = 0;
    bool m_holding = false;
    Shown m_before; // what the field showed when the hold began
};

} // namespace sales
