#pragma once

#include "KeyboardWindow.h"

#include <QSize>

namespace sales {

// "DORNIKA KLAVYE": digits, the Turkish capital letters, a few signs and two
// mail domains, the typed text visible under the keys. It lies along the
// bottom of the screen, as wide as the screen, laid out at 1009 x 396 and
// scaled by the screen's width over 1021.
class TFormKlavye : public KeyboardWindow
{
    Q_OBJECT
public:
    // screen: the screen to lay out for (the primary screen's when empty)
    explicit TFormKlavye(QSize screen = {});

    static const QStringList &mailDomains();
};

} // namespace sales
