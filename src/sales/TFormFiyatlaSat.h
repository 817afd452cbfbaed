#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class DataSet;
}

namespace sales {

class AmountGroupsModel;
class DrawnPicture;
class TFormUrunSatis;

// "FİYATLA SAT": an amount typed on its keypad and a group key pressed add
// one sell-by-amount line to the open sale. Its settings grid chooses the
// groups shown as keys and their profit rate. The sales screen is disabled
// while it is open; it is freed when it closes.
class TFormFiyatlaSat : public QWidget
{
    Q_OBJECT
public:
    explicit TFormFiyatlaSat(TFormUrunSatis &salesScreen);
    ~TFormFiyatlaSat() override;

    QLineEdit *Edit1;                 // the amount
    QList<QPushButton *> groupKeys;   // up to 18, each carrying its `KategoriNo`
    QPushButton *BitBtn2, *BitBtn3;   // "SİL", "KAPAT"
    DrawnPicture *Image2;             // the settings
    QTableView *DBGrid1;
    QLabel *Label1;                   // the grid's note

    // the keypad key with this caption ("7", "0,5", "00", ",")
    QPushButton *keypadKey(const QString &caption) const;

public Q_SLOTS:
    void ButtonClick(QPushButton *key);
    void keypadClick(QPushButton *key);
    void BitBtn2Click();
    void BitBtn3Click();
    void Image2Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();

    TFormUrunSatis &m_sales;
    QList<QPushButton *> m_keypad;
    db::DataSet *m_groups = nullptr;
    AmountGroupsModel *m_model = nullptr;
};

} // namespace sales
