/*
 * Builds and runs a customer-facing window. A left column holds the shop name from the settings
 * table, a welcome line, the open sale's total and its lines, and a logo and address footer; a
 * picture slideshow sits beside it. A repeating one-second timer reopens the filtered line data
 * set and recomputes the total, while six single-shot timers pass the slideshow from one to the
 * next. layOut places everything from the window's width and rescales the current picture; it runs
 * after each resize and each new picture.
 */
#include "TForm2.h"

#include "DrawnPicture.h"
#include "OpenSale.h"
#include "Payment.h"
#include "SalesPictures.h"

#include "core/LiveDatabaseFiles.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/GridModel.h"

#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QTableView>
#include <QTimer>

namespace sales {

namespace {

// layOut scales every size by the window width over this.
constexpr int DesignWidth = 1335;
const QString kWebAddress = QStringLiteral("www.dornika.example");

// Pixel sizes below 8 are raised to 8, so a very narrow window still gets readable text; weight
// follows the flag.
QFont boldFont(int pixels, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qMax(8, pixels));
    f.setBold(bold);
    return f;
}

} // namespace

// Together with WA_ShowWithoutActivating and the NoFocus policy below, these flags keep the window
// on top without taking the focus when it is shown.
TForm2::TForm2(db::Connection &connection, const QString &pictures)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_connection(connection), m_pictures(pictures.isEmpty() ? pictureFolder() : pictures)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("DORNIKA"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The #Form2 selector matches the object name set just above, so renaming the object drops the
    // background.
    setStyleSheet(QStringLiteral("#Form2 { background: #0e2a45; } QLabel { color: white; }"
                                 "QTableView { background: white; color: black; gridline-color: #c9d3dd; }"
                                 "QHeaderView::section { background: #214f7a; color: white; border: 0; padding: 4px; }"));
    resize(784, 561);

    sLabelFX2 = new QLabel(QStringLiteral("UZUN MARKAJLI MARKET İSMİ"), this);
    sLabelFX2->setObjectName(QStringLiteral("sLabelFX2"));
    sLabelFX2->setAlignment(Qt::AlignCenter);
    sLabelFX2->setWordWrap(true);
    auto *shadow = new QGraphicsDropShadowEffect(sLabelFX2);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(6);
    shadow->setColor(QColor(0, 0, 0, 200));
    sLabelFX2->setGraphicsEffect(shadow);
    sLabelFX1 = new QLabel(QStringLiteral("HOŞGELDİNİZ"), this);
    sLabelFX1->setObjectName(QStringLiteral("sLabelFX1"));
    sLabelFX1->setAlignment(Qt::AlignCenter);
    labelToplamTutar = new QLabel(QStringLiteral("0,00"), this);
    labelToplamTutar->setObjectName(QStringLiteral("labelToplamTutar"));
    labelToplamTutar->setAlignment(Qt::AlignCenter);
    labelToplamTutar->setStyleSheet(QStringLiteral("color: #7dff7a;"));

    // this till's sale only: another till's customer is not shown here
    tableGeciciSatilanUrunler = std::make_unique<db::DataSet>(connection, QStringLiteral("GeciciSatilanUrunler"));
    tableGeciciSatilanUrunler->setFilter(ownRows(connection));
    tableGeciciSatilanUrunler->open();
    m_model = new db::GridModel(*tableGeciciSatilanUrunler, this);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    using F = db::GridModel::Format;
    // Field name, header title, format and alignment for each column, in the order the grid shows
    // them.
    m_model->setColumns({
        {QStringLiteral("SeriNumarasi"), QStringLiteral("Barkod"), F::Text, left, false, {}},
        {QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı"), F::Text, left, false, {}},
        {QStringLiteral("BirimAdedi"), QStringLiteral("Miktar"), F::Text, Qt::AlignCenter, false, {}},
        {QStringLiteral("BirimSatisFiyati"), QStringLiteral("Fiyat"), F::N2, right, false, {}},
        {QStringLiteral("UrunSatisTutari"), QStringLiteral("Tutar"), F::N2, right, false, {}},
    });
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_model);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBGrid1->verticalHeader()->hide();
    // Every column fits its contents, then column 1, the product name, takes the width left over.
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    Image1 = new DrawnPicture(QStringLiteral("Image1"), [](QPainter &p, const QRectF &r) { pictures::logo(p, r); }, this);
    Label1 = new QLabel(kWebAddress, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    sImage1 = new QLabel(this);
    sImage1->setObjectName(QStringLiteral("sImage1"));
    sImage1->setAlignment(Qt::AlignCenter);

    // The two arrays run in step: entry i is timer Timer(i+2) and its slot. PictureCount matches
    // their six entries.
    QTimer **ring[] = {&Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7};
    void (TForm2::*turns[])() = {&TForm2::Timer2Timer, &TForm2::Timer3Timer, &TForm2::Timer4Timer,
                                 &TForm2::Timer5Timer, &TForm2::Timer6Timer, &TForm2::Timer7Timer};
    for (int i = 0; i < PictureCount; ++i) {
        *ring[i] = new QTimer(this);
        (*ring[i])->setObjectName(QStringLiteral("Timer%1").arg(i + 2));
        (*ring[i])->setInterval(PictureMs);
        (*ring[i])->setSingleShot(true);
        connect(*ring[i], &QTimer::timeout, this, turns[i]);
    }
    Timer8 = new QTimer(this);
    Timer8->setObjectName(QStringLiteral("Timer8"));
    // Not single-shot, unlike the slideshow timers, so it repeats every second.
    Timer8->setInterval(RefreshMs);
    connect(Timer8, &QTimer::timeout, this, &TForm2::Timer8Timer);

    FormCreate();
}

TForm2::~TForm2()
{
    // Members are destroyed after this body, and child widgets only in QWidget's destructor.
    // Without this line the grid would still exist while the data set is destroyed.
    delete DBGrid1; // before the data set it shows
    DBGrid1 = nullptr;
}

// Resolved against the working directory at the time of the call.
QString TForm2::pictureFolder() { return QDir::current().absoluteFilePath(QStringLiteral("RESIMLER")); }

void TForm2::FormCreate()
{
    db::DataSet ayarlar(m_connection, QStringLiteral("ayarlar"));
    ayarlar.open();
    // Only the first row of ayarlar is read; with no row, the name is left empty.
    sLabelFX2->setText(ayarlar.first() ? ayarlar.text(QStringLiteral("magazaAdi")) : QString());
    showPicture(1);
    // Picture 1 is already up, so the ring starts with Timer2, which shows picture 2 five seconds
    // later.
    Timer2->start();
    // Called once directly so the lines and total show before the first tick.
    Timer8Timer();
    Timer8->start();
    layOut();
}

// -- the slideshow -------------------------------------------------------------

// Each timer runs once: it shows its picture and hands over to the next, so
// the pictures follow each other 1, 2, ..., 6, 1 one every five seconds.
void TForm2::pictureTurn(int timer)
{
    // Trace: Timer2 shows picture 2 and starts ring[1], which is Timer3. Timer7 shows picture 1
    // and starts ring[(7 - 2 + 1) % 6] = ring[0], which is Timer2. Only one timer runs at a time.
    showPicture(timer == 7 ? 1 : timer);
    QTimer *const ring[] = {Timer2, Timer3, Timer4, Timer5, Timer6, Timer7};
    ring[(timer - 2 + 1) % PictureCount]->start();
}

void TForm2::Timer2Timer() { pictureTurn(2); }
void TForm2::Timer3Timer() { pictureTurn(3); }
void TForm2::Timer4Timer() { pictureTurn(4); }
void TForm2::Timer5Timer() { pictureTurn(5); }
void TForm2::Timer6Timer() { pictureTurn(6); }
void TForm2::Timer7Timer() { pictureTurn(7); }

void TForm2::showPicture(int number)
{
    // a picture missing or unreadable leaves the last one on the screen
    const QString path = QDir(m_pictures).filePath(QStringLiteral("%1.jpeg").arg(number));
    if (livedb::isLiveFile(path))
        return;
    QImageReader reader(path);
    // Applies the orientation stored in the image, so a rotated photo shows upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    m_picture = image;
    // Updated only after a successful read, so shownPicture keeps the number of the picture on
    // screen.
    m_shown = number;
    layOut();
}

// -- the lines and the total ---------------------------------------------------------

void TForm2::Timer8Timer()
{
    // Closing and reopening reloads the filtered rows, so the grid picks up lines added or removed
    // on the sales side.
    tableGeciciSatilanUrunler->close();
    tableGeciciSatilanUrunler->open();
    // the plain sum of the lines: a discount typed on the sales screen is not taken off here
    labelToplamTutar->setText(shownAmount(openSaleTotal(m_connection)));
}

// -- layout ------------------------------------------------------------------------

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TForm2::layOut()
{
    // Worked for width 1920: f is about 1.438, column = min(1920, s(470)) = 676, pad = s(10) = 14,
    // inner = 648.
    const double f = double(width()) / DesignWidth;
    const auto s = [f](double v) { return int(v * f + 0.5); };
    const int column = qMin(width(), s(470));
    const int pad = s(10);
    const int inner = column - 2 * pad;
    sLabelFX2->setFont(boldFont(s(30), true));
    sLabelFX2->setGeometry(pad, pad, inner, s(90));
    sLabelFX1->setFont(boldFont(s(26), false));
    // Each label starts pad below the previous one's geometry().bottom(), which is that label's
    // last row, not the row after it.
    sLabelFX1->setGeometry(pad, sLabelFX2->geometry().bottom() + pad, inner, s(40));
    labelToplamTutar->setFont(boldFont(s(64), true));
    labelToplamTutar->setGeometry(pad, sLabelFX1->geometry().bottom() + pad, inner, s(90));
    const int footer = s(44);
    const int gridTop = labelToplamTutar->geometry().bottom() + pad;
    DBGrid1->setFont(boldFont(s(19), false));
    DBGrid1->horizontalHeader()->setFont(boldFont(s(18), true));
    DBGrid1->verticalHeader()->setDefaultSectionSize(s(34));
    // The grid takes the height left between the total and the footer, clamped to 0 on a short
    // window.
    DBGrid1->setGeometry(pad, gridTop, inner, qMax(0, height() - gridTop - footer - pad));
    // A square logo footer - pad / 2 wide at the bottom left, with the address label starting
    // footer to the right of pad.
    Image1->setGeometry(pad, height() - footer, footer - pad / 2, footer - pad / 2);
    Label1->setFont(boldFont(s(15), false));
    Label1->setGeometry(pad + footer, height() - footer, inner - footer, footer - pad / 2);
    // the picture takes the rest, beside the left column, the whole height
    sImage1->setGeometry(column + 4, 0, qMax(0, width() - column - 4), height());
    // Skipped before any picture has been read or when the area has no size. Otherwise the picture
    // is fitted inside the area without distortion.
    if (!m_picture.isNull() && !sImage1->size().isEmpty())
        sImage1->setPixmap(QPixmap::fromImage(
            m_picture.scaled(sImage1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace sales
