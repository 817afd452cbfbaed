/*
 * Shows the stored invoices in one grid and the lines of the selected invoice in a second, both
 * read newest first by `no`. Each move of the invoice selection goes through showLines, which
 * filters the lines by the invoice's key and uses m_linesOf to skip the re-read while the same
 * invoice stays selected. The search boxes narrow a set only while the user types in them, and
 * Yenile clears them and reads both sets again. The right-click menus open the edit window, whose
 * closing rereads the list, or delete an invoice or one line through InvoiceDeletion, which
 * reports the steps it left out.
 */
#include "TformFaturaListRapor.h"

#include "InvoiceDeletion.h"
#include "InvoiceKey.h"
#include "TFormFaturaDuzenle.h"

#include "frame/ColumnSearchBoxes.h"
#include "frame/WindowKit.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "StoredInvoices.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace invoices {

namespace {

using Format = db::GridModel::Format;
using frame::kit::gridColumn;

// Alignment for the money and quantity columns of both grids.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// The group box never shrinks below this, and resizeEvent shifts its margins from this base.
const QSize kMinContent(960, 560);

// A line's VAT as the invoice charges it (on the discounted amount, as the
// header's), also for a row stored with the VAT of the undiscounted amount.
db::GridModel::GridColumn chargedVatColumn()
{
    // The column keeps the `KDVtutar` field and the "KDV" heading; only the text each row displays
    // is replaced below.
    db::GridModel::GridColumn column = gridColumn(QStringLiteral("KDVtutar"), QStringLiteral("KDV"), Format::Currency, kRight);
    // Each row's text is recomputed from that row's price, quantity, both discount texts and VAT
    // rate, not read from `KDVtutar`.
    column.rowDisplay = [](db::DataSet &lines, int row) {
        const auto &schema = lines.schema();
        const auto value = [&](const char *name) { return lines.rowValue(row, schema.indexOf(QLatin1String(name))); };
        // A null field becomes a default Money, so it is never passed to the conversion.
        const auto money = [](const QVariant &v) { return v.isNull() ? Money() : db::Field(QString(), db::ColumnType::Money, v).toMoney(); };
        // Of the amounts storedLineAmounts derives, only kdvNet is shown.
        const LineAmounts a = storedLineAmounts(money(value("fiyat")), money(value("Miktar")), value("iskonto1").toString(),
                                                value("iskonto2").toString(), value("KDV").toInt());
        return trtext::formatCurrency(a.kdvNet);
    };
    return column;
}
// down by 41/1000 of the width on tall screens; never to the right: on a wider
// screen the lists take the width, so no column is cut narrower than at 1024
constexpr frame::kit::ControlShift kShift{0, 0, 0, 41, 0, true};

// Title of every question, error and notice this window raises.
const QString kTitle = QStringLiteral("FATURA");
const QString kDone = QStringLiteral("İşleminiz başarılı bir şekilde gerçekleştirilmiştir.");

// done, and what was left out of it
QString doneText(const SkippedSteps &skipped)
{
    // Any skipped steps follow the success text after two carriage returns; with none, only the
    // success text is shown.
    return skipped.isEmpty() ? kDone : kDone + QStringLiteral("\r\r") + skipped.text();
}

// the lines of no invoice: every line has a key
const db::Filter kNoLines = db::isNull(QStringLiteral("no"));

// A search box holding at most 255 characters, named so it can be found under its object name.
QLineEdit *searchBox(const char *name)
{
    auto *box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(255);
    return box;
}

} // namespace

TformFaturaListRapor::TformFaturaListRapor(frame::MainWindowServices &main, const core::Clock &clock,
                                           QWidget *parent)
    : QWidget(parent), dSetFatura(main.shop().connection(), QStringLiteral("Fatura")),
      dSetFaturayaAitUrunler(main.shop().connection(), QStringLiteral("FaturayaAitUrunler")), m_main(main),
      m_clock(clock)
{
    setObjectName(QStringLiteral("formFaturaListRapor"));
    // Closing deletes the window, so closeEvent is the last point at which m_duties can be
    // released.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fatura Listeleme"));
    dSetFatura.setParent(this);
    dSetFatura.setObjectName(QStringLiteral("dSetFatura"));
    dSetFaturayaAitUrunler.setParent(this);
    dSetFaturayaAitUrunler.setObjectName(QStringLiteral("dSetFaturayaAitUrunler"));

    // A large working window whose standard tables lose their filters when it closes.
    frame::WorkingWindow::Options duties;
    duties.large = true;
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);

    // Both sets are sorted by `no` descending before they are opened, so first() lands on the
    // newest invoice.
    dSetFatura.setOrder(QStringLiteral("no"), false);
    dSetFaturayaAitUrunler.setOrder(QStringLiteral("no"), false);
    dSetFatura.open();
    dSetFaturayaAitUrunler.open();
    // The grids are built over the opened sets, and showSelected below needs DBGrid1 to exist.
    build();
    dSetFatura.first();
    // The first call always sets the lines' filter; with no invoices the filter is kNoLines, so
    // the lines grid starts empty.
    showLines(true);
    showSelected();

    // Escape closes the window just as the Kapat button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TformFaturaListRapor::KapatClick);
}

TformFaturaListRapor::~TformFaturaListRapor() = default;

// Opens as a child of the main widget, registered through addLargeChild, with the keyboard on the
// invoice grid.
TformFaturaListRapor *TformFaturaListRapor::open(frame::MainWindowServices &main, const core::Clock &clock)
{
    auto *window = new TformFaturaListRapor(main, clock, main.mainWidget());
    main.addLargeChild(window);
    window->DBGrid1->setFocus();
    return window;
}

void TformFaturaListRapor::build()
{
    GroupBox1 = frame::kit::named<QGroupBox>(this, "GroupBox1");
    QGroupBox *box = GroupBox1;
    box->setMinimumSize(kMinContent);
    Label1 = frame::kit::namedLabel(box, "Label1", QStringLiteral("Faturalar"));
    Label3 = frame::kit::namedLabel(box, "Label3", QStringLiteral("Faturaya Ait Ürünler"));
    Label2 = frame::kit::namedLabel(box, "Label2", QStringLiteral("NOT: Sağ Tık. Düzenle-Sil"));
    // Label2 gets 0 from largerFont and the two titles get 2; all three are made bold.
    for (QLabel *label : {Label1, Label2, Label3}) {
        QFont bold = frame::kit::largerFont(label->font(), label == Label2 ? 0 : 2);
        bold.setBold(true);
        label->setFont(bold);
    }

    m_invoices = new db::GridModel(dSetFatura, this);
    m_invoices->setColumns({gridColumn(QStringLiteral("belgeNo"), QStringLiteral("Belge No")),
                            gridColumn(QStringLiteral("CariAdi"), QStringLiteral("Cari Adi")),
                            gridColumn(QStringLiteral("FaturaTipi"), QStringLiteral("Fatura Tipi")),
                            gridColumn(QStringLiteral("Belgetarihi"), QStringLiteral("Belge Tarihi")),
                            gridColumn(QStringLiteral("tarih"), QStringLiteral("Kayıt Tarihi")),
                            gridColumn(QStringLiteral("KullaniciTuru"), QStringLiteral("Kayıt Eden")),
                            gridColumn(QStringLiteral("AraToplam"), QStringLiteral("Ara Toplam"), Format::Currency, kRight),
                            gridColumn(QStringLiteral("KDV"), QStringLiteral("KDV"), Format::Currency, kRight),
                            gridColumn(QStringLiteral("iskonto"), QStringLiteral("İsk"), Format::Currency, kRight),
                            gridColumn(QStringLiteral("GenelToplam"), QStringLiteral("Genel Toplam"), Format::Currency,
                                       kRight)});
    DBGrid1 = frame::kit::makeListGrid("DBGrid1", m_invoices, box);
    m_lines = new db::GridModel(dSetFaturayaAitUrunler, this);
    m_lines->setColumns({gridColumn(QStringLiteral("Barkod"), QStringLiteral("Barkod")),
                         gridColumn(QStringLiteral("UrunAdi"), QStringLiteral("Ürün Adı")),
                         gridColumn(QStringLiteral("Miktar"), QStringLiteral("Miktar"), Format::N2, kRight),
                         gridColumn(QStringLiteral("Birim"), QStringLiteral("Birim")),
                         gridColumn(QStringLiteral("fiyat"), QStringLiteral("Fiyat"), Format::Currency, kRight),
                         chargedVatColumn(),
                         gridColumn(QStringLiteral("iskontotutar"), QStringLiteral("ISK"), Format::Currency, kRight),
                         gridColumn(QStringLiteral("tutar"), QStringLiteral("Tutar"), Format::Currency, kRight)});
    DBGrid2 = frame::kit::makeListGrid("DBGrid2", m_lines, box);

    Edit1 = searchBox("Edit1");
    Edit2 = searchBox("Edit2");
    Edit3 = searchBox("Edit3");
    Edit4 = searchBox("Edit4");
    Edit5 = searchBox("Edit5");
    Edit6 = searchBox("Edit6");
    Edit7 = searchBox("Edit7");
    Edit8 = searchBox("Edit8");
    // The first six boxes sit over the invoice grid's columns and the last two over the line
    // grid's.
    auto *invoiceBoxes = new frame::kit::ColumnSearchBoxes(DBGrid1, {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}, box);
    auto *lineBoxes = new frame::kit::ColumnSearchBoxes(DBGrid2, {Edit7, Edit8}, box);

    BitBtn1 = frame::kit::namedButton(box, "BitBtn1", QStringLiteral("Yenile"));
    Kapat = frame::kit::namedButton(box, "Kapat", QStringLiteral("Kapat"));
    for (QPushButton *b : {BitBtn1, Kapat})
        b->setMinimumSize(120, 40);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    F2 = PopupMenu1->addAction(QStringLiteral("Faturayı Düzenle"));
    F2->setObjectName(QStringLiteral("F2"));
    F1 = PopupMenu1->addAction(QStringLiteral("Faturayı Sil"));
    F1->setObjectName(QStringLiteral("F1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    f4 = PopupMenu2->addAction(QStringLiteral("Faturaya Ait Ürünü Sil"));
    f4->setObjectName(QStringLiteral("f4"));

    auto *keys = new QHBoxLayout;
    keys->addWidget(Label2);
    keys->addStretch(1);
    keys->addWidget(BitBtn1);
    keys->addWidget(Kapat);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(14, 12, 14, 12);
    v->addWidget(Label1);
    v->addWidget(invoiceBoxes);
    v->addWidget(DBGrid1, 3);
    v->addWidget(Label3);
    v->addWidget(lineBoxes);
    v->addWidget(DBGrid2, 2);
    v->addLayout(keys);
    // Tab order: the invoice searches, their grid, the line searches, their grid, then the two
    // buttons.
    frame::kit::setTabChain({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, DBGrid1, Edit7, Edit8, DBGrid2, BitBtn1, Kapat});

    // Every selection move in the invoice grid ends in dSetFaturaAfterScroll, which rereads the
    // lines only when the invoice changed.
    frame::kit::followGridSelection(DBGrid1, dSetFatura, this, [this] { dSetFaturaAfterScroll(); });
    const std::pair<QLineEdit *, const char *> invoiceSearches[] = {{Edit1, "belgeNo"},     {Edit2, "CariAdi"},
                                                                    {Edit3, "FaturaTipi"},  {Edit4, "Belgetarihi"},
                                                                    {Edit5, "tarih"},       {Edit6, "KullaniciTuru"}};
    // Each box searches its own column; the column name is copied into the lambda as a QString.
    for (const auto &[edit, column] : invoiceSearches)
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit, column = QString::fromLatin1(column)] { searchInvoices(edit, column); });
    // A barcode is matched from its start, while a product name is matched anywhere in it.
    connect(Edit7, &QLineEdit::textChanged, this, [this] { searchLines(Edit7, QStringLiteral("Barkod"), true); });
    connect(Edit8, &QLineEdit::textChanged, this, [this] { searchLines(Edit8, QStringLiteral("UrunAdi"), false); });
    // A right-click on either grid opens that grid's own menu at the cursor.
    for (auto [grid, menu] : {std::pair{DBGrid1, PopupMenu1}, std::pair{DBGrid2, PopupMenu2}}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid, menu](const QPoint &at) { popUp(grid, menu, at); });
    }
    // A double-click edits the invoice, the same as the menu's "Faturayı Düzenle".
    connect(DBGrid1, &QTableView::doubleClicked, this, &TformFaturaListRapor::F2Click);
    connect(F2, &QAction::triggered, this, &TformFaturaListRapor::F2Click);
    connect(F1, &QAction::triggered, this, &TformFaturaListRapor::F1Click);
    connect(f4, &QAction::triggered, this, &TformFaturaListRapor::f4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TformFaturaListRapor::BitBtn1Click);
    connect(Kapat, &QPushButton::clicked, this, &TformFaturaListRapor::KapatClick);
}

int TformFaturaListRapor::selectedInvoice()
{
    // followGridRow brings the data set to the grid's current row; when it fails the result is 0,
    // which F2Click and F1Click treat as no selection.
    return frame::kit::followGridRow(dSetFatura, DBGrid1) ? dSetFatura.currentKey() : 0;
}

void TformFaturaListRapor::dSetFaturaAfterScroll()
{
    showLines(false);
}

void TformFaturaListRapor::showLines(bool again)
{
    // An empty list counts as invoice 0.
    const int invoice = dSetFatura.isEmpty() ? 0 : dSetFatura.currentKey();
    // Same invoice and not forced: the filter already fits, and any search over the lines stays in
    // place.
    if (!again && invoice == m_linesOf)
        return;
    m_linesOf = invoice;
    // Setting the filter again ends any search over the lines.
    dSetFaturayaAitUrunler.clearSearch();
    if (invoice == 0) {
        // No line has a null key, so kNoLines shows nothing.
        dSetFaturayaAitUrunler.setFilter(kNoLines);
        return;
    }
    // Lines belong to an invoice by document number, invoice type and customer number, not by the
    // invoice's `no`.
    const InvoiceKey key{dSetFatura.text(QStringLiteral("belgeNo")), dSetFatura.text(QStringLiteral("FaturaTipi")),
                         dSetFatura.integer(QStringLiteral("CariNo"))};
    dSetFaturayaAitUrunler.setFilter(key.filter());
}

void TformFaturaListRapor::searchInvoices(QLineEdit *box, const QString &column)
{
    if (!box->hasFocus())
        return; // text set by the window searches nothing
    // an emptied box lists the invoices whose column has a value; one read
    // for each key, and the lines only when another invoice comes first
    dSetFatura.setSearch({column, db::Match::Contains, box->text()}, {db::Order{column}});
    dSetFatura.first();
    showSelected();
    // a search over the lines ends with it, as when another invoice is chosen
    showLines(dSetFaturayaAitUrunler.search().isSet());
}

// Calling showLines(true) first reapplies the invoice's filter and drops the previous line search,
// so each keystroke searches the invoice's lines afresh.
void TformFaturaListRapor::searchLines(QLineEdit *box, const QString &column, bool prefix)
{
    if (!box->hasFocus())
        return;
    // the lines searched stay those of the selected invoice
    showLines(true);
    // An empty box leaves no search and restores the newest-first order.
    if (!box->text().isEmpty()) {
        dSetFaturayaAitUrunler.setSearch({column, prefix ? db::Match::StartsWith : db::Match::Contains, box->text()});
        dSetFaturayaAitUrunler.setOrder(column);
    } else {
        dSetFaturayaAitUrunler.setOrder(QStringLiteral("no"), false);
    }
}

void TformFaturaListRapor::showSelected()
{
    frame::kit::selectDataSetRow(DBGrid1, dSetFatura);
}

void TformFaturaListRapor::BitBtn1Click()
{
    // QSignalBlocker stops clear() from emitting textChanged, so clearing the boxes starts no
    // search.
    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    // The invoices are read again with no search, in the default order, and the selection returns
    // to the newest one.
    dSetFatura.clearSearch();
    dSetFatura.setOrder(QStringLiteral("no"), false);
    dSetFatura.refresh();
    dSetFatura.first();
    // Forced, because the invoice may be the same one while its lines were changed.
    showLines(true);
    dSetFaturayaAitUrunler.setOrder(QStringLiteral("no"), false);
    dSetFaturayaAitUrunler.refresh();
    showSelected();
}

// Runs after the edit window closes or a deletion fails; both sets are read again, and the search
// boxes keep their text.
void TformFaturaListRapor::reread()
{
    // the selection stays on its invoice while it is there
    dSetFatura.refresh();
    showSelected();
    // Forced for the same reason as in BitBtn1Click: the invoice's lines may have changed.
    showLines(true);
    dSetFaturayaAitUrunler.refresh();
}

void TformFaturaListRapor::KapatClick()
{
    close();
}

void TformFaturaListRapor::popUp(QTableView *grid, QMenu *menu, const QPoint &at)
{
    // the row under the cursor is the one the menu acts on
    const QModelIndex under = grid->indexAt(at);
    // A click on empty space keeps the current row.
    if (under.isValid())
        grid->setCurrentIndex(under);
    // The actions are enabled by whether each set has rows, whichever of the two menus is opening.
    F1->setEnabled(!dSetFatura.isEmpty());
    F2->setEnabled(!dSetFatura.isEmpty());
    f4->setEnabled(!dSetFaturayaAitUrunler.isEmpty());
    // at is in viewport coordinates, so it is mapped through the viewport to place the menu.
    menu->popup(grid->viewport()->mapToGlobal(at));
}

void TformFaturaListRapor::F2Click()
{
    // While an edit window is open, no second one is opened; m_main.next() is called instead.
    if (TFormFaturaDuzenle::current()) {
        m_main.next();
        return;
    }
    const int faturaNo = selectedInvoice();
    if (faturaNo == 0)
        return;
    TFormFaturaDuzenle *editor = TFormFaturaDuzenle::open(m_main, m_clock, faturaNo);
    // When the editor is destroyed, the list rereads itself, so the edits appear here.
    if (editor)
        connect(editor, &QObject::destroyed, this, &TformFaturaListRapor::reread);
}

void TformFaturaListRapor::F1Click()
{
    if (!dialogs::askYesNo(QStringLiteral("Faturayı Sildiğiniz Takdirde Kasa ve Deponuzdan düşülecektir. Devam Etmek "
                                          "istiyormusunuz?."),
                           kTitle, this))
        return;
    // The selection is read after the question, so the user's answer comes first.
    const int faturaNo = selectedInvoice();
    if (faturaNo == 0)
        return;
    SkippedSteps skipped;
    try {
        // The deletion runs on the list's own connection with a record stamp worded for the
        // cashier, and returns the steps it skipped.
        skipped = InvoiceDeletion(dSetFatura.connection(), frame::recordStamp(frame::StampWording::Kasiyer), m_clock)
                      .deleteInvoice(faturaNo);
    } catch (const Error &e) {
        dialogs::error(e.message(), kTitle, this);
        // After an error, both sets are reread and the searches kept, instead of the full reset.
        reread();
        return;
    }
    dialogs::information(doneText(skipped), kTitle, this);
    // The full reset, because the deleted invoice must leave the list.
    BitBtn1Click();
}

void TformFaturaListRapor::f4Click()
{
    if (!dialogs::askYesNo(QStringLiteral("Faturaya aiy ürünü Sildiğiniz Takdirde Kasa ve Deponuzdan "
                                          "düşülecektir. Devam Etmek istiyormusunuz?."),
                           kTitle, this))
        return;
    // The line set is brought to the grid's row; with no row, nothing is deleted.
    if (!frame::kit::followGridRow(dSetFaturayaAitUrunler, DBGrid2))
        return;
    SkippedSteps skipped;
    try {
        skipped = InvoiceDeletion(dSetFatura.connection(), frame::recordStamp(frame::StampWording::Kasiyer), m_clock)
                      .deleteLine(dSetFaturayaAitUrunler.currentKey());
    } catch (const Error &e) {
        dialogs::error(e.message(), kTitle, this);
        reread();
        return;
    }
    // Here the list is reset before the notice, while F1Click resets it after.
    BitBtn1Click();
    dialogs::information(doneText(skipped), kTitle, this);
}

void TformFaturaListRapor::closeEvent(QCloseEvent *event)
{
    // the edit window works on this list's invoice
    if (TFormFaturaDuzenle *editor = TFormFaturaDuzenle::current())
        editor->close();
    // The working-window claim is released before the close is accepted.
    m_duties->release();
    event->accept();
}

void TformFaturaListRapor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The group box fills the window less the margins shiftedMargins derives from kShift, the
    // current size and kMinContent.
    GroupBox1->setGeometry(rect().marginsRemoved(frame::kit::shiftedMargins(kShift, size(), kMinContent)));
}

} // namespace invoices
