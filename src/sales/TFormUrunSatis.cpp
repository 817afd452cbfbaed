#include "TFormUrunSatis.h"
#include "TFormUrunSatisDesign.h"

#include "CartGrid.h"
#include "ColourText.h"
#include "DrawnPicture.h"
#include "QuickButtons.h"
#include "QuickPanel.h"
#include "SalesPictures.h"
#include "SalesScreen.h"
#include "SalesScreenLayout.h"
#include "NameSuggestions.h"
#include "ProductPicks.h"
#include "TFormBeklemeyeAlma.h"
#include "TFormDialog.h"
#include "TFormOdemeBol.h"
#include "Tone.h"
#include "WindowLook.h"

#include "accounts/CustomerWindows.h"
#include "accounts/Customers.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "platform/Dialogs.h"
#include "platform/EndSignals.h"
#include "platform/ScalePort.h"
#include "platform/ScreenScale.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "products/ProductWindows.h"
#include "products/QuickButtonCaptions.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>

namespace sales {

namespace {

bool isDigitsOnly(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; });
}
const QString kMenuItem = QStringLiteral("MenuUrunSatis");

QString theme() { return SettingsStore().read(setting::TEMA); }

} // namespace

TFormUrunSatis::TFormUrunSatis(frame::MainWindowServices &main, QSize screenSize)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_main(main),
      m_screen(screenSize), m_sale(std::make_unique<OpenSale>(main.shop().connection()))
{
    setObjectName(QStringLiteral("FormUrunSatis"));
    setWindowTitle(QStringLiteral("DORNIKA"));
    setFont(designFont(16, false));
    if (!m_screen.isValid()) {
        const QScreen *s = QGuiApplication::primaryScreen();
        m_screen = s ? s->geometry().size() : QSize(design::Width, design::Height);
    }
    setSalesScreen(this);
    products::setSalesScreen(this);
    // a scan a busy machine stalled halfway is put back together by the codes the shop knows
    m_scan.setKnownCode([this](const QString &code) { return m_sale->knowsCode(code); });
    buildDesign();
    FormCreate();
}

TFormUrunSatis::~TFormUrunSatis()
{
    qApp->removeEventFilter(this);
    delete m_split.data();
    delete m_dialog.data();
    delete m_hold.data();
    deleteKeypadWindows();
    // the grid goes before the open sale it shows: an open cell must not write into a freed sale
    delete DBGrid1;
    delete m_cart;
    if (salesScreen() == this)
        setSalesScreen(nullptr);
    if (products::salesScreen() == this)
        products::setSalesScreen(nullptr);
}

void TFormUrunSatis::setQuickButtonCaptions(const QHash<QString, QString> &captions)
{
    QHash<int, QString> byCode;
    for (auto c = captions.cbegin(); c != captions.cend(); ++c)
        byCode.insert(quick::codeOf(c.key()), c.value());
    for (QuickPanel *p : {sayfaQova, sayfaQova2})
        p->setCaptions(byCode);
}

// -- creation -------------------------------------------------------------------

void TFormUrunSatis::FormCreate()
{
    const int W = m_screen.width();
    const int H = m_screen.height();
    db::ShopData &shop = m_main.shop();

    screenscale::scale(this, double(W) / design::Width);
    applyCashierRights();
    setGeometry(0, 0, W, H);
    layOut();
    setBarcodeFieldColour(true);
    qApp->installEventFilter(this); // key preview: the key map sees every key first
    if (frame::Session::instance().girisyapildi)
        girisyapildi = true;
    enableCustomerBox();

    m_main.hideAlertPanels();
    m_main.claimWorkingWindow();
    m_holdsClaim = true;
    m_main.setCommandChecked(kMenuItem, true);

    // the login (when an account exists) follows once the screen is shown: createSalesScreen()
    applyBackgroundColour();
    connectScale();

    shop.tableUrunler.clearFilter();
    setCashMode();
    m_runningTotal = Money();
    fillNameBoxes();

    if (m_sale->isEmpty()) {
        emptyOpenSale(true);
    } else {
        // lines left from the last run: the sale goes on (its payment row is kept);
        // no money has been received for it yet, so no change is shown
        alinanPara->clear();
        paraustu->clear();
        refreshTotals();
        DBGrid1->selectRow0();
    }

    if (theme() == QLatin1String("0")) {
        A1->setVisible(true);
        roundCorners();
    }
    BitBtn15->hide();
    BitBtn16->hide();
    connectKeyboards();
    setQuickCaptions();
    wireQuickButtons();
    const int pageHeight = sayfaQova->pageHeight();
    const int font = W == 1024 ? 10 : roundHalfEven(W * 25.0 / 3072);
    for (QuickPanel *p : {sayfaQova, sayfaQova2})
        p->layOutButtons(pageHeight, font);

    Timer2Timer();
    Timer2->start();
}

void TFormUrunSatis::fillNameBoxes()
{
    db::Connection &c = m_sale->connection();
    for (QComboBox *box : {urunAdi, comboMusteriAdi}) {
        box->setModel(new QStringListModel(QStringList{QString()}, box));
        box->setCurrentIndex(0);
    }
    new NameSuggestions(*urunAdi, c, QStringLiteral("Urunler"), QStringLiteral("UrunAdi"));
    new NameSuggestions(*comboMusteriAdi, c, QStringLiteral("Musteriler"), QStringLiteral("AdiSoyadi"));
}

void TFormUrunSatis::setQuickCaptions()
{
    setQuickButtonCaptions(products::quickButtonCaptions(m_sale->connection()));
    const QStringList pages = quick::pageCaptions(m_sale->connection());
    for (int i = 0; i < pages.size(); ++i)
        (i < quick::PagesPerPanel ? sayfaQova : sayfaQova2)->setTabText(i % quick::PagesPerPanel, pages[i]);
}

// -- showing, closing ------------------------------------------------------------

void TFormUrunSatis::enableCustomerBox()
{
    // whether any customer exists, without counting them all; asked again whenever the
    // screen comes back, so a first customer added meanwhile can be chosen at once
    comboMusteriAdi->setEnabled(accounts::Customers(m_sale->connection(), {}).any());
}

void TFormUrunSatis::showAgain()
{
    enableCustomerBox();
    show();
    raise();
    activateWindow();
    if (frame::Session::instance().girisyapildi)
        girisyapildi = true;
    m_main.setCommandChecked(kMenuItem, true);
    seriNumarasi->setFocus();
    setBarcodeFieldColour(true);
    Timer2->start();
    applyBackgroundColour();
    connectScale();
}

void TFormUrunSatis::Button3Click()
{
    if (dialogs::askYesNo(QStringLiteral("POS Ekranını Kapatmak İstediğinizden Emin misiniz ?"),
                          QStringLiteral("DORNIKA"), this, dialogs::Icon::Question))
        close();
}

void TFormUrunSatis::closeEvent(QCloseEvent *event)
{
    // ended by the session or a signal, not by the cashier: the open and held
    // sales stay stored, as after a power cut, and the next start resumes them
    FormClose(!endsignals::received());
    event->accept(); // hidden, not freed
}

void TFormUrunSatis::FormClose(bool endSales)
{
    // held sales do not outlive the screen
    if (endSales)
        emptyHoldSlots();
    beklemeBtn->setText(design::caption("MÜŞTERİ\r\nBEKLET"));
    ComPort1->close();
    m_main.setCommandChecked(kMenuItem, false);
    db::ShopData &shop = m_main.shop();
    db::ShopData::unfilter({&shop.tableMusteriler, &shop.tableUrunler, &shop.tableSatislar, &shop.tableSatilanUrunler});
    if (m_holdsClaim) {
        m_main.releaseWorkingWindow();
        m_holdsClaim = false;
    }
    m_main.showAlertPanels();
    if (endSales)
        emptyOpenSale(false);
}

// -- keys, mouse, clock -----------------------------------------------------------

bool TFormUrunSatis::isKeyTarget(QWidget *receiver) const
{
    // blocked under another window, the screen still takes a scan but none of its own keys (see above)
    if (!receiver || receiver->window() != this)
        return false;
    // a key travels from the focused control up to the window; look at it once
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() == this)
        return receiver == focused;
    return receiver == this;
}

void TFormUrunSatis::setInputBlocked(bool blocked)
{
    if (blocked == m_inputBlocked)
        return;
    m_inputBlocked = blocked;
    // the focus leaves and comes back to the barcode field, as it would from a disabled window
    if (blocked) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
    } else {
        enableCustomerBox(); // a customer may have been added over the screen
        if (!focusWidget())
            seriNumarasi->setFocus();
    }
}

void TFormUrunSatis::takeInputBack()
{
    setInputBlocked(false);
    activateWindow();
}

bool TFormUrunSatis::swallowBlockedInput(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || (w != this && !isAncestorOf(w)))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // a scan still reaches the barcode field, read as if the window held the keys
        if (isKeyTarget(w))
            routeScan(this, static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool TFormUrunSatis::eventFilter(QObject *watched, QEvent *event)
{
    watchWindowsOver(watched, event);
    if (swallowTapUnderClosedWindow(watched, event))
        return true;
    if (event->type() == QEvent::KeyPress && routeScanOver(qobject_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event)))
        return true;
    if (m_inputBlocked && swallowBlockedInput(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isKeyTarget(qobject_cast<QWidget *>(watched))) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (event->type() == QEvent::KeyPress && routeScan(static_cast<QWidget *>(watched), key))
                return true;
            // a key the map handled goes no further: passed on, it climbs to the
            // window and, with the focus gone under a closed question, is handled again.
            if (event->type() == QEvent::KeyPress)
                return FormKeyDown(key);
            if (!key->isAutoRepeat())
                FormKeyUp(key);
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (event->type() == QEvent::FocusOut && (watched == indirim || watched == comboMusteriAdi)) {
            // leaving the box, not a list popping up or another window taking the keys
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                if (watched == indirim)
                    indirimExit();
                else
                    comboMusteriAdiExit();
            }
        }
        if (watched == seriNumarasi) {
            const bool entering = event->type() == QEvent::FocusIn;
            setBarcodeFieldColour(entering);
            if (entering) // a lookup sees every product
                m_main.shop().tableUrunler.clearFilter();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Memo1->viewport())
            Memo1DblClick();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TFormUrunSatis::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && DBGrid1->hasFocus()) {
        refreshTotals();
        return false;
    }
    switch (key) {
    case Qt::Key_F2:
        if (dialogs::askYesNo(QStringLiteral("Satışı İptal etmek istediğinize Emin Misiniz ?"), QStringLiteral("DORNIKA"),
                              this, dialogs::Icon::None))
            ButtonSilClick();
        return true;
    case Qt::Key_F3: BitBtnNakit->click(); return true;
    case Qt::Key_F4: silClick(); return true;
    case Qt::Key_F5: BitBtnBorc->click(); return true;
    case Qt::Key_F6: BitBtnKart->click(); return true;
    case Qt::Key_F7: BitBtnbol->click(); return true;
    case Qt::Key_Escape: Button3Click(); return true;
    case Qt::Key_F8: sayfaQova->setCurrentIndex(0); return true;
    case Qt::Key_F9: sayfaQova->setCurrentIndex(1); return true;
    case Qt::Key_F11: sayfaQova->setCurrentIndex(2); return true;
    case Qt::Key_F12: sayfaQova->setCurrentIndex(3); return true;
    default: break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::ControlModifier || frame::Session::instance().kasiyer5Aktif)
        return false;
    if (key == Qt::Key_F) {
        accounts::openCustomerFinanceOverSalesScreen(m_main, this);
        return true;
    }
    if (key == Qt::Key_T) {
        openScaleSettings();
        return true;
    }
    if (key == Qt::Key_R && theme() == QLatin1String("0")) {
        openColourWindow();
        return true;
    }
    return false;
}

void TFormUrunSatis::FormKeyUp(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        m_main.closeActiveChild();
}

void TFormUrunSatis::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint())) {
        PopupMenu1->popup(event->globalPosition().toPoint());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TFormUrunSatis::Timer2Timer()
{
    const QDateTime now = QDateTime::currentDateTime();
    Label15->setText(trtext::formatTime(now.time()));
    Label14->setText(trtext::formatDate(now.date()));
}

// -- the open sale ------------------------------------------------------------------

EntryFields TFormUrunSatis::entryFields() const { return {Edit1, Edit2->text()}; }

void TFormUrunSatis::seriNumarasiKeyDown()
{
    const QString code = seriNumarasi->text();
    if (code.isEmpty())
        return;
    if (FiyatGor)
        return priceCheck(code);
    const AddResult r = m_sale->scanBarcode(code, entryFields());
    switch (r.status) {
    case AddStatus::Unregistered: recordUnregistered(code); break;
    case AddStatus::BadQuantity: refuseEntry(r); break;
    case AddStatus::Added: afterAdd(r, seriNumarasi); break;
    }
}

void TFormUrunSatis::urunAdiKeyDown()
{
    const QString name = urunAdi->currentText();
    if (name.isEmpty())
        return;
    // a code scanned too slowly to be told from typing landed here: it is a barcode all the same
    if (isDigitsOnly(name) && !m_sale->productByName(name)) {
        urunAdi->setCurrentIndex(0);
        urunAdi->setEditText(QString());
        seriNumarasi->setFocus();
        seriNumarasi->setText(name);
        seriNumarasiKeyDown();
        return;
    }
    const AddResult r = m_sale->addByName(name, entryFields(), indirim->text());
    switch (r.status) {
    case AddStatus::Unregistered: tone(700, 500); break; // no product bears exactly that name
    case AddStatus::BadQuantity: refuseEntry(r); break;
    case AddStatus::Added: afterAdd(r, urunAdi); break;
    }
}

void TFormUrunSatis::listedengelenurunClick(int urunNo)
{
    const auto product = m_sale->productByKey(urunNo);
    if (!product)
        return;
    const AddResult r = m_sale->addProduct(*product, product->seriNumarasi, entryFields());
    if (r.status == AddStatus::BadQuantity)
        refuseEntry(r);
    else
        afterAdd(r, seriNumarasi);
}

void TFormUrunSatis::afterAdd(const AddResult &result, QWidget *entryField)
{
    if (result.multiplierUsed)
        Edit2->setText(QStringLiteral("1"));
    refreshTotals();
    DBGrid1->selectRow0();
    if (entryField == urunAdi) {
        urunAdi->setCurrentIndex(0); // the empty first entry; typed text goes too
        urunAdi->setEditText(QString());
    } else
        seriNumarasi->clear();
    entryField->setFocus();
}

void TFormUrunSatis::refuseEntry(const AddResult &result)
{
    // the refused code goes, as an accepted one does: the next scan is not glued to it
    seriNumarasi->clear();
    tone(700, 500);
    if (result.badScaleWeight) {
        dialogs::message(QStringLiteral("Tartılan ürünün ağırlığı sıfırdan büyük olmalıdır.\rÜrünü teraziye koyup tekrar "
                                        "deneyin."),
                         {}, this);
        seriNumarasi->setFocus();
        return;
    }
    Edit2->setFocus();
    Edit2->selectAll();
}

void TFormUrunSatis::refreshTotals()
{
    showTotal(payableAmount(m_sale->total(), amountOf(indirim->text()).value_or(Money())));
}

void TFormUrunSatis::showTotal(Money total)
{
    m_runningTotal = total;
    labelToplamTutar->setText(shownAmount(m_runningTotal));
    // the total shrinks its type rather than be cut off
    const QFont fitted = m_totalFont.fit(labelToplamTutar->font(), int(labelToplamTutar->height() * 0.5),
                                         labelToplamTutar->text(), labelToplamTutar->width() - 30);
    if (fitted != labelToplamTutar->font()) // a new font lays the label out again
        labelToplamTutar->setFont(fitted);
    // a field set to the text it holds would still lay it out and check it again
    const struct { QLineEdit *field; int note; } changes[] = {{Edit5, 20}, {sEdit3, 50}, {sEdit2, 100}, {sEdit5, 200}};
    for (const auto &c : changes) {
        const QString change = shownAmount(changeFromNote(m_runningTotal, c.note));
        if (c.field->text() != change)
            c.field->setText(change);
    }
    showChange();
    DBGrid1->setEnabled(!m_sale->isEmpty());
}

void TFormUrunSatis::recordUnregistered(const QString &code)
{
    tone(700, 500);
    Memo1->show();
    BitBtn13->show();
    Memo1->raise();
    BitBtn13->raise();
    if (m_memoLines.isEmpty())
        BitBtn13Click();
    if (m_unregistered.size() < 10) {
        m_unregistered << code;
        m_memoLines[m_unregistered.size() - 1] = code;
        Memo1->setPlainText(m_memoLines.join(QLatin1Char('\n')));
        Memo1->show();
        BitBtn13->show();
    }
    seriNumarasi->clear();
    seriNumarasi->setFocus();
}

void TFormUrunSatis::BitBtn13Click()
{
    m_memoLines = QStringList{QStringLiteral("0")};
    for (int i = 1; i < 10; ++i)
        m_memoLines << QStringLiteral(" ");
    Memo1->setPlainText(m_memoLines.join(QLatin1Char('\n')));
    m_unregistered.clear();
    BitBtn13->hide();
    Memo1->hide();
    seriNumarasi->setFocus();
}

void TFormUrunSatis::Memo1DblClick()
{
    if (refusedForRestrictedCashier())
        return;
    products::openProductRecordOverSalesScreen(m_main, m_memoLines.value(0));
}

void TFormUrunSatis::BitBtn1Click()
{
    m_main.shop().tableUrunler.clearFilter();
    SaleProductPick::open(m_main, *this);
}

void TFormUrunSatis::BitBtn11Click()
{
    if (refusedForRestrictedCashier())
        return;
    products::openProductRecordOverSalesScreen(m_main, QString());
}

void TFormUrunSatis::silClick()
{
    if (m_sale->isEmpty())
        return;
    Button193Click();
    refreshTotals();
    dropDiscountAboveLines();
    seriNumarasi->setFocus();
}

void TFormUrunSatis::Button193Click()
{
    if (m_sale->isEmpty())
        return;
    const int row = qMax(0, DBGrid1->currentIndex().row());
    m_sale->deleteLine(DBGrid1->currentLineKey());
    const int rows = m_cart->rowCount();
    if (rows > 0)
        DBGrid1->setCurrentIndex(m_cart->index(qMin(row, rows - 1), CartModel::StokAdi));
}

void TFormUrunSatis::ButtonSilClick() { emptyOpenSale(true); }

void TFormUrunSatis::emptyOpenSale(bool moveFocus)
{
    m_sale->empty();
    clearSaleEntries(moveFocus);
}

void TFormUrunSatis::clearSaleEntries(bool moveFocus)
{
    m_checkout = Checkout{};
    satirDuzen = false;
    Label13.clear();
    m_runningTotal = Money();
    labelToplamTutar->setText(QStringLiteral("0,00"));
    // The emptied sale is painted once, in the screen's next paint, and only
    // where it changed: a box set to what it holds would be laid out and
    // painted again for nothing.
    for (QComboBox *box : {urunAdi, comboMusteriAdi}) {
        if (box->currentIndex() != 0)
            box->setCurrentIndex(0);
        if (!box->currentText().isEmpty())
            box->setEditText(QString());
    }
    const struct { QLineEdit *field; QString text; } fields[] = {
        {indirim, {}}, {seriNumarasi, {}}, {alinanPara, {}}, {paraustu, {}}, {Edit2, QStringLiteral("1")}};
    for (const auto &f : fields)
        if (f.field->text() != f.text)
            f.field->setText(f.text);
    refreshTotals(); // the change for each note from the emptied total, too
    // laid out now, not at the next turn of the event loop: the emptied cart
    // is painted once, its scroll bar gone
    DBGrid1->doItemsLayout();
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(DBGrid1, &layout);
    if (moveFocus)
        seriNumarasi->setFocus();
    cariadi = false;
    m_main.shop().tableMusteriler.clearFilter();
    m_pickedName.clear();
    setCashMode(); // the money-received box open again after a card sale
    FiyatGor = false;
    BitBtn27->setText(design::caption("FİYAT\r\nGÖR"));
}

} // namespace sales
