#pragma once

#include "db/DataSet.h"

#include <QList>
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace core {
class Clock;
}
namespace db {
class GridModel;
}
namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace invoices {

// "Fatura Listeleme": every stored invoice, newest first, with the lines of
// the selected one; searches over the columns, and from the right-click
// menus the edit window, the deletion of an invoice and of one of its lines.
// A maximised child of the main window, opened from the invoice window.
class TformFaturaListRapor : public QWidget
{
    Q_OBJECT
public:
    TformFaturaListRapor(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent);
    ~TformFaturaListRapor() override;

    static TformFaturaListRapor *open(frame::MainWindowServices &main, const core::Clock &clock);

    // the selected invoice's key (`Fatura.no`); 0 while the list is empty
    int selectedInvoice();

    db::DataSet dSetFatura;
    db::DataSet dSetFaturayaAitUrunler;

    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;  // "Faturalar"
    QLabel *Label2 = nullptr;  // "NOT: Sağ Tık. Düzenle-Sil"
    QLabel *Label3 = nullptr;  // "Faturaya Ait Ürünler"
    QTableView *DBGrid1 = nullptr;
    QTableView *DBGrid2 = nullptr;
    // over the invoices' first six columns, then over the lines' first two
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *F2 = nullptr;     // "Faturayı Düzenle"
    QAction *F1 = nullptr;     // "Faturayı Sil"
    QMenu *PopupMenu2 = nullptr;
    QAction *f4 = nullptr;     // "Faturaya Ait Ürünü Sil"
    QPushButton *BitBtn1 = nullptr; // "Yenile"
    QPushButton *Kapat = nullptr;

public Q_SLOTS:
    void dSetFaturaAfterScroll();
    void BitBtn1Click();
    void KapatClick();
    void F2Click();
    void F1Click();
    void f4Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void searchInvoices(QLineEdit *box, const QString &column);
    void searchLines(QLineEdit *box, const QString &column, bool prefix);
    void popUp(QTableView *grid, QMenu *menu, const QPoint &at);
    void showSelected();
    // the lines of the selected invoice; read again only when the selection
    // moved to another invoice, unless again
    void showLines(bool again);
    void reread();

    frame::MainWindowServices &m_main;
    const core::Clock &m_clock;
    frame::WorkingWindow *m_duties = nullptr;
    db::GridModel *m_invoices = nullptr;
    db::GridModel *m_lines = nullptr;
    int m_linesOf = -1; // the invoice (`Fatura.no`) whose lines are shown; -1 none yet
};

} // namespace invoices
