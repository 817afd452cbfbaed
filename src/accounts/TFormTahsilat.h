#pragma once

#include "core/Money.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {
class Clock;
}

namespace accounts {

class TformAylikOdemeler;

// The row of the statement an edit or a delete is about, taken when edit
// mode begins; "Kaydet" and "Sil" act on it whatever the statement shows later.
struct FinansRow {
    int musteriNo = 0;
    QString satisNo; // the Finans row's number; empty on old rows
    QString islemTipi;
    QString aciklama;
    Money amount;    // the journal row's `Alacak` (collection) or `Borc` (payment)
};

// The collection window "PARA ALIYORUM" and the payment window "PARA VERİYORUM":
// a new collection or payment for the customer the list handed over, or, in
// edit mode, the edit or delete of one already recorded. The postings are the
// account journal's; the window gathers the entry and shows the result. Over
// the sales screen (`TFormTahsilat2`, `TFormOdeme2`) it keeps the customer
// list from input while open.
class FinansWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Collection, Payment };

    FinansWindow(Kind kind, TformAylikOdemeler &list, int musteriNo, const core::Clock &clock);
    ~FinansWindow() override;

    Kind kind() const { return m_kind; }
    int customer() const { return m_musteriNo; }
    // edit mode (`duzenletahsilat` / `duzenleodeme` ticked) on this row
    void edit(const FinansRow &row);
    // shown on top with the keyboard in the amount, ready to type over it
    void present();

    QLabel *Label5;          // the customer's name
    QLabel *Label6;          // the balance at opening, as text
    QLabel *sourceLabel;     // `Label11` / `Label9`: the edited row's source number
    QLineEdit *amount;       // `tahsilatMiktari` / `odemeMiktari`
    QComboBox *ComboBox1 = nullptr; // group, collection only
    QLabel *discountLabel = nullptr;
    QLineEdit *Edit1 = nullptr;     // discount, collection only
    QComboBox *TahsilatTipi;
    QPlainTextEdit *aciklama; // `Aciklama` / `aciklama`
    QCheckBox *editMode;      // `duzenletahsilat` / `duzenleodeme`
    QPushButton *yenile;
    QPushButton *kaydet;      // `kaydet` / `BitBtn1`
    QPushButton *BitBtn2;     // "Sil"
    QPushButton *BitBtn3;     // "KAPAT"

Q_SIGNALS:
    // the edited record was deleted: the statement it came from closes
    void recordDeleted();

public Q_SLOTS:
    void ComboBox1Change();
    void kaydetClick();
    void BitBtn2Click();
    void yenileClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    bool checkEntry();
    void posted();
    QString text(const char *collection, const char *payment) const;

    Kind m_kind;
    QPointer<TformAylikOdemeler> m_list;
    int m_musteriNo;
    const core::Clock &m_clock;
    FinansRow m_row;
    bool m_editing = false;
    bool m_twin = false;
};

// The openers the customer list uses for the two kinds
void installFinansWindows();

} // namespace accounts
