/*
 * Builds the controls of the two invoice windows on one group box and lays them out. The layout
 * has a head of invoice fields, then the shared lines part (barcode entry, the grid, then the line
 * keys and four total labels), then a row of keys at the bottom. buildInvoiceWindow gives the head
 * editable fields. buildInvoiceEditWindow shows the same fields as labels and hides the
 * line-removal keys. placeGroupBox sets the box's geometry in the window from the screen size,
 * keeping kMinContent.
 */
#include "InvoiceWindowLayout.h"

#include "frame/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace invoices {

namespace {

using namespace frame::kit;

// what the box needs at least: the grid's nine columns and the rows of controls
const QSize kMinContent(960, 560);

// A bold label, used for every field caption and total title.
QLabel *caption(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A total's value label. It starts at "0,00", is right-aligned and at least 150 wide, then is
// enlarged and made bold.
QLabel *total(QWidget *parent, const char *name)
{
    QLabel *label = namedLabel(parent, name, QStringLiteral("0,00"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(150);
    label->setFont(frame::kit::largerFont(label->font(), 4));
    // The font is read back after enlarging, so the bold font keeps the larger size.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The lines part's controls, made on the box, and its two rows: adding
// lines above the grid, the line keys and the totals under it.
struct LinesPart {
    // Both rows are made without a parent; they become owned by the box once layOut adds them to
    // its layout.
    QHBoxLayout *add = nullptr;
    QHBoxLayout *under = nullptr;
};

// Fills the shared controls on c and returns the two rows. The grid is in neither row; layOut puts
// it between them.
LinesPart buildLinesPart(QGroupBox *box, LineEntryControls &c)
{
    c.SeriNumarasi = named<QLineEdit>(box, "SeriNumarasi");
    c.SeriNumarasi->setMaxLength(255);
    c.SeriNumarasi->setMinimumHeight(34);
    QFont barcodeFont = frame::kit::largerFont(c.SeriNumarasi->font(), 3);
    c.SeriNumarasi->setFont(barcodeFont);
    c.BitBtn1 = sizedButton(box, "BitBtn1", QStringLiteral("Stok Listesi"), 34, 120);
    c.DBGrid1 = named<QTableView>(box, "DBGrid1");
    c.kdvlifiyat = named<QCheckBox>(box, "kdvlifiyat");
    c.kdvlifiyat->setText(QStringLiteral("KDV'siz Fiyat"));
    c.BitBtn2 = sizedButton(box, "BitBtn2", QStringLiteral("Seçili Sil"), 40, 120);
    c.BitBtn8 = sizedButton(box, "BitBtn8", QStringLiteral("Temizle"), 40, 120);
    c.Label12 = total(box, "Label12");
    c.Label13 = total(box, "Label13");
    c.Label14 = total(box, "Label14");
    c.Label15 = total(box, "Label15");

    LinesPart part;
    part.add = new QHBoxLayout;
    QLabel *urunEkle = caption(box, QStringLiteral("ÜRÜN EKLE"));
    // The header caption is enlarged two steps beyond the other captions.
    urunEkle->setFont(frame::kit::largerFont(urunEkle->font(), 2));
    part.add->addWidget(urunEkle);
    part.add->addSpacing(16);
    part.add->addWidget(caption(box, QStringLiteral("BARKOD")));
    part.add->addWidget(c.SeriNumarasi, 1);
    part.add->addWidget(c.BitBtn1);
    part.add->addStretch(1);

    auto *keys = new QVBoxLayout;
    keys->addWidget(c.kdvlifiyat);
    auto *lineKeys = new QHBoxLayout;
    lineKeys->addWidget(c.BitBtn2);
    lineKeys->addWidget(c.BitBtn8);
    lineKeys->addStretch(1);
    keys->addLayout(lineKeys);
    keys->addStretch(1);
    auto *totals = new QGridLayout;
    // Title and value pairs in display order. The loop puts each pair on its own grid row: the
    // title right-aligned in column 0, a colon in column 1 and the value in column 2.
    const std::pair<const char *, QLabel *> rows[] = {
        {"ARA TOPLAM", c.Label12}, {"KDV", c.Label13}, {"İSKONTO", c.Label14}, {"GENEL TOPLAM", c.Label15}};
    int row = 0;
    for (const auto &[text, value] : rows) {
        // fromUtf8, because the titles are byte strings that hold Turkish letters such as "İ".
        QLabel *title = caption(box, QString::fromUtf8(text));
        title->setFont(frame::kit::largerFont(title->font(), 2));
        totals->addWidget(title, row, 0, Qt::AlignRight);
        totals->addWidget(new QLabel(QStringLiteral(":"), box), row, 1);
        totals->addWidget(value, row++, 2);
    }
    part.under = new QHBoxLayout;
    // The keys column takes the stretch, which pushes the totals to the right edge.
    part.under->addLayout(keys, 1);
    part.under->addLayout(totals);
    return part;
}

// Each window's box is named GroupBox1 and is kept no smaller than kMinContent, the same size
// placeGroupBox keeps.
QGroupBox *makeBox(QWidget *window)
{
    auto *box = named<QGroupBox>(window, "GroupBox1");
    box->setMinimumSize(kMinContent);
    return box;
}

// the head over the lines part, the keys under it
void layOut(QGroupBox *box, QLayout *head, const LinesPart &lines, const LineEntryControls &c, QLayout *bottom)
{
    // The layout is made on the box, so every row added here becomes the box's. The grid's stretch
    // of 1 gives it all spare height.
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(14, 12, 14, 12);
    v->addLayout(head);
    v->addSpacing(6);
    v->addLayout(lines.add);
    v->addWidget(c.DBGrid1, 1);
    v->addLayout(lines.under);
    v->addLayout(bottom);
}

} // namespace

InvoiceWindowControls buildInvoiceWindow(QWidget *window)
{
    InvoiceWindowControls c;
    c.GroupBox1 = makeBox(window);
    QGroupBox *box = c.GroupBox1;

    c.ComboFaturaTipi = named<QComboBox>(box, "ComboFaturaTipi");
    c.ComboFaturaTipi->setMinimumWidth(220);
    c.ComboMusteriler = named<QComboBox>(box, "ComboMusteriler");
    // Editable so a customer can be typed. NoInsert keeps typed text from becoming a new item.
    c.ComboMusteriler->setEditable(true);
    c.ComboMusteriler->setInsertPolicy(QComboBox::NoInsert);
    c.ComboMusteriler->setMinimumWidth(260);
    c.BitBtn5 = named<QPushButton>(box, "BitBtn5");
    // The picker shows only a standard icon, so its tooltip carries its name.
    c.BitBtn5->setIcon(box->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    c.BitBtn5->setToolTip(QStringLiteral("Cari Listesi"));
    c.EdtbelgeNo = named<QLineEdit>(box, "EdtbelgeNo");
    c.EdtbelgeNo->setMaxLength(255);
    c.tarih1 = frame::kit::makeDateBox("tarih1", box);
    c.saat1 = named<QTimeEdit>(box, "saat1");
    c.saat1->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    const LinesPart lines = buildLinesPart(box, c);
    // The caption breaks onto two lines at the \n.
    c.BitBtn3 = sizedButton(box, "BitBtn3", QStringLiteral("FATURA LİSTELEME\nDÜZENLEME"), 48, 120);
    c.BitBtn4 = sizedButton(box, "BitBtn4", QStringLiteral("FATURA\nRAPORLARI"), 48, 120);
    c.BitBtn7 = sizedButton(box, "BitBtn7", QStringLiteral("KAYDET"), 48, 120);
    c.BitBtn6 = sizedButton(box, "BitBtn6", QStringLiteral("KAPAT"), 48, 120);

    // the invoice: kind, customer, number, date
    auto *head = new QGridLayout;
    head->setHorizontalSpacing(10);
    head->addWidget(caption(box, QStringLiteral("Fatura Tipi")), 0, 0);
    head->addWidget(c.ComboFaturaTipi, 0, 1, 1, 2);
    head->addWidget(caption(box, QStringLiteral("Belge No")), 0, 4);
    head->addWidget(c.EdtbelgeNo, 0, 5, 1, 2);
    head->addWidget(caption(box, QStringLiteral("Cari listesi")), 1, 0);
    head->addWidget(c.ComboMusteriler, 1, 1);
    head->addWidget(c.BitBtn5, 1, 2);
    head->addWidget(caption(box, QStringLiteral("Belge Tarihi")), 1, 4);
    head->addWidget(c.tarih1, 1, 5);
    head->addWidget(c.saat1, 1, 6);
    // Stretch 2 against 1 gives the customer column twice the spare width of the date column.
    head->setColumnStretch(1, 2);
    head->setColumnMinimumWidth(3, 30);
    head->setColumnStretch(5, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(c.BitBtn3);
    bottom->addWidget(c.BitBtn4);
    bottom->addStretch(1);
    bottom->addWidget(c.BitBtn7);
    bottom->addWidget(c.BitBtn6);
    layOut(box, head, lines, c, bottom);

    // The tab order is set over each control made above, running from the head through the lines
    // part to the bottom keys.
    frame::kit::setTabChain({c.ComboFaturaTipi, c.ComboMusteriler, c.BitBtn5, c.EdtbelgeNo, c.tarih1, c.saat1,
                           c.SeriNumarasi, c.BitBtn1, c.DBGrid1, c.kdvlifiyat, c.BitBtn2, c.BitBtn8, c.BitBtn3,
                           c.BitBtn4, c.BitBtn7, c.BitBtn6});
    return c;
}

InvoiceEditControls buildInvoiceEditWindow(QWidget *window)
{
    InvoiceEditControls c;
    c.GroupBox1 = makeBox(window);
    QGroupBox *box = c.GroupBox1;
    // No input fields are made for the head in this window, only labels below.
    const LinesPart lines = buildLinesPart(box, c);
    // the user cannot remove lines here
    c.BitBtn2->hide();
    c.BitBtn8->hide();
    c.BitBtn3 = sizedButton(box, "BitBtn3", QStringLiteral("RAPOR"), 48, 120);
    c.BitBtn7 = sizedButton(box, "BitBtn7", QStringLiteral("GÜNCELLE"), 48, 120);
    c.BitBtn6 = sizedButton(box, "BitBtn6", QStringLiteral("KAPAT"), 48, 120);

    auto *head = new QGridLayout;
    head->setHorizontalSpacing(10);
    // Shown values start empty, are one step larger and can be selected with the mouse for
    // copying, but not edited.
    const auto shown = [box](const char *name) {
        QLabel *label = namedLabel(box, name, QString());
        label->setFont(frame::kit::largerFont(label->font(), 1));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    c.Label20 = shown("Label20");
    c.Label21 = shown("Label21");
    c.Label22 = shown("Label22");
    c.Label23 = shown("Label23");
    c.Label24 = shown("Label24");
    c.Label25 = shown("Label25");
    head->addWidget(caption(box, QStringLiteral("Fatura Tipi")), 0, 0);
    head->addWidget(c.Label20, 0, 1);
    head->addWidget(caption(box, QStringLiteral("Belge No")), 0, 3);
    head->addWidget(c.Label22, 0, 4, 1, 2);
    head->addWidget(caption(box, QStringLiteral("Cari Adı")), 1, 0);
    head->addWidget(c.Label21, 1, 1);
    head->addWidget(caption(box, QStringLiteral("Belge Tarihi")), 1, 3);
    head->addWidget(c.Label23, 1, 4);
    head->addWidget(caption(box, QStringLiteral("Belge Saati")), 1, 5);
    head->addWidget(c.Label24, 1, 6);
    // The loaded grand total shares row 0, right-aligned in column 6 above the time.
    head->addWidget(c.Label25, 0, 6, Qt::AlignRight);
    head->setColumnStretch(1, 2);
    // Column 2 is the gap here, where the other window uses column 3, because the kind here takes
    // one column instead of two.
    head->setColumnMinimumWidth(2, 30);
    head->setColumnStretch(4, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(c.BitBtn3);
    bottom->addStretch(1);
    bottom->addWidget(c.BitBtn7);
    bottom->addWidget(c.BitBtn6);
    layOut(box, head, lines, c, bottom);

    // The chain holds only the lines part and the bottom keys, since the head shows labels. The
    // hidden BitBtn2 and BitBtn8 are left out.
    frame::kit::setTabChain({c.SeriNumarasi, c.BitBtn1, c.DBGrid1, c.kdvlifiyat, c.BitBtn3, c.BitBtn7, c.BitBtn6});
    return c;
}

void placeGroupBox(QWidget *groupBox, const QSize &window, const QSize &screen)
{
    // a screen 769 high: not moved down at all
    constexpr frame::kit::ControlShift shift{153, 121, 47, 41, 17, true, 770, 768};
    // shiftedMargins works the margins out from the screen and window sizes and kMinContent. The
    // box is then set to the window's rectangle less those margins.
    const QMargins m = frame::kit::shiftedMargins(shift, screen, window, kMinContent);
    groupBox->setGeometry(QRect(QPoint(0, 0), window).marginsRemoved(m));
}

} // namespace invoices
