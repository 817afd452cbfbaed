/*
 * This single window raises or lowers prices by a whole-number percentage, either across all
 * groups or for one chosen group, and it can undo the last such change. open() creates the window
 * once and afterwards only brings it to the front. While the window is open its WorkingWindow
 * disables the main window, and closeEvent releases it. Both a change and an undo go through
 * run(), which shows progress, does the work inside dialogs::guarded, and then refreshes
 * tableUrunler and the quick-button captions. It also re-checks whether an undo is available and
 * reports success only when the work completed.
 */
#include "TformFiyatDegisiklikleri.h"

#include "BulkPriceChange.h"
#include "GroupsAndUnits.h"
#include "frame/WindowKit.h"
#include "QuickButtonCaptions.h"

#include "core/Error.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>

namespace products {

using namespace frame::kit;

namespace {

const QString kTitle = QStringLiteral("Fiyat Değişiklikleri");
// A QPointer, so once the window deletes itself on close the next open() builds a fresh one.
QPointer<TformFiyatDegisiklikleri> g_open;

} // namespace

TformFiyatDegisiklikleri *TformFiyatDegisiklikleri::open(frame::MainWindowServices &main)
{
    // A second open() makes no new window. It only raises the existing one.
    if (!g_open) {
        g_open = new TformFiyatDegisiklikleri(main);
        keepAbove(g_open, main.mainWidget());
    }
    showInFront(g_open);
    return g_open;
}

TformFiyatDegisiklikleri *TformFiyatDegisiklikleri::current() { return g_open; }

TformFiyatDegisiklikleri::TformFiyatDegisiklikleri(frame::MainWindowServices &main)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(main)
{
    setObjectName(QStringLiteral("formFiyatDegisiklikleri"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    setListWindowBackground(this);

    zamOrani = named<QSpinBox>(this, "zamOrani");
    // A whole percentage from -99 to 1000, starting at 10.
    zamOrani->setRange(-99, 1000);
    zamOrani->setValue(10);
    zamOrani->setMinimumWidth(90);
    auto *box = named<QGroupBox>(this, "GroupBox1");
    box->setTitle(QStringLiteral(" Değişiklik Yapılacak Gruplar"));
    tumKategoriler = named<QRadioButton>(box, "tumKategoriler");
    tumKategoriler->setText(QStringLiteral("Tüm Gruplar "));
    tumKategoriler->setChecked(true);
    sadeceBuKategori = named<QRadioButton>(box, "sadeceBuKategori");
    sadeceBuKategori->setText(QStringLiteral("Sadece Bu Grup "));
    ComboKategoriler = named<QComboBox>(box, "ComboKategoriler");
    ComboKategoriler->setMinimumWidth(220);
    // The combo stays disabled while "Tüm Gruplar" is checked. The radio slots switch it.
    ComboKategoriler->setEnabled(false);
    degistir = namedButton(this, "degistir", QStringLiteral("Fiyatları Değiştir"));
    Button3 = namedButton(this, "Button3", QStringLiteral("Kapat"));
    for (QPushButton *b : {degistir, Button3})
        b->setMinimumHeight(36);
    // A clickable label that serves as the undo link. Its hover colour comes from eventFilter.
    Label2 = new ClickLabel(QStringLiteral("Son Değişikliği Geri Al"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);
    pBar = named<QProgressBar>(this, "pBar");
    // Hidden until run() starts a change or an undo.
    pBar->setVisible(false);

    auto *rate = new QHBoxLayout;
    rate->addWidget(namedLabel(this, "Label1", QStringLiteral("Zam Oranı : ")));
    rate->addWidget(zamOrani);
    rate->addStretch(1);
    auto *scope = new QGridLayout(box);
    scope->addWidget(tumKategoriler, 0, 0);
    scope->addWidget(sadeceBuKategori, 1, 0);
    scope->addWidget(ComboKategoriler, 1, 1);
    scope->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label2);
    buttons->addStretch(1);
    buttons->addWidget(degistir);
    buttons->addWidget(Button3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rate);
    layout->addWidget(box);
    layout->addLayout(buttons);
    layout->addWidget(pBar);
    layout->addStretch(1);

    connect(tumKategoriler, &QRadioButton::clicked, this, &TformFiyatDegisiklikleri::tumKategorilerClick);
    connect(sadeceBuKategori, &QRadioButton::clicked, this, &TformFiyatDegisiklikleri::sadeceBuKategoriClick);
    connect(degistir, &QPushButton::clicked, this, &TformFiyatDegisiklikleri::degistirClick);
    connect(Label2, &ClickLabel::clicked, this, &TformFiyatDegisiklikleri::Label2Click);
    connect(Button3, &QPushButton::clicked, this, &TformFiyatDegisiklikleri::Button3Click);

    // The main window is disabled while this window is open, and the standard tables are
    // unfiltered on close. closeEvent releases both through m_duties.
    frame::WorkingWindow::Options duties;
    duties.disablesMainWindow = true;
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);
    // The window has no parent, so nothing else would delete it with the main widget. This
    // connection does.
    if (QWidget *frame = main.mainWidget())
        connect(frame, &QObject::destroyed, this, &QObject::deleteLater);

    fillGroups();
    // The undo link is enabled only when a last change is recorded. run() re-checks this after
    // every change or undo.
    Label2->setEnabled(!BulkPriceChange(m_main.shop().connection()).lastChange().isEmpty());
    setFixedSize(608, 239);
    screenscale::inFrontOf(this, main.mainWidget());
}

TformFiyatDegisiklikleri::~TformFiyatDegisiklikleri() = default;

void TformFiyatDegisiklikleri::fillGroups()
{
    // in the table's order, unsorted; each item keeps its group's number
    for (const GroupName &group : groupNames(m_main.shop().connection()))
        ComboKategoriler->addItem(group.kategoriAdi, group.kategoriNo);
    // The first group is selected when any exist. With none the index is -1, which degistirClick
    // refuses for a single-group change.
    ComboKategoriler->setCurrentIndex(ComboKategoriler->count() > 0 ? 0 : -1);
}

void TformFiyatDegisiklikleri::tumKategorilerClick() { ComboKategoriler->setEnabled(false); }

void TformFiyatDegisiklikleri::sadeceBuKategoriClick() { ComboKategoriler->setEnabled(true); }

void TformFiyatDegisiklikleri::run(const std::function<int(const std::function<void(int, int)> &)> &work,
                                   const QString &done)
{
    pBar->setValue(0);
    pBar->setVisible(true);
    bool finished = false;
    dialogs::guarded([&] {
        // The bar's maximum follows the total the work reports. For example, a first call (0, 250)
        // sets the maximum to 250 once, and later calls only move the value.
        work([this](int at, int total) {
            if (pBar->maximum() != total)
                pBar->setMaximum(total);
            pBar->setValue(at);
        });
        // Reached only when work returns normally, so a failed run skips the success message
        // below.
        finished = true;
    });
    // These steps run whether or not the work finished, so the table, captions and undo link show
    // whatever is now stored.
    pBar->setVisible(false);
    m_main.shop().tableUrunler.refresh();
    // the cashier sees the prices now stored, on the quick buttons too
    refreshQuickButtonCaptions(m_main.shop().connection());
    Label2->setEnabled(!BulkPriceChange(m_main.shop().connection()).lastChange().isEmpty());
    if (finished)
        dialogs::information(done, {}, this);
}

void TformFiyatDegisiklikleri::degistirClick()
{
    PriceScope scope;
    // The scope is left at its default (all groups) unless "Sadece Bu Grup" is checked.
    if (sadeceBuKategori->isChecked()) {
        if (ComboKategoriler->currentIndex() < 0) {
            dialogs::information(QStringLiteral("Lütfen Önce Grup Seçiniz."), {}, this);
            return;
        }
        // The group number is the item data stored by fillGroups.
        scope.kategoriNo = ComboKategoriler->currentData().toInt();
        scope.groupName = ComboKategoriler->currentText();
    }
    // cleanText() gives the spin box's number without prefix or suffix, for the question text.
    const QString rateText = zamOrani->cleanText();
    if (!dialogs::askOkCancel(BulkPriceChange::changeQuestion(scope, rateText), kTitle, this))
        return;
    const Money rate = Money::fromInt(zamOrani->value());
    // Taking scope by reference works because run() calls work before degistirClick returns.
    run([this, &scope, rate](const BulkPriceChange::Progress &progress) {
            return BulkPriceChange(m_main.shop().connection()).change(scope, rate, progress);
        },
        QStringLiteral("Fiyatlar Değiştirildi."));
}

void TformFiyatDegisiklikleri::Label2Click()
{
    // The recorded last change is read fresh each time. An empty record means there is nothing to
    // undo.
    const LastPriceChange record = BulkPriceChange(m_main.shop().connection()).lastChange();
    if (record.isEmpty())
        return;
    if (!dialogs::askOkCancel(BulkPriceChange::undoQuestion(record), kTitle, this))
        return;
    // An empty kategoriNo converts to 0 and could match a group numbered 0, so the isEmpty test
    // leaves the combo unchanged in that case.
    const int item = ComboKategoriler->findData(record.kategoriNo.toInt());
    if (!record.kategoriNo.isEmpty() && item >= 0)
        ComboKategoriler->setCurrentIndex(item);
    run([this](const BulkPriceChange::Progress &progress) {
            return BulkPriceChange(m_main.shop().connection()).undo(progress);
        },
        QStringLiteral("Değişiklik Geri Alındı."));
}

void TformFiyatDegisiklikleri::Button3Click() { close(); }

bool TformFiyatDegisiklikleri::eventFilter(QObject *watched, QEvent *event)
{
    // the link turns blue under the mouse
    if (watched == Label2 && event->type() == QEvent::Enter)
        Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    else if (watched == Label2 && event->type() == QEvent::Leave)
        Label2->setStyleSheet(QString());
    return QWidget::eventFilter(watched, event);
}

void TformFiyatDegisiklikleri::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window like the Kapat button, which also releases the window claim.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TformFiyatDegisiklikleri::closeEvent(QCloseEvent *event)
{
    // Returns what the WorkingWindow took at construction before the window is deleted.
    m_duties->release();
    event->accept();
}

} // namespace products
