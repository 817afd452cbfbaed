#pragma once

#include "ProductPicker.h"

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class DataSet;
class GridModel;
}

namespace frame {
class MainWindowServices;
}

namespace products {

// "Ürün/Stok Listesi": the product picker through which a window chooses a
// product (see ProductPicker.h, the way other windows open it). It lists every
// product by name, narrows the list by a name search as the user types, and
// hands the double-clicked product to its target; a pick closes it. It owns no
// table and takes no part in the one-window claim.
//
// One picker is open at a time (`FormUrunListesi`: current()): opening one
// closes any other. A picker opened from a window closes with that window.
class TFormUrunListesi : public QWidget
{
    Q_OBJECT
public:
    // shows a picker for target, owned as openProductPicker() says
    static TFormUrunListesi *open(frame::MainWindowServices &main, ProductPickTarget &target, QWidget *over);
    // the open picker, nullptr when none
    static TFormUrunListesi *current();

    ~TFormUrunListesi() override;

    db::DataSet &dsetUrunler() { return *m_list; }
    // what a pick is handed to; nullptr once closed
    ProductPickTarget *target() const { return m_target; }

    QLineEdit *urunAdi;
    QPushButton *BitBtn18; // on-screen keyboard
    QTableView *DBGrid1;
    QPushButton *BitBtn1;  // "Kapat"

public Q_SLOTS:
    // the search; the on-screen keyboard runs it after writing into urunAdi
    void urunAdiChange();
    void DBGrid1DblClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TFormUrunListesi(frame::MainWindowServices &main, QWidget *owner, ProductPickTarget &target);
    void search(const QString &text);

    frame::MainWindowServices &m_main;
    ProductPickTarget *m_target; // nullptr once closed, or once a target that is a QObject has gone
    std::unique_ptr<db::DataSet> m_list;
    db::GridModel *m_model = nullptr;
    QString m_searched; // the text of the last search
};

} // namespace products
