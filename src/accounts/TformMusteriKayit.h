#pragma once

#include "CustomerGroups.h"
#include "CustomerPick.h"

#include <QDate>
#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class MainWindowServices;
class WorkingWindow;
} // namespace shell

namespace accounts {

// The customer record window "Müşteri Kayit" (heading "Cari/Müşteri Ekle"):
// adds a customer, or edits one picked through "Liste". This form is the
// large child of the main window opened by "Müşteri Ekle"; TformMusteriKayit2
// is the same window over the sales screen.
class TformMusteriKayit : public QWidget, public CustomerPickTarget
{
    Q_OBJECT
public:
    // `yenicari`: a new customer; `gelencari`: one picked through "Liste";
    // `gelencari2`: one sent by the picker's "Cari Düzenle" (over the sales screen)
    enum class Mode { YeniCari, GelenCari, GelenCari2 };

    explicit TformMusteriKayit(frame::MainWindowServices &main, QWidget *parent = nullptr);
    ~TformMusteriKayit() override;

    // how far every control moves on a screen of this size
    static QPoint controlShift(const QSize &screen);

    Mode mode() const { return m_mode; }
    // the customer being edited (`Label14`); 0 in new mode
    int editedCustomer() const { return m_musteriNo; }

    // a pick through "Liste": edit mode on that customer
    void customerPicked(const PickedCustomer &customer) override;

    QLabel *heading;
    QLineEdit *adiSoyadi;
    QPushButton *btnListe;
    QComboBox *ComboMusteriTipi;
    QComboBox *ComboMusteriGrubu;
    QLineEdit *faturaAdresi;
    QLineEdit *telefonNo;
    QLineEdit *vergiNo;
    QLineEdit *mail;
    QDateEdit *OdemeTarihi;
    QPushButton *Temizle;
    QPushButton *kaydet;
    QPushButton *Kapat;

public Q_SLOTS:
    void kaydetClick();
    void btnListeClick();
    void TemizleClick();
    void KapatClick();
    void gelencariClick(int musteriNo);

protected:
    enum class Variant { MainWindowChild, OverSalesScreen };
    TformMusteriKayit(frame::MainWindowServices &main, Variant variant, QWidget *parent);

    // "Liste" once the customer table is known not to be empty
    virtual void openPicker();
    // after an edit was written and the shared customer table read again
    virtual void afterEditSaved();
    void closeEvent(QCloseEvent *event) override;

    void loadCustomer(int musteriNo, Mode mode);
    void backToNewMode();

    frame::MainWindowServices &m_main;

private:
    void build();
    bool validate();
    // the group chosen or typed, by its number; none (after its message)
    // when the box names no stored group
    std::optional<CustomerGroup> chosenGroup();
    void fillLists();

    frame::WorkingWindow *m_duties = nullptr;
    Mode m_mode = Mode::YeniCari;
    int m_musteriNo = 0;
    // the date the picker showed for an edited customer without a due date;
    // saved unchanged, the customer keeps none
    QDate m_noDueDateShown;
};

} // namespace accounts
