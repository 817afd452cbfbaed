// The main window's menu bar and tool bar, laid out from two tables.
#include "TMdiForm.h"

#include "ShellPictures.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace shell {

namespace {

// Menu makes a QMenu. Item makes an action that runs the command of its own name. Separator makes
// a separator action with no command.
enum class Kind { Menu, Item, Separator };

// Captions are Qt action texts: "&&" shows one "&".
struct MenuEntry {
    Kind kind;
    // Written by buildMenus with the new QMenu; left null by the other kinds.
    QMenu *TMdiForm::*menu;     // Kind::Menu
    // Receives the added action; null for Kind::Menu, whose action is its menuAction.
    QAction *TMdiForm::*item;   // Kind::Item, Kind::Separator
    // Used as the object name and the key in m_items, and for items also as the command string
    // given to runCommand.
    const char *name;
    const char *caption;
    // Read at the moment the entry is built, so the parent's own entry must come earlier in the
    // table. Items and separators need a non-null parent, since buildMenus adds them to it without
    // a check.
    QMenu *TMdiForm::*parent;   // nullptr: the menu bar
    // The action starts with visibility !hidden; hidden entries are still built, stored and, for
    // items, connected.
    bool hidden;
};

constexpr MenuEntry menuEntry(QMenu *TMdiForm::*m, const char *name, const char *caption, QMenu *TMdiForm::*parent,
                              bool hidden)
{
    return {Kind::Menu, m, nullptr, name, caption, parent, hidden};
}
// Items are visible unless the row says otherwise.
constexpr MenuEntry item(QAction *TMdiForm::*a, const char *name, const char *caption, QMenu *TMdiForm::*parent,
                         bool hidden = false)
{
    return {Kind::Item, nullptr, a, name, caption, parent, hidden};
}
// Separators get an empty caption and always start hidden, so N1, N7, N4 and N5 are not shown.
constexpr MenuEntry separator(QAction *TMdiForm::*a, const char *name, QMenu *TMdiForm::*parent)
{
    return {Kind::Separator, nullptr, a, name, "", parent, true};
}

using F = TMdiForm;
// Names the true argument so table rows read as hidden or not.
constexpr bool Hidden = true;

// In the menu bar's order; the bar is laid out right to left.
const MenuEntry menuTable[] = {
    menuEntry(&F::MenuYeni, "MenuYeni", "Yeni", nullptr, Hidden),
    item(&F::MenuYeniUrun, "MenuYeniUrun", "Stok Ekle", &F::MenuYeni, Hidden),
    item(&F::MenuYeniUretici, "MenuYeniUretici", "Üretici", &F::MenuYeni, Hidden),
    item(&F::MenuYeniMusteri, "MenuYeniMusteri", "Müşteri Ekle", &F::MenuYeni, Hidden),
    item(&F::MenuCikis, "MenuCikis", "Çıkış", &F::MenuYeni, Hidden),
    item(&F::Masraflar1, "Masraflar1", "Masraflar && Giderler", &F::MenuYeni, Hidden),
    item(&F::MenuSatisAyrintilari, "MenuSatisAyrintilari", "Cari Satış Ayrıntıları", &F::MenuYeni, Hidden),

    menuEntry(&F::MenuSatislar, "MenuSatislar", "Satışlar", nullptr, Hidden),
    item(&F::MenuUrunSatis, "MenuUrunSatis", "Ürün Satış-POS", &F::MenuSatislar, Hidden),
    item(&F::MenuUrunSatisIptali, "MenuUrunSatisIptali", "Stok Satış İptali", &F::MenuSatislar, Hidden),
    separator(&F::N1, "N1", &F::MenuSatislar),
    item(&F::MenuBugununSatislari, "MenuBugununSatislari", "Günün Özeti", &F::MenuSatislar, Hidden),
    item(&F::menuUrunBilgileriD, "menuUrunBilgileriD", "Stok Detay", &F::MenuSatislar, Hidden),
    item(&F::menuUrunlereGoreS, "menuUrunlereGoreS", "Ürünlere Göre Satışlar", &F::MenuSatislar, Hidden),
    item(&F::menuUreticiBilgileriD, "menuUreticiBilgileriD", "ÜreticiBilgileri", &F::MenuSatislar, Hidden),
    separator(&F::N7, "N7", &F::MenuSatislar),
    item(&F::MenuTumSatislar, "MenuTumSatislar", "Satış Detay", &F::MenuSatislar, Hidden),

    menuEntry(&F::MenuMusteriTakip, "MenuMusteriTakip", "   Cari Takip   ", nullptr, Hidden),
    item(&F::MenuAylikOdemeler, "MenuAylikOdemeler", "Cari Finans", &F::MenuMusteriTakip, Hidden),
    item(&F::menuMusteriBilgileriD, "menuMusteriBilgileriD", "Cari Listesi", &F::MenuMusteriTakip, Hidden),

    menuEntry(&F::MenuDegisiklikler, "MenuDegisiklikler", "   Seçenekler   ", nullptr, false),
    item(&F::N3, "N3", "İNSAN KAYNAKLARI", &F::MenuDegisiklikler),
    item(&F::MenuYeniKategori, "MenuYeniKategori", "Stok Grup Ekle", &F::MenuDegisiklikler, Hidden),
    item(&F::menuKategoriBilgileriD, "menuKategoriBilgileriD", "Stok Grup Ekle && Listele", &F::MenuDegisiklikler),
    item(&F::CariGrup, "CariGrup", "Cari Grubu Ekle && Listele", &F::MenuDegisiklikler),
    item(&F::N2, "N2", "Stok Birim Ekle && Listele", &F::MenuDegisiklikler),
    item(&F::HzlSatGrup1, "HzlSatGrup1", "Hızlı Satış Grup", &F::MenuDegisiklikler),
    item(&F::menuFiyatDegisiklikleri, "menuFiyatDegisiklikleri", "Toplu Fiyat Değişiklikleri", &F::MenuDegisiklikler),
    item(&F::MenuFrmBarkod, "MenuFrmBarkod", "Barkod BAS", &F::MenuDegisiklikler, Hidden),
    menuEntry(&F::F1, "F1", "Fatura Raporları", &F::MenuDegisiklikler, false),
    item(&F::F2, "F2", "Fatura Liste Rapor", &F::F1),
    item(&F::F3, "F3", "Fatura Detay Rapor", &F::F1),
    item(&F::F4, "F4", "Fatura Listeleme&&Raporlama", &F::MenuDegisiklikler, Hidden),
    item(&F::menuGazeteSatislari, "menuGazeteSatislari", "Gazete Satışları", &F::MenuDegisiklikler, Hidden),
    item(&F::RestorantCafe, "RestorantCafe", "Restorant & Cafe", &F::MenuDegisiklikler, Hidden),
    item(&F::M1, "M1", "Masraf Gider Grup", &F::MenuDegisiklikler),

    menuEntry(&F::Raporlar1, "Raporlar1", "   Raporlar   ", nullptr, Hidden),
    item(&F::menuMBorclari, "menuMBorclari", "Müşteri Borçları Raporu", &F::Raporlar1, Hidden),
    item(&F::menuSatisRaporlari, "menuSatisRaporlari", "Satışlar Raporu", &F::Raporlar1, Hidden),
    item(&F::mrnlerRaporu1, "mrnlerRaporu1", "Tüm Ürünler Raporu", &F::Raporlar1, Hidden),

    menuEntry(&F::Ayarlar1, "Ayarlar1", "Ayarlar", nullptr, false),
    item(&F::BarkodTasarla1, "BarkodTasarla1", "Barkod Tasarım ve Dizayn", &F::Ayarlar1, Hidden),
    item(&F::FiTasarmveDizayn1, "FiTasarmveDizayn1", "Fiş Tasarım ve Dizayn", &F::Ayarlar1, Hidden),
    item(&F::F5, "F5", "Fatura Tasarım ve Dizayn", &F::Ayarlar1, Hidden),
    item(&F::MaazaFiAyar1, "MaazaFiAyar1", "Genel Ayarlar", &F::Ayarlar1),
    item(&F::V1, "V1", "Excel'i Veritabanına Ekle", &F::Ayarlar1, Hidden),
    item(&F::T2, "T2", "Terazi Ayar", &F::Ayarlar1, Hidden),
    item(&F::T1, "T1", "Tema Ayarı", &F::Ayarlar1, Hidden),
    item(&F::VeritabannYedekle1, "VeritabannYedekle1", "Veritabanını Yedekle", &F::Ayarlar1),
    menuEntry(&F::MenuArkaPlanResmi, "MenuArkaPlanResmi", "Arka Plan Resmi", &F::Ayarlar1, false),
    item(&F::menuResimSec, "menuResimSec", "Resim Seç", &F::MenuArkaPlanResmi),
    item(&F::menuResimGosterme, "menuResimGosterme", "Resim Gösterme", &F::MenuArkaPlanResmi),
    item(&F::menuAcilisSifresi, "menuAcilisSifresi", "Güvenlik", &F::Ayarlar1),
    item(&F::G1, "G1", "Online Bilgilendirme", &F::Ayarlar1),

    menuEntry(&F::Yardim1, "Yardim1", "   Yardım   ", nullptr, false),
    item(&F::yardimDORNIKA, "yardimDORNIKA", "Yardım Konuları", &F::Yardim1),
    separator(&F::N4, "N4", &F::Yardim1),
    separator(&F::N5, "N5", &F::Yardim1),
    item(&F::programHakknda1, "programHakknda1", "Program Hakkında", &F::Yardim1),
};

// One tool bar button; buildToolBar turns each row into a QToolButton on sPanel1, in table order.
struct ToolEntry {
    QToolButton *TMdiForm::*button;
    const char *name;
    const char *caption;   // "\n" breaks the line, "&&" shows one "&"
    const char *command;   // the menu item whose command it runs
    // Key handed to shellpictures::icon.
    const char *icon;
};

// left to right
const ToolEntry toolTable[] = {
    {&F::ToolButton3, "ToolButton3", "CARİ/MÜŞTERİ\nEKLE", "MenuYeniMusteri", "tool-customer"},
    {&F::ToolButton5, "ToolButton5", "ÜRÜN SATIŞ\nPOS", "MenuUrunSatis", "tool-pos"},
    {&F::ToolButton12, "ToolButton12", "ÜRÜN/STOK\nEKLE && DETAY", "menuUrunBilgileriD", "tool-stock"},
    {&F::ToolButton6, "ToolButton6", "ÜRÜN/STOK\nİADE - İPTAL", "MenuUrunSatisIptali", "tool-return"},
    {&F::ToolButton10, "ToolButton10", "GÜN ÖZETİ\n(Z RAPORU)", "MenuBugununSatislari", "tool-zreport"},
    {&F::ToolButton7, "ToolButton7", "GENEL SATIŞ\nTAKİP && DETAY", "MenuTumSatislar", "tool-sales"},
    {&F::ToolButton22, "ToolButton22", "POS SATIŞ\nAYRINTILARI", "MenuSatisAyrintilari", "tool-posdetail"},
    {&F::BtnFatura, "BtnFatura", "FATURA\nMODÜLÜ", "BtnFatura", "tool-invoice"},
    {&F::ToolButton4, "ToolButton4", "CARİ\nFİNANS", "MenuAylikOdemeler", "tool-finance"},
    {&F::ToolButton21, "ToolButton21", "MASRAF\nGİDERLER", "Masraflar1", "tool-expenses"},
    {&F::ToolButton16, "ToolButton16", "ÇIKIŞ", "MenuCikis", "tool-exit"},
};

} // namespace

// Walks menuTable once, in order. Top-level menus are parented to the form and queued in
// m_barMenus, which buildMenuBar reads, so buildMenuBar has to run after this. Submenus, items and
// separators are added to their parent menu. Every entry's action is stored both in its member
// field and in m_items under its name, and items are wired to runCommand.
void TMdiForm::buildMenus()
{
    for (const MenuEntry &e : menuTable) {
        const QString name = QString::fromUtf8(e.name);
        // A null parent means the menu bar. Otherwise the parent is the member already set by an
        // earlier row; for example, F2 finds the F1 menu made by the row just above it.
        QMenu *parentMenu = e.parent ? this->*(e.parent) : nullptr;
        QAction *action = nullptr;
        if (e.kind == Kind::Menu) {
            // Submenus are owned by their parent menu, bar menus by the form.
            auto *m = new QMenu(QString::fromUtf8(e.caption), parentMenu ? static_cast<QWidget *>(parentMenu) : this);
            m->setObjectName(name);
            // Each menu lays out its own contents left to right, while the bar itself is right to
            // left.
            m->setLayoutDirection(Qt::LeftToRight);
            this->*(e.menu) = m;
            // The menu's own entry action, so that hidden and m_items apply to how the menu
            // appears in its parent or in the bar.
            action = m->menuAction();
            if (parentMenu)
                parentMenu->addMenu(m);
            else
                m_barMenus.append(m);
        } else {
            action = e.kind == Kind::Separator ? parentMenu->addSeparator()
                                               : parentMenu->addAction(QString::fromUtf8(e.caption));
            action->setObjectName(name);
            this->*(e.item) = action;
            if (e.kind == Kind::Item)
                connect(action, &QAction::triggered, this, [this, name] { runCommand(name); });
        }
        action->setVisible(!e.hidden);
        m_items.insert(name, action);
    }
    yardimDORNIKA->setShortcut(QKeySequence(Qt::Key_F1));
    // WindowShortcut lets F1 fire while any widget of this window has focus, even though the item
    // sits inside a menu.
    yardimDORNIKA->setShortcutContext(Qt::WindowShortcut);
    // the one item that toggles its own mark
    menuResimGosterme->setCheckable(true);
}

void TMdiForm::buildMenuBar()
{
    menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    // Right to left puts the first table menu, "Yeni", at the right end and "Yardım" at the left.
    menu->setLayoutDirection(Qt::RightToLeft);
    // made under the theme's style sheet, it would not take the frame's font
    menu->setFont(font());
    // std::as_const keeps the loop from detaching the shared list.
    for (QMenu *m : std::as_const(m_barMenus))
        menu->addMenu(m);
    setMenuBar(menu);
}

// Lays toolTable out as one row on sPanel1, left to right, with a sunken divider between
// neighbours and a trailing stretch.
void TMdiForm::buildToolBar()
{
    auto *row = new QHBoxLayout(sPanel1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    bool first = true;
    for (const ToolEntry &e : toolTable) {
        // A divider goes before every button but the first, so the 11 rows give 10 dividers.
        if (!first) {
            auto *divider = new QFrame(sPanel1);
            divider->setObjectName(QStringLiteral("ToolDivider"));
            divider->setFrameShape(QFrame::VLine);
            divider->setFrameShadow(QFrame::Sunken);
            divider->setFixedWidth(7);
            row->addWidget(divider);
        }
        first = false;
        const QString name = QString::fromUtf8(e.name);
        const QString command = QString::fromUtf8(e.command);
        auto *button = new QToolButton(sPanel1);
        button->setObjectName(name);
        button->setText(QString::fromUtf8(e.caption));
        button->setIcon(shellpictures::icon(QString::fromUtf8(e.icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // NoFocus keeps a click from taking keyboard focus from whatever had it.
        button->setFocusPolicy(Qt::NoFocus);
        // Fixed width, but each button grows to the panel's height.
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        // The click runs the row's command. ToolButton16 runs "MenuCikis", just like the Çıkış
        // menu item.
        connect(button, &QToolButton::clicked, this, [this, command] { runCommand(command); });
        this->*(e.button) = button;
        m_buttons.insert(name, button);
        // Records which command each button runs, keyed by button name.
        m_buttonCommand.insert(name, command);
        row->addWidget(button);
    }
    // The stretch takes the spare width, keeping the buttons packed at the left.
    row->addStretch(1);
}

} // namespace shell
