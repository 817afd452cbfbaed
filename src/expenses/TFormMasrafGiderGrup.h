#pragma once

#include "db/DataSet.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class GridModel;
}
namespace frame {
class MainWindowServices;
class WorkingWindow;
} // namespace frame

namespace expenses {

class Expenses;

// "MASRAF GRUP EKLE LİSTELE": adds expense groups, renames them in the grid,
// searches and deletes them; a second group of a name and the deletion of a
// group that expenses are filed under are refused. While open it holds a one-window claim of its
// own and keeps the main window disabled.
class TFormMasrafGiderGrup : public QWidget
{
    Q_OBJECT
public:
    explicit TFormMasrafGiderGrup(frame::MainWindowServices &main);
    ~TFormMasrafGiderGrup() override;

    static TFormMasrafGiderGrup *open(frame::MainWindowServices &main);

    db::DataSet dSetGruplar;

    QLineEdit *Edit1;      // "GRUP ADI"
    QPushButton *BitBtn1;  // "EKLE"
    QLineEdit *GrupAdi;    // "Adı": the search
    QPushButton *temizle;  // "Yenile"
    QTableView *DBGrid1;
    QPushButton *sil;      // "SİL"
    QPushButton *kapat;    // "    KAPAT    "

public Q_SLOTS:
    void BitBtn1Click();
    void Edit1Enter();
    void GrupAdiChange();
    void temizleClick();
    void silClick();
    void kapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Expenses expenses();

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
    db::GridModel *m_model = nullptr;
};

} // namespace expenses
