/*
 * Builds the help-topics window on the about box's frame: one framed panel with four headed
 * sections, two key-to-meaning tables and two wrapped paragraphs, all from static UTF-8 text.
 * Helpers make the styled heading, the key grid and the paragraph label, each parented to the
 * panel. Like the about box, the window registers itself for AboutBox3() once built and
 * unregisters in its destructor only while the pointer still names it. Its OK slot also closes a
 * visible about box.
 */
#include "TAboutBox3.h"

#include "platform/ScreenScale.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace shell {

namespace {

TAboutBox3 *g_aboutBox3 = nullptr;

// One row of a key table: the key text goes in the bold left column, the meaning in the right.
struct Key {
    const char *key;
    const char *meaning;
};

const Key generalKeys[] = {
    {"Ctrl + U", "Yeni Ürün"},
    {"Ctrl + M", "Yeni Müşteri"},
    {"Ctrl + S", "Ürün Satış-POS"},
    {"Ctrl + X", "İade"},
    {"Yardım", ":F1"},
};

const Key salesKeys[] = {
    {"F2", "Tümünü Temizle"},
    {"F3", "Satışı Tamamla"},
    {"F4", "Seçili Satırı Sil"},
    {"F5", "Nakit"},
    {"F6", "Kredi Kartı"},
    {"F7", "Veresiye (Cari)"},
    {"F8", "Hızlı Satış Grup 1"},
    {"F9", "Hızlı Satış Grup 2"},
    {"F11", "Hızlı Satış Grup 3"},
    {"F12", "Hızlı Satış Grup 4"},
    {"Esc", "Kapat"},
};

const char *const stockText =
    "Stok Detay penceresinde F12 tuşu, yeni bir ürün kaydı için Stok Ekle penceresini açar. "
    "Stok Ekle penceresinde F12 tuşu ürün listesini açar; listeden seçtiğiniz ürün düzenlenmek üzere "
    "pencereye gelir.";

const char *const rightsText =
    "Yönetici programın bütün bölümlerini kullanabilir. Kasiyer 1; Cari Finans, Genel Ayarlar ve "
    "tasarım ayarlarını kullanamaz. Kasiyer 2 bunlara ek olarak Genel Satış Takip ve Gün Özeti "
    "(Z Raporu) bölümlerini kullanamaz. Kasiyer 3 ve Kasiyer 4 ayrıca POS Satış Ayrıntıları, Fatura "
    "Modülü ve Toplu Fiyat Değişiklikleri bölümlerini kullanamaz. Kasiyer 5 yalnızca Ürün Satış-POS, "
    "Masraf Giderler ve Yardım bölümlerini kullanabilir; satış ekranındaki yetki isteyen işlemleri de "
    "yapamaz.";

QLabel *heading(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPixelSize(13);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: #3d8ee6;"));
    return label;
}

// N is deduced from the array, so each table gets one grid row per entry; generalKeys, for
// example, fills rows 0 to 4.
template <size_t N>
QGridLayout *keyTable(const Key (&keys)[N], QWidget *parent)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(1);
    int row = 0;
    for (const Key &k : keys) {
        auto *key = new QLabel(QString::fromUtf8(k.key), parent);
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        grid->addWidget(key, row, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(k.meaning), parent), row, 1);
        ++row;
    }
    // Only the meaning column stretches, keeping the keys compact on the left.
    grid->setColumnStretch(1, 1);
    return grid;
}

QLabel *paragraph(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    // The 10-pixel left margin matches the key grids' indent, so paragraphs line up with the
    // tables.
    label->setContentsMargins(10, 0, 0, 0);
    return label;
}

} // namespace

TAboutBox3 *AboutBox3() { return g_aboutBox3; }

TAboutBox3::TAboutBox3(QWidget *parent)
    : TAboutBox(parent, QStringLiteral("Program Yardım Konuları"), QSize(391, 603))
{
    setObjectName(QStringLiteral("AboutBox3"));
    KonularPaneli = new QFrame(this);
    KonularPaneli->setObjectName(QStringLiteral("KonularPaneli"));
    KonularPaneli->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(KonularPaneli);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);
    // body may be a layout or a widget; the compile-time test picks addLayout or addWidget.
    // Spacing goes only before the second and later sections, because the column is still empty
    // before the first.
    const auto section = [&](const char *title, auto *body) {
        if (column->count() > 0)
            column->addSpacing(6);
        column->addWidget(heading(title, KonularPaneli));
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(body)>>)
            column->addLayout(body);
        else
            column->addWidget(body);
    };
    section("Klavye Kısa Yollar", keyTable(generalKeys, KonularPaneli));
    section("Ürün Satış-POS Klavye Kısa Yolları", keyTable(salesKeys, KonularPaneli));
    section("Stok Detay ve Stok Ekle", paragraph(stockText, KonularPaneli));
    section("Kullanıcı Yetki Bilgilendirme", paragraph(rightsText, KonularPaneli));
    // The trailing stretch keeps all sections packed at the top of the panel.
    column->addStretch(1);
    content()->addWidget(KonularPaneli);

    screenscale::scaleToScreen(this, 1335);
    g_aboutBox3 = this;
}

TAboutBox3::~TAboutBox3()
{
    if (g_aboutBox3 == this)
        g_aboutBox3 = nullptr;
}

void TAboutBox3::OKButtonClick()
{
    // Closing the about window first lets one press dismiss both when help was opened over it; a
    // missing or hidden about box is left alone.
    if (TAboutBox *about = AboutBox(); about && about->isVisible())
        about->close();
    close();
}

} // namespace shell
