#pragma once

#include "TAboutBox.h"

class QFrame;

namespace shell {

// The help-topics window `AboutBox3` ("Program Yardım Konuları"): fixed texts
// on the keyboard shortcuts and the users' rights. Its "Tamam" closes the
// about window too when that is shown.
class TAboutBox3 : public TAboutBox
{
    Q_OBJECT
public:
    explicit TAboutBox3(QWidget *parent = nullptr);
    ~TAboutBox3() override;

    QFrame *KonularPaneli = nullptr; // the panel of fixed texts

public Q_SLOTS:
    void OKButtonClick() override;
};

// the program's help-topics window (nullptr before it is created)
TAboutBox3 *AboutBox3();

} // namespace shell
