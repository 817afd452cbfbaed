#pragma once

#include "NameListWindow.h"

namespace products {

// "Ürün Birimleri": lists, searches, adds, edits in place and deletes the
// units of measure (`UrunBirimleri`). Opened from the main menu
// "Stok Birim Ekle && Listele" (`N2`). Closing reads the shared unit table
// again, so the product windows offer the units added here.
class TFormUrunBirimleri : public NameListWindow
{
    Q_OBJECT
public:
    static TFormUrunBirimleri *open(frame::MainWindowServices &main);

    QLineEdit *Edit1;     // the new unit's name
    QPushButton *BitBtn2; // "Kaydet"
    QTableView *DBGrid2;

public Q_SLOTS:
    void Edit1Enter();
    void BitBtn1Click();
    void silClick();
    void temizleClick();

protected:
    void closing() override;

private:
    explicit TFormUrunBirimleri(frame::MainWindowServices &main);
};

} // namespace products
