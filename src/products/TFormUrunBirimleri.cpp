/*
 * Sets up the units-of-measure list on the shared name-list window: the table, the name column,
 * the two grid columns and their widths. It adds the entry row for a new unit. The base window
 * supplies the grid, search, delete, clear and close controls. On closing, the shop's unit table
 * is read again.
 */
#include "TFormUrunBirimleri.h"

#include "GroupsAndUnits.h"
#include "frame/WindowKit.h"
#include "platform/ScreenScale.h"

#include "db/DataSet.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "platform/FocusEntry.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>

namespace products {

using namespace frame::kit;

namespace {

// The `Setup` fields are positional and must keep the order `NameListWindow::Setup` declares. Two
// columns with widths 80 and 307 fill the `UrunBirimleri` grid named "DBGrid2".
NameListWindow::Setup unitSetup(frame::MainWindowServices &main)
{
    using Col = db::GridModel::GridColumn;
    using F = db::GridModel::Format;
    return {"FormUrunBirimleri",
            QStringLiteral("Ürün Birimleri"),
            "Label1",
            QStringLiteral("Ürün Birimi Ekle ve Listele"),
            QStringLiteral("UrunBirimleri"),
            QStringLiteral("BirimAdi"),
            "DBGrid2",
            {Col{QStringLiteral("Birim No"), QStringLiteral("Birim No"), F::Text, Qt::AlignCenter, false, {}},
             Col{QStringLiteral("BirimAdi"), QStringLiteral("Birim Adı"), F::Text, Qt::AlignLeft | Qt::AlignVCenter,
                 true, {}}},
            {80, 307},
            QStringLiteral("Birim Adı :"),
            &main,
            QString(),
            false};
}

} // namespace

TFormUrunBirimleri *TFormUrunBirimleri::open(frame::MainWindowServices &main)
{
    auto *w = new TFormUrunBirimleri(main);
    showInFront(w);
    return w;
}

TFormUrunBirimleri::TFormUrunBirimleri(frame::MainWindowServices &main)
    : NameListWindow(main.mainWidget(), unitSetup(main))
{
    // `DBGrid2` is the grid the base window built from the setup, not a second grid.
    DBGrid2 = grid();
    Edit1 = named<QLineEdit>(this, "Edit1");
    // Unit names are capped at 50 characters by the box.
    Edit1->setMaxLength(50);
    BitBtn2 = namedButton(this, "BitBtn2", QStringLiteral("Kaydet"));
    BitBtn2->setMinimumSize(96, 36);
    addArea()->addWidget(namedLabel(this, "Label3", QStringLiteral("Birim Adı")));
    addArea()->addWidget(Edit1, 1);
    addArea()->addWidget(BitBtn2);

    // The duplicate check runs when `focusentry` reports the name box entered.
    focusentry::onEntered(Edit1, [this] { Edit1Enter(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TFormUrunBirimleri::BitBtn1Click);
    connect(sil, &QPushButton::clicked, this, &TFormUrunBirimleri::silClick);
    connect(temizle, &QPushButton::clicked, this, &TFormUrunBirimleri::temizleClick);
    // Esc closes this window as it closes the others, wherever the focus is
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    esc->setContext(Qt::WindowShortcut);

    // `GrupAdi`, `temizle`, `sil` and `kapat` come from the base window.
    setTabChain({Edit1, BitBtn2, GrupAdi, temizle, DBGrid2, sil, kapat});
    Edit1->setFocus();
    resize(490, 482);
    screenscale::centreOnScreen(this);
}

void TFormUrunBirimleri::Edit1Enter()
{
    // An empty name skips the lookup. A name already stored is only reported; nothing stops it
    // from being saved.
    if (!Edit1->text().isEmpty() && unitNameExists(connection(), Edit1->text()))
        dialogs::information(QStringLiteral("Bu Birim Zaten Kayıtlı. "), {}, this);
}

void TFormUrunBirimleri::BitBtn1Click()
{
    // `refuseEmpty` returns true after it has told the user, and then nothing is saved.
    if (refuseEmpty(Edit1, QStringLiteral("Lütfen Birim Adını Giriniz.")))
        return;
    addUnit(list(), Edit1->text());
    dialogs::information(QStringLiteral("Ürün Birimi Kaydedildi."), {}, this);
}

void TFormUrunBirimleri::silClick()
{
    // The base removes the current row only if `unitDeletionRefusal` raises no objection, using
    // `removeUnit` and this dialog title.
    deleteCurrent(QStringLiteral("Birim Bilgileri Değişikliği"), unitDeletionRefusal, removeUnit);
}

void TFormUrunBirimleri::temizleClick()
{
    // The list is read again before the entry is cleared.
    refreshList();
    Edit1->clear();
}

void TFormUrunBirimleri::closing()
{
    // Runs as the window closes, so product windows opened later offer the units added or changed
    // here.
    main().shop().tableUrunBirimleri.refresh();
}

} // namespace products
