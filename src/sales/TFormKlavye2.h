#pragma once

#include "KeyboardWindow.h"

namespace sales {

// "DORNIKA NUM KLAVYE": "1" to "9", "SİL", "0" and "KAPAT" on rounded keys,
// 393 x 388, centred on the screen, with the title bar's close button (which
// closes it without "KAPAT"'s work). Its typed text stays hidden; there is
// no decimal key.
class TFormKlavye2 : public KeyboardWindow
{
    Q_OBJECT
public:
    TFormKlavye2();

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace sales
