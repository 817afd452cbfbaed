#pragma once

#include <QPointer>
#include <QString>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace frame {

// Tells a barcode scanner from a person at the keyboard. A scanner types the
// code's digits and Enter a few milliseconds apart; a person, even a fast one
// on the number row, leaves around a hundred between keys. Digits that
// follow each other closer than MaxGapMs and end in an Enter as close are a
// scan, whatever control they were typed into.
class ScanBurst
{
public:
    // Measured under Xvfb: `xdotool type --delay 5` stamps its keys 1-2 ms
    // apart, and an Enter sent by a second xdotool run follows 22 ms after the
    // last digit; a scanner's keyboard interface sends a few ms apart. A person
    // at 120 words a minute averages 100 ms a key and cannot keep four keys in
    // a row under 50 ms each, which a scan of three digits and Enter needs.
    static constexpr unsigned long MaxGapMs = 50;
    static constexpr int MinDigits = 3;  // the shortest code the shop prints

    // a key's text that a scanner types: one ASCII digit
    static bool isDigitKey(const QString &typed);
    // a key at timestamp close enough after one at previous to be the same burst
    // (ms; 0: unknown, never part of a burst)
    static bool follows(unsigned long previous, unsigned long timestamp);

    // a digit key at timestamp (ms; 0: unknown, never part of a scan); true
    // when it starts a new run, so the control it goes to is as it was before
    bool digit(QChar c, unsigned long timestamp);
    // Enter: true when it ends a scan, whose code is digits(). However late the
    // Enter comes (a slow scanner suffix, a Bluetooth link, a busy machine), the
    // burst of digits before it was no person's.
    bool enter();
    // any other key
    void reset();
    const QString &digits() const { return m_digits; }

private:
    QString m_digits;
    unsigned long m_last = 0;
};

// A window's own barcode field: a scan typed anywhere in that window lands
// there, never in the sales screen behind it.
void markBarcodeField(QLineEdit *field);
// the window's shown barcode field, or nullptr
QLineEdit *barcodeFieldOf(const QWidget *window);

// A window with a barcode field takes a scan typed anywhere in it: the keys of
// the window's other controls pass through keyPressed(), and an Enter that
// ends a scan hands the code over, the control the digits went into getting
// back the text it had before them.
class ScanRouting
{
public:
    // a key pressed in receiver, a control of the window other than its
    // barcode field: the scanned code when this key ends a scan
    std::optional<QString> keyPressed(QWidget *receiver, const QKeyEvent &key);
    // a key typed in the barcode field itself, where it belongs
    void reset() { m_burst.reset(); }

private:
    ScanBurst m_burst;
    QPointer<QWidget> m_target;  // the control a run of digits began in
    QString m_targetText;        // its text before the run
};

} // namespace frame
