#pragma once

#include "KeyboardWindow.h"

namespace sales {

// "DORNIKA NUM KLAVYE": "1" to "9", "SİL", "0" and "KAPAT" on rounded keys,
// centred on the screen, with the title bar's close button (which closes it
// without "KAPAT"'s work). What is typed shows above the keys. With a comma
// key (for an amount with kuruş) "," stands beside "0" and "KAPAT" takes a
// row of its own.
class TFormKlavye2 : public KeyboardWindow
{
    Q_OBJECT
public:
    explicit TFormKlavye2(bool commaKey = false);

    // shown against the right edge of the screen rather than in its middle,
    // beside a window moved to the left edge, whose fields stay in sight
    void keepToTheRight() { m_right = true; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_right = false;
};

} // namespace sales
