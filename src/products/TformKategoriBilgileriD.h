#pragma once

#include "NameListWindow.h"

class QComboBox;

namespace products {

// "STOK GRUP": lists, searches, adds, edits in place and deletes the product
// groups (`Kategoriler`) whose `yetki` is "0". Opened from the main menu
// "Stok Grup Ekle && Listele" (`menuKategoriBilgileriD`), whose check mark it
// clears when it closes; closing also reads the shared group table again, so
// the other windows see the groups changed here.
class TformKategoriBilgileriD : public NameListWindow
{
    Q_OBJECT
public:
    static TformKategoriBilgileriD *open(frame::MainWindowServices &main);

    QLineEdit *kategoriAdi;
    QComboBox *ComboKDVorani;
    QPushButton *BitBtn1; // "Kaydet"
    QTableView *DBGrid1;

public Q_SLOTS:
    void dSetgruplarAfterScroll();
    void BitBtn1Click();
    void silClick();
    void temizleClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closing() override;

private:
    explicit TformKategoriBilgileriD(frame::MainWindowServices &main);
};

} // namespace products
