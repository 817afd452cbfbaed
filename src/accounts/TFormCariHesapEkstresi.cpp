/*
 * Shows one customer's account statement in a read-only table and starts the edits that come from
 * it. The constructor builds the widgets, then showCustomer loads the whole account; "Tamam"
 * stores a date range in m_range, and reload reads again either that range or the whole account,
 * so after an edit the same view comes back. m_shown keeps the Statement behind the table, so the
 * selected row, the Excel export and the edit windows all work from the data the grid shows.
 * Collection and payment rows open a FinansWindow in edit mode, POS sale rows a receipt copy.
 * installStatementWindow registers how the account windows open this window or point an open one
 * at another customer.
 */
#include "TFormCariHesapEkstresi.h"

#include "AccountJournal.h"
#include "AccountWindows.h"
#include "Customers.h"
#include "DatePicker.h"
#include "ReceiptCopy.h"
#include "StatementDocument.h"
#include "TFormTahsilat.h"
#include "TformAylikOdemeler.h"

#include "frame/DateRange.h"
#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"
#include "platform/SheetExport.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QShortcut>
#include <QTableWidget>

namespace accounts {

using frame::kit::refuseDateRange;

// m_twin is true only for the list variant shown over the sales screen; it chooses a Tool window
// there and a Dialog otherwise, and it also decides the window modality below and the focus
// hand-back in closeEvent. The connection reference is taken from the list once, here.
TFormCariHesapEkstresi::TFormCariHesapEkstresi(TformAylikOdemeler &list, int musteriNo, const QDate &today)
    : QWidget(&list, (list.variant() == TformAylikOdemeler::Variant::OverSalesScreen ? Qt::Tool : Qt::Dialog)
                         | Qt::WindowStaysOnTopHint),
      m_list(&list),
      m_connection(list.dSetMusteriler.connection()), m_musteriNo(musteriNo), m_today(today),
      m_twin(list.variant() == TformAylikOdemeler::Variant::OverSalesScreen)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(m_twin ? QStringLiteral("TFormCariHesapEkstresi2") : QStringLiteral("TFormCariHesapEkstresi"));
    setWindowTitle(QStringLiteral("Cari Hesap Ekstresi"));
    build();
    screenscale::centreOnScreen(this);
    // The list is kept from input, not disabled: disabling it would
    // disable this window too, its child.
    if (m_twin)
        setWindowModality(Qt::WindowModal);
    // The whole account is loaded first; the pickers' dates take effect only through "Tamam" or
    // "Raporla".
    showCustomer(musteriNo);
}

void TFormCariHesapEkstresi::build()
{
    auto *grid = new QGridLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Müşteri Adı :"), this));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    top->addWidget(Label2, 1);
    top->addWidget(new QLabel(QStringLiteral("Tarih : "), this));
    // The pickers start thirty days before m_today and at m_today; m_today is fixed for the
    // window's lifetime.
    tarih1 = new DatePicker(m_today.addDays(-30), this);
    tarih1->setObjectName(QStringLiteral("tarih1"));
    tarih2 = new DatePicker(m_today, this);
    tarih2->setObjectName(QStringLiteral("tarih2"));
    for (DatePicker *d : {tarih1, tarih2})
        d->setMinimumWidth(110);
    top->addWidget(new QLabel(QStringLiteral("Başlangıç "), this));
    top->addWidget(tarih1);
    top->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    top->addWidget(tarih2);
    BitBtn4 = new QPushButton(QStringLiteral("Tamam"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    top->addWidget(BitBtn4);
    grid->addLayout(top, 0, 0);

    // Seven columns, matching the seven cells built per row in showStatement; columns 4 to 6 hold
    // amounts.
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Detaylı Tarih"), QStringLiteral("Hareket Tipi"),
                                        QStringLiteral("İşlem Tipi"), QStringLiteral("Açıklama"),
                                        QStringLiteral("Alınan(Borç)"), QStringLiteral("Verilen(Alacak)"),
                                        QStringLiteral("Güncel Bakiye")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the description column stretches; the other columns size to their contents.
    DBGrid1->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->addWidget(DBGrid1, 1, 0);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("NOT: Çift Tıklayın ya da Sağ tıklama ile Düzenleyin."), this), 1);
    bottom->addWidget(new QLabel(QStringLiteral("Toplam :"), this));
    Label6 = new QLabel(this);
    Label7 = new QLabel(this);
    Label9 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Label9->setObjectName(QStringLiteral("Label9"));
    for (QLabel *l : {Label6, Label7, Label9})
        bottom->addWidget(l);
    BitBtn3 = new QPushButton(QStringLiteral("Excel"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    bottom->addWidget(BitBtn3);
    BitBtn1 = new QPushButton(QStringLiteral("Raporla"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bottom->addWidget(BitBtn1);
    BitBtn2 = new QPushButton(QStringLiteral("KAPAT"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    bottom->addWidget(BitBtn2);
    grid->addLayout(bottom, 2, 0);
    // Holds the customer number for reference but stays hidden; showCustomer sets it.
    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->hide();

    connect(BitBtn4, &QPushButton::clicked, this, &TFormCariHesapEkstresi::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormCariHesapEkstresi::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormCariHesapEkstresi::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TFormCariHesapEkstresi::DBGrid1DblClick);
    // Both menu entries act through selectedRow(), that is on the grid's current row.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Düzenle"), this, &TFormCariHesapEkstresi::DBGrid1DblClick);
        menu.addAction(QStringLiteral("Geriye Dönük Fişe Bak"), this, &TFormCariHesapEkstresi::G1Click);
        menu.exec(DBGrid1->viewport()->mapToGlobal(at));
    });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(900, 500);
}

// Switching customer drops any stored range, so the new account is shown whole; a name lookup that
// finds nothing leaves the name label empty.
void TFormCariHesapEkstresi::showCustomer(int musteriNo)
{
    m_musteriNo = musteriNo;
    m_range.reset();
    Label11->setText(QString::number(musteriNo));
    db::Connection &c = m_connection;
    Label2->setText(Customers(c, {}).name(musteriNo).value_or(QString()));
    showStatement(AccountStatement(c).whole(musteriNo));
}

void TFormCariHesapEkstresi::reload()
{
    AccountStatement statement(m_connection);
    // With m_range set only the stored range is read again, so a range picked with "Tamam" stays
    // in force after an edit instead of widening to the whole account.
    showStatement(m_range ? statement.range(m_musteriNo, m_range->from, m_range->to) : statement.whole(m_musteriNo));
}

void TFormCariHesapEkstresi::showStatement(const Statement &statement)
{
    // m_shown is replaced before the grid is filled, so selectedRow and the export index the same
    // rows the grid shows; setting the count to zero first discards every old item.
    m_shown = statement;
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(statement.rows.size()));
    int r = 0;
    for (const StatementRow &row : statement.rows) {
        const QStringList cells{trtext::formatDateTime(row.detayliTarih), row.hareketTipi, row.islemTipi, row.aciklama,
                                trtext::formatN2(row.alacak), trtext::formatN2(row.borc), trtext::formatN2(row.bakiye)};
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells.at(col));
            // The two amount columns and the running balance are right-aligned.
            if (col >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, col, item);
        }
        ++r;
    }
    // Gives the table a current row at once, so a double click or the menu has a row to act on.
    if (r > 0)
        DBGrid1->selectRow(0);
    Label6->setText(trtext::formatN2(statement.alacak));
    Label7->setText(trtext::formatN2(statement.borc));
    Label9->setText(trtext::formatN2(statement.balance));
}

// True means the pickers' range was rejected and the caller must stop.
bool TFormCariHesapEkstresi::refuseRange() { return refuseDateRange(tarih1, tarih2, m_today, this); }

// Grid rows map one to one onto m_shown.rows because showStatement fills both in the same order;
// nullptr when there is no current row or it lies outside the rows.
const StatementRow *TFormCariHesapEkstresi::selectedRow() const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < m_shown.rows.size() ? &m_shown.rows.at(r) : nullptr;
}

void TFormCariHesapEkstresi::BitBtn4Click()
{
    if (refuseRange())
        return;
    AccountStatement statement(m_connection);
    // The whole account is checked, not the range: an account with no rows at all is refused
    // before any range is stored, while an empty range still shows as an empty table.
    if (statement.whole(m_musteriNo).rows.isEmpty()) {
        dialogs::information(QStringLiteral("Şimdiye Kadar hiç tahsilat veya ödeme yapılmamış."), {}, this);
        return;
    }
    // Stored before reload, so later reloads after edits keep the same range.
    m_range = Range{tarih1->date(), tarih2->date()};
    reload();
}

// Both pickers must be chosen or both left untouched; with only the start chosen, for example, the
// first message stops the report. With both chosen and the range accepted the document covers that
// range; with neither, range stays empty and the document covers the whole account.
void TFormCariHesapEkstresi::BitBtn1Click()
{
    if (tarih1->chosen() && !tarih2->chosen()) {
        dialogs::information(QStringLiteral("Başlangıç Tarihi seçtikten sonra Bitiş Tarihi Boş Olamaz"), {}, this);
        return;
    }
    if (tarih2->chosen() && !tarih1->chosen()) {
        dialogs::information(QStringLiteral("Bitiş Tarihi seçtikten sonra Başlangıç Tarihi Boş Olamaz"), {}, this);
        return;
    }
    // untouched pickers print the whole account, whatever dates they hold
    std::optional<StatementDocument::Range> range;
    if (tarih1->chosen()) {
        if (refuseRange())
            return;
        range = StatementDocument::Range{tarih1->date(), tarih2->date()};
    }
    StatementDocument document(m_connection);
    document.prepare(m_musteriNo, range);
    document.preview(this);
}

void TFormCariHesapEkstresi::BitBtn3Click()
{
    // The export writes m_shown, so it contains exactly the rows shown, range included, under the
    // customer's name.
    if (m_shown.rows.isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Önce Veri Ekleyiniz."), {}, this);
        return;
    }
    platform::SheetExport sheet(windowTitle());
    AccountStatement::exportTo(m_shown, Label2->text(), sheet);
    sheet.finish(this);
}

// Only rows whose movement type is a collection or a payment can be edited. When an account window
// of that kind is already open, the list's main window is told to move on and no second window
// opens. Otherwise a FinansWindow opens in edit mode, carrying the row's satisNo and, as amount,
// alacak for a collection or borc for a payment.
void TFormCariHesapEkstresi::DBGrid1DblClick()
{
    const StatementRow *selected = selectedRow();
    // A list that is gone leaves no parent for the edit window, so nothing happens.
    if (!selected || !m_list)
        return;
    // Copied, because the row lives in m_shown, which the reload after the edit replaces.
    const StatementRow row = *selected;
    const bool collection = row.hareketTipi == kind::Tahsilat;
    if (!collection && row.hareketTipi != kind::Odeme) {
        dialogs::information(QStringLiteral("Hareket Tipi, Tahislat veya Ödeme olanlarda düzenleme yapılabilmektedir."),
                             {}, this);
        return;
    }
    const AccountWindow kind = collection ? AccountWindow::Collection : AccountWindow::Payment;
    if (openAccountWindow(kind)) {
        m_list->mainWindow().next();
        return;
    }
    auto *w = new FinansWindow(collection ? FinansWindow::Kind::Collection : FinansWindow::Kind::Payment, *m_list,
                               m_musteriNo, core::systemClock());
    w->edit({m_musteriNo, row.satisNo, row.islemTipi, row.aciklama, collection ? row.alacak : row.borc});
    // an edit or a deletion shows at once in the statement it came from, in the range it showed
    connect(w, &QObject::destroyed, this, &TFormCariHesapEkstresi::reload);
    w->present();
}

void TFormCariHesapEkstresi::G1Click()
{
    const StatementRow *row = selectedRow();
    if (!row)
        return;
    // Receipt copies exist only for POS sale rows; ReceiptCopy derives the sale number from the
    // row's satisNo and description.
    if (row->hareketTipi != kind::PosSatis) {
        dialogs::information(
            QStringLiteral("Geriye Dönük Fiş Sadece Hareket Tipi POS Satış olan Harekette görüntülenebilir. "), {}, this);
        return;
    }
    showReceiptCopy(m_connection, ReceiptCopy::saleNumberOf(row->satisNo, row->aciklama), m_musteriNo, this);
}

void TFormCariHesapEkstresi::closeEvent(QCloseEvent *event)
{
    // The registry slot is cleared only when it still points at this window, so another statement
    // window registered meanwhile keeps its entry.
    if (openAccountWindow(AccountWindow::Statement) == this)
        setOpenAccountWindow(AccountWindow::Statement, nullptr);
    // the list it blocked takes the keyboard again, over the sales screen too
    // (once this window is gone: the window manager hands the focus on first)
    if (m_twin && m_list) {
        // The list is the timer's context, so the call is dropped if the list is destroyed first;
        // the lambda holds its own QPointer copy.
        QTimer::singleShot(100, m_list.data(), [list = m_list] {
            list->raise();
            list->activateWindow();
        });
    }
    event->accept();
}

// Registers two callbacks for the statement slot: the first builds and shows a new window for a
// customer, the second points an existing window at another customer when it is a
// TFormCariHesapEkstresi and ignores any other widget.
void installStatementWindow()
{
    setAccountWindowOpener(AccountWindow::Statement,
                           {[](TformAylikOdemeler &list, int musteriNo) -> QWidget * {
                                // Today is read once from the system clock here; the default dates
                                // and every range check use that day for the window's whole
                                // lifetime.
                                auto *w = new TFormCariHesapEkstresi(list, musteriNo, core::systemClock().now().date());
                                w->show();
                                w->activateWindow();
                                return w;
                            },
                            [](QWidget *window, int musteriNo) {
                                if (auto *w = qobject_cast<TFormCariHesapEkstresi *>(window))
                                    w->showCustomer(musteriNo);
                            }});
}

} // namespace accounts
