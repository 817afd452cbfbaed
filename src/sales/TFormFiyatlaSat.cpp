/*
 * Builds a keypad window for selling by amount. The amount is typed into Edit1, and a group key
 * adds a line for that amount. FormCreate blocks the sales screen's input and builds one key per
 * group from amountSaleGroups. ButtonClick parses the amount and hands it, with the group's
 * KategoriNo, to the sales screen's fiyatlaAlClick, closing on success. The cog opens an editable
 * settings grid over the Kategoriler table by widening the window. Every close runs FormClose,
 * which hands input back, and WA_DeleteOnClose frees the window.
 */
#include "TFormFiyatlaSat.h"

#include "AmountGroups.h"
#include "DrawnPicture.h"
#include "KeypadText.h"
#include "TFormUrunSatis.h"
#include "Tone.h"
#include "WindowLook.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "platform/AmountKeyFilter.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableView>
#include <QtMath>

namespace sales {

namespace {

// Window widths without and with the settings grid. The grid and its note fill the strip from x
// 770, 234 pixels wide (1014 − 766 − 14).
constexpr int kNarrow = 766;
constexpr int kWide = 1014;
// The keypad row by row, four to a row: index 11 is SİL and index 15 is KAPAT, both wired apart
// below.
const char *const kKeypad[] = {"7", "8", "9", "0,5", "4", "5", "6", "1,5", "1", "2", "3", "SİL", "0", "00", ",", "KAPAT"};

// a cog: the settings
void cog(QPainter &p, const QRectF &r)
{
    // A 16-point star is traced, alternating the full radius and 72% of it every π/8, which gives
    // eight teeth. The central circle becomes a hole because a QPainterPath fills odd-even by
    // default.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    const qreal outer = qMin(r.width(), r.height()) / 2 - 1;
    QPainterPath path;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal radius = i % 2 ? outer * 0.72 : outer;
        const QPointF pt = c + QPointF(qCos(a) * radius, qSin(a) * radius);
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(c, outer * 0.3, outer * 0.3);
    p.fillPath(path, QColor(90, 100, 115));
}

} // namespace

TFormFiyatlaSat::TFormFiyatlaSat(TFormUrunSatis &salesScreen)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_sales(salesScreen)
{
    setObjectName(QStringLiteral("FormFiyatlaSat"));
    setWindowTitle(QStringLiteral("FİYATLA SAT"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kNarrow, 435);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(10, 10, 393, 60);
    Edit1->setFont(designFont(30, true));
    Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::AmountKeyFilter::install(Edit1);

    for (int i = 0; i < 16; ++i) {
        auto *key = new QPushButton(QString::fromUtf8(kKeypad[i]), this);
        // Keys run four to a row, 100 apart across and 88 down. Index 5 ("5"), for example, lands
        // at x 110, y 168.
        key->setGeometry(10 + (i % 4) * 100, 80 + (i / 4) * 88, 93, 80);
        // The right-hand column holds the longer captions (0,5, 1,5, SİL, KAPAT), so it gets the
        // smaller font.
        key->setFont(designFont(i % 4 == 3 ? 18 : 26, true));
        key->setFocusPolicy(Qt::NoFocus);  // the typed amount keeps the keys
        m_keypad << key;
    }
    // SİL and KAPAT are found by position in kKeypad, so reordering it moves these two keys.
    BitBtn2 = m_keypad[11];
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = m_keypad[15];
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton *key : std::as_const(m_keypad)) {
        // SİL and KAPAT get their own slots; every other key edits the amount through keypadClick.
        if (key == BitBtn2)
            connect(key, &QPushButton::clicked, this, &TFormFiyatlaSat::BitBtn2Click);
        else if (key == BitBtn3)
            connect(key, &QPushButton::clicked, this, &TFormFiyatlaSat::BitBtn3Click);
        else
            connect(key, &QPushButton::clicked, this, [this, key] { keypadClick(key); });
    }

    Image2 = new DrawnPicture(QStringLiteral("Image2"), cog, this);
    Image2->setGeometry(737, 8, 26, 26);
    Image2->setToolTip(QStringLiteral("Fiyatla Sat Ayarları"));
    Image2->setCursor(Qt::PointingHandCursor);
    connect(Image2, &DrawnPicture::clicked, this, &TFormFiyatlaSat::Image2Click);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(kNarrow + 4, 10, kWide - kNarrow - 14, 270);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cells are edited only by double-click or the edit key, as the note beside the grid says.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    DBGrid1->hide();
    Label1 = new QLabel(QStringLiteral("NOT : Çift tıklayarak düzenleyebilirsiniz. \nAktiflik durumu 0 ise Başlık olmayacak,\n"
                                       "Aktiflik Durumu 1 yaptığınızda görünecektir.\nKar ise yüzdelik(%) olarak "
                                       "hesaplanmaktadır.\nYenilemek için kapatıp açın."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(kNarrow + 4, 285, kWide - kNarrow - 14, 140);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(designFont(13, false));
    Label1->hide();

    FormCreate();
    screenscale::inFrontOf(this, &m_sales);
}

TFormFiyatlaSat::~TFormFiyatlaSat() = default;

void TFormFiyatlaSat::FormCreate()
{
    // Stays blocked until FormClose hands input back.
    m_sales.setInputBlocked(true);
    const QList<AmountGroup> groups = amountSaleGroups(m_sales.openSale().connection());
    for (int i = 0; i < groups.size(); ++i) {
        auto *key = new QPushButton(this);
        // Each key carries its group's KategoriNo as a property, and ButtonClick reads it from
        // there.
        key->setObjectName(QStringLiteral("grup%1").arg(groups[i].kategoriNo));
        key->setProperty("kategoriNo", groups[i].kategoriNo);
        // amountGroupKeyGeometry places each key by its index.
        key->setGeometry(amountGroupKeyGeometry(i));
        key->setFont(designFont(15, true));
        key->setFocusPolicy(Qt::NoFocus);
        // a push button draws no second line: the caption breaks where it must
        auto *caption = new QLabel(groups[i].name, key);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(key->rect().adjusted(4, 2, -4, -2));
        // The caption label lets clicks through, so the key under it still receives them.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The caption colour is set explicitly, so ButtonClick can later switch it to the
        // highlight colour to mark the pressed group.
        caption->setStyleSheet(QStringLiteral("color: %1;").arg(QApplication::palette().color(QPalette::WindowText).name()));
        key->setAccessibleName(groups[i].name);
        connect(key, &QPushButton::clicked, this, [this, key] { ButtonClick(key); });
        groupKeys << key;
    }
}

QPushButton *TFormFiyatlaSat::keypadKey(const QString &caption) const
{
    // Finds a key by exact caption text and returns null if none matches.
    for (QPushButton *key : m_keypad) {
        if (key->text() == caption)
            return key;
    }
    return nullptr;
}

void TFormFiyatlaSat::keypadClick(QPushButton *key)
{
    const QString caption = key->text();
    // 0,5 and 1,5 replace the whole amount rather than being keyed onto it. Every other key goes
    // through keypad::press on the current text.
    if (caption == QLatin1String("0,5") || caption == QLatin1String("1,5"))
        Edit1->setText(caption);
    else
        Edit1->setText(keypad::press(Edit1->text(), caption));
}

void TFormFiyatlaSat::ButtonClick(QPushButton *key)
{
    auto *caption = key->findChild<QLabel *>(QStringLiteral("caption"));
    // The pressed group is marked even when no amount has been typed yet.
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(QApplication::palette().color(QPalette::Highlight).name()));
    if (Edit1->text().isEmpty())
        return; // the amount may still be typed, and the key pressed again
    const auto amount = trtext::parseTypedQuantity(Edit1->text());
    // A typed text that does not parse shows a message and keeps the window open.
    if (!amount) {
        dialogs::message(QStringLiteral("Lütfen Geçerli Bir Tutar Giriniz."), {}, this);
        Edit1->setFocus();
        return;
    }
    // The group's caption is handed to the sales screen before the line is added.
    m_sales.Label13 = caption->text();
    // A false result is signalled with a tone, and the window stays open.
    if (!m_sales.fiyatlaAlClick(key->property("kategoriNo").toInt(), *amount)) {
        tone(700, 500); // the group was deleted meanwhile
        return;
    }
    // Checkout is marked as by-amount only after the line was added.
    m_sales.checkout().byAmount = true;
    close();
}

void TFormFiyatlaSat::BitBtn2Click() { Edit1->clear(); }

void TFormFiyatlaSat::BitBtn3Click() { close(); }

void TFormFiyatlaSat::Image2Click()
{
    // The data set and model are built on the first click and kept. Later clicks only show the
    // grid again, so edits are seen by reopening the window.
    if (!m_model) {
        m_groups = new db::DataSet(m_sales.openSale().connection(), QStringLiteral("Kategoriler"), this);
        m_groups->setOrder(QStringLiteral("KategoriNo"), true);
        m_groups->open();
        m_model = new AmountGroupsModel(*m_groups, this);
        connect(m_model, &db::GridModel::editRejected, this, [this](const QString &text) {
            dialogs::message(text, {}, this);
        });
        DBGrid1->setModel(m_model);
        DBGrid1->setColumnWidth(AmountGroupsModel::GrupAdi, 120);
        DBGrid1->setColumnWidth(AmountGroupsModel::Aktif, 45);
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
    }
    DBGrid1->show();
    Label1->show();
    // The window is widened to show the grid and re-centred, since its width changed.
    setFixedWidth(kWide);
    screenscale::centreOnScreen(this);
}

void TFormFiyatlaSat::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window like KAPAT, and the close runs FormClose.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormFiyatlaSat::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormFiyatlaSat::FormClose()
{
    m_sales.takeInputBack();
    // The window goes back to its narrow width with the grid and its note hidden.
    setFixedWidth(kNarrow);
    DBGrid1->hide();
    Label1->hide();
}

} // namespace sales
