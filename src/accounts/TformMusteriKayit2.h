#pragma once

#include "TformMusteriKayit.h"

#include <QPointer>

namespace accounts {

class TformMusteriBilgileriD;

// The customer record window over the sales screen: a stay-on-top tool
// window that keeps the sales screen disabled while it is open. It takes no
// part in the one-window rule and leaves the alert panels alone. Opened from
// the sales screen (its quick menu and Ctrl+M) and by the picker's
// "Cari Düzenle", which sends one customer to edit and gets the window back.
class TformMusteriKayit2 : public TformMusteriKayit
{
    Q_OBJECT
public:
    // salesScreen (may be null) is disabled until this window closes
    TformMusteriKayit2(frame::MainWindowServices &main, QWidget *salesScreen, QWidget *parent);

    // The sales screen's "Cari/Müşteri Ekle(CTRL+M)" and quick-menu button:
    // creates the window (the main window its owner) over the sales screen and shows it.
    static TformMusteriKayit2 *openOverSalesScreen(frame::MainWindowServices &main, QWidget *salesScreen);
    // The picker's "Cari Düzenle": the window over the picker, on that
    // customer (`gelencari2`); the picker is disabled until it closes.
    static TformMusteriKayit2 *openFromPicker(frame::MainWindowServices &main, TformMusteriBilgileriD &picker,
                                              int musteriNo);

    void gelencari2Click(TformMusteriBilgileriD &picker, int musteriNo);

protected:
    void openPicker() override;
    void customerPickerClosed() override;
    void afterEditSaved() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_salesScreen;
    QPointer<TformMusteriBilgileriD> m_picker;
};

} // namespace accounts
