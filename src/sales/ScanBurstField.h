#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QLineEdit;

namespace sales {

// A barcode field's handling of a scanner's burst of digits, which come a few
// milliseconds apart and which no eye follows. The field's repaint is held:
// painting it (and sending it to the screen) after each digit costs more than
// the scan itself. A digit is painted once no other follows it within the
// burst's gap; a burst is painted when it ends: after any other key (its
// Enter) has been handled, or once no key has come for the gap. A field that
// ends as it was shown (emptied by the scan's Enter) is not painted at all. A
// person's keys, further apart, show one by one, a gap late.
//
// A digit within a burst is also typed the short way: the field's own key
// handling checks each key against every editing shortcut and restarts its
// cursor's blink twice, which the held field would not show.
class ScanBurstField : public QObject
{
public:
    explicit ScanBurstField(QLineEdit *field);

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
    void quietOrNot();
    void release();

    QLineEdit *m_field;
    QTimer m_quiet; // no key for the burst's gap
    QElapsedTimer m_sinceDigit; // the timer is not started again for every digit
    unsigned long m_last = 0;
    bool m_holding = false;
    Shown m_before; // what the field showed when the hold began
};

} // namespace sales
