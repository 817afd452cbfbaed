#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace frame {

// Tells a barcode scanner from a person at the keyboard. A scanner types the
// code's digits a few milliseconds apart; a person, even a fast one on the
// number row, leaves around a hundred between keys.
namespace ScanBurst {

// Measured under Xvfb: `xdotool type --delay 5` stamps its keys 1-2 ms apart;
// a scanner's keyboard interface sends a few ms apart. A person at 120 words a
// minute averages 100 ms a key and cannot keep three keys in a row under 50 ms
// each. A busy machine can stall a scanner's keys by more than that in the
// middle of a code: the routing below puts such pieces back together.
inline constexpr unsigned long MaxGapMs = 50;
inline constexpr int MinDigits = 3;  // the shortest code the shop prints

// a key's text that a scanner types: one ASCII digit
bool isDigitKey(const QString &typed);
// a key at timestamp close enough after one at previous to be the same burst
// (ms; 0: unknown, never part of a burst)
bool follows(unsigned long previous, unsigned long timestamp);

} // namespace ScanBurst

// A box whose text is not shown (a password): its keys are never a scan's,
// whatever their pace, and are never looked at, kept or put anywhere else.
bool isSecretBox(const QWidget *w);

// A window's own barcode field: a scan typed anywhere in that window lands
// there, never in the sales screen behind it.
void markBarcodeField(QLineEdit *field);
// the window's shown barcode field, or nullptr
QLineEdit *barcodeFieldOf(const QWidget *window);
// A window in front of which nothing may be rung up (the login, a question
// about the sale on the screen): a scan typed there, or in a window it owns,
// is not kept for later but told in a box over it, reason ("Giriş ekranı
// açıkken ürün eklenemez.") naming why. An empty reason takes the mark off.
void markRefusingScans(QWidget *window, const QString &reason);
// the reason of window's refusal; empty when it takes scans
QString scanRefusal(const QWidget *window);

// True while a scan's digits are being taken back out of control, the box
// they went into: a window whose list follows that box's text shows again
// what it showed before them.
bool isTakingBackScan(const QWidget *control);

// A window with a barcode field takes a scan typed anywhere in it: the keys of
// the window's other controls pass through keyPressed(), and an Enter that
// ends a scan hands the code over, the control the digits went into getting
// back the text it had before them.
//
// The digits typed into one control since its last other key fall into runs,
// each of keys closer than MaxGapMs. An Enter (however late: a slow scanner
// suffix, a Bluetooth link, a busy machine) ends a scan when some run has
// MinDigits or more: no person typed that. The code is the longest ending of
// the digits that names a known code; failing that, the last runs of two or
// more digits, which a stall cut apart. A single digit before them is a
// person's (a multiplier typed before the scan) and stays where it was typed.
// A key typed into a password box (isSecretBox) ends what came before it and
// is no part of any run: a password typed at a scanner's pace stays in its
// box, and its Enter does the window's work.
class ScanRouting
{
public:
    // whether a code names something the window knows (a product's barcode)
    void setKnownCode(std::function<bool(const QString &)> known) { m_known = std::move(known); }
    // a key pressed in receiver, a control of the window other than its
    // barcode field: the scanned code when this key ends a scan
    std::optional<QString> keyPressed(QWidget *receiver, const QKeyEvent &key);
    // a key typed in the barcode field itself, where it belongs
    void reset();

private:
    struct Run {
        QString digits;
        QString textBefore;  // the control's text before the run's first digit
    };

    std::function<bool(const QString &)> m_known;
    QList<Run> m_runs;
    QPointer<QWidget> m_target;  // the control the digits went into
    unsigned long m_last = 0;
    // the last key looked at, compared by address only: a control may hand a
    // key on (a grid opening a cell's editor with it), and it counts once
    const void *m_lastKey = nullptr;
    unsigned long m_lastStamp = 0;
    int m_lastCode = 0;
    QPointer<QWidget> m_lastReceiver;
};

} // namespace frame
