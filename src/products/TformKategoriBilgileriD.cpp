/*
 * Builds the "STOK GRUP" window on NameListWindow, which supplies the searchable list of
 * Kategoriler, the GrupAdi search box, the grid and the sil, temizle and kapat buttons. groupSetup
 * gives the base class its table, columns, widths and menu item. The constructor adds the entry
 * row for a new group's name and VAT rate, limits the list to yetki "0" and wires the slots.
 * Moving through the grid copies the row's name into the search box unless the user is typing
 * there. Kaydet checks the name and rate and passes them to addGroup, and closing re-reads the
 * shared group table.
 */
#include "TformKategoriBilgileriD.h"

#include "GroupsAndUnits.h"
#include "frame/WindowKit.h"
#include "platform/ScreenScale.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>

namespace products {

using namespace frame::kit;

namespace {

NameListWindow::Setup groupSetup(frame::MainWindowServices &main)
{
    using Col = db::GridModel::GridColumn;
    using F = db::GridModel::Format;
    // The widths 85, 315 and 130 pair in order with the number, name and VAT columns.
    return {"formKategoriBilgileriD",
            QStringLiteral("STOK GRUP"),
            "Label5",
            QStringLiteral("Stok Grup Ekle ve Listele"),
            QStringLiteral("Kategoriler"),
            QStringLiteral("KategoriAdi"),
            "DBGrid1",
            {Col{QStringLiteral("KategoriNo"), QStringLiteral("Grup No"), F::Text, Qt::AlignCenter, false, {}},
             Col{QStringLiteral("KategoriAdi"), QStringLiteral("Grup Adı"), F::Text, Qt::AlignLeft | Qt::AlignVCenter,
                 true, {}},
             Col{QStringLiteral("KategoriKDVorani"), QStringLiteral("Grup KDV Oranı"), F::Text, Qt::AlignCenter, true,
                 {}}},
            {85, 315, 130},
            QStringLiteral("Grup Adı :"),
            &main,
            QStringLiteral("menuKategoriBilgileriD"),
            true};
}

} // namespace

TformKategoriBilgileriD *TformKategoriBilgileriD::open(frame::MainWindowServices &main)
{
    auto *w = new TformKategoriBilgileriD(main);
    showInFront(w);
    return w;
}

TformKategoriBilgileriD::TformKategoriBilgileriD(frame::MainWindowServices &main)
    : NameListWindow(main.mainWidget(), groupSetup(main))
{
    // The title bar gets no minimise or maximise buttons, because the size is fixed at 619 by 565
    // below.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    DBGrid1 = grid();
    kategoriAdi = named<QLineEdit>(this, "kategoriAdi");
    kategoriAdi->setMaxLength(50);
    ComboKDVorani = named<QComboBox>(this, "ComboKDVorani");
    ComboKDVorani->setEditable(true);
    // These are the rates offered, but the box is editable so another rate can be typed;
    // BitBtn1Click checks it with parseAmount.
    ComboKDVorani->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("18")});
    // The box starts with no rate chosen, so saving a group needs an explicit choice.
    ComboKDVorani->setCurrentIndex(-1);
    ComboKDVorani->setMinimumWidth(80);
    BitBtn1 = namedButton(this, "BitBtn1", QStringLiteral("Kaydet"));
    BitBtn1->setMinimumSize(96, 36);
    addArea()->addWidget(namedLabel(this, "Label1", QStringLiteral("Grup Adı :")));
    addArea()->addWidget(kategoriAdi, 1);
    addArea()->addWidget(namedLabel(this, "Label3", QStringLiteral("KDV :")));
    addArea()->addWidget(ComboKDVorani);
    addArea()->addWidget(namedLabel(this, "Label4", QStringLiteral("%")));
    addArea()->addWidget(BitBtn1);
    footer()->insertWidget(0, namedLabel(this, "Label6", QStringLiteral("Not:Çift Tıklayarak Düzenleyebilirsiniz. ")));

    // Only groups whose yetki is "0" are listed.
    list().setFilter(db::eq(QStringLiteral("yetki"), QStringLiteral("0")));

    GrupAdi->installEventFilter(this);
    // When the current row changes, the row's name is copied into the search box.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TformKategoriBilgileriD::dSetgruplarAfterScroll);
    connect(BitBtn1, &QPushButton::clicked, this, &TformKategoriBilgileriD::BitBtn1Click);
    connect(sil, &QPushButton::clicked, this, &TformKategoriBilgileriD::silClick);
    connect(temizle, &QPushButton::clicked, this, &TformKategoriBilgileriD::temizleClick);
    // Esc closes the window from any of its widgets.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    esc->setContext(Qt::WindowShortcut);

    setTabChain({kategoriAdi, ComboKDVorani, BitBtn1, GrupAdi, temizle, DBGrid1, sil, kapat});
    kategoriAdi->setFocus();
    setFixedSize(619, 565);
    screenscale::centreOnScreen(this);
    // Called once here so that the search box shows the first row's name on opening.
    dSetgruplarAfterScroll();
}

bool TformKategoriBilgileriD::eventFilter(QObject *watched, QEvent *event)
{
    // Selecting the text is queued. A focus-in caused by a mouse click places the cursor after
    // this event, which would undo a selection made at once.
    if (watched == GrupAdi && event->type() == QEvent::FocusIn) // `GrupAdiEnter`
        QMetaObject::invokeMethod(GrupAdi, &QLineEdit::selectAll, Qt::QueuedConnection);
    return NameListWindow::eventFilter(watched, event);
}

void TformKategoriBilgileriD::dSetgruplarAfterScroll()
{
    const int row = grid()->currentIndex().row();
    // With no current row, or while the user is typing in the search box, their text is left
    // alone.
    if (row < 0 || GrupAdi->hasFocus())
        return;
    const int column = list().schema().indexOf(QStringLiteral("KategoriAdi"));
    GrupAdi->setText(list().rowValue(row, column).toString());
}

void TformKategoriBilgileriD::BitBtn1Click()
{
    // When refuseEmpty turns down the empty name, nothing is saved.
    if (refuseEmpty(kategoriAdi, QStringLiteral("Lütfen Grup Adını Giriniz.")))
        return;
    if (ComboKDVorani->currentText().isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Grup KDV Oranını Seçiniz."), {}, this);
        ComboKDVorani->setFocus();
        return;
    }
    // A typed value such as "8" parses. Text that is not an amount gives no value, and the group
    // is not saved.
    const std::optional<Money> rate = trtext::parseAmount(ComboKDVorani->currentText());
    if (!rate) {
        dialogs::information(QStringLiteral("Lütfen Geçerli Bir Grup KDV Oranı Giriniz."), {}, this);
        ComboKDVorani->setFocus();
        return;
    }
    addGroup(list(), kategoriAdi->text(), *rate);
    dialogs::information(QStringLiteral("Yeni Grup Kaydedildi."), {}, this);
}

void TformKategoriBilgileriD::silClick()
{
    deleteCurrent(QStringLiteral("Kategori Bilgileri Değişikliği"), groupDeletionRefusal, removeGroup);
}

void TformKategoriBilgileriD::temizleClick()
{
    // refreshList is followed by emptying the entry row. With an editable combo, clearing the
    // index leaves the typed text in place, so clearEditText is needed as well.
    refreshList();
    kategoriAdi->clear();
    ComboKDVorani->setCurrentIndex(-1);
    ComboKDVorani->setMinimumWidth(80);
    ComboKDVorani->clearEditText();
}

void TformKategoriBilgileriD::closing()
{
    // The shared group table is read again, so other windows see the groups added, edited or
    // deleted here.
    main().shop().tableKategoriler.refresh();
}

} // namespace products
