#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace products {

// What the product windows need of the sales screen (`FormUrunSatis`). The
// sales screen implements it and registers itself with setSalesScreen() when
// it is created (and clears it when it goes). Without a registered sales screen
// the product windows have nobody to disable or update.
class SalesScreenLink
{
public:
    virtual ~SalesScreenLink() = default;

    // The window whose input the windows opened over the sales screen block while
    // they are open and enable again when they close.
    virtual QWidget *salesScreenWindow() = 0;

    // Writes the captions of the quick-sale buttons, by button name ("hizli1"..
    // "hizli232", "Button1".."Button192", see QuickButtonCaptions.h); a button
    // not named is emptied.
    virtual void setQuickButtonCaptions(const QHash<QString, QString> &captions) = 0;
};

SalesScreenLink *salesScreen();
void setSalesScreen(SalesScreenLink *link);

// Blocks or gives back the input of the registered sales screen; nothing without one.
void setSalesScreenEnabled(bool enabled);

} // namespace products
