// The quick-sale buttons of the sales screen: presses, the change menu and
// the switch between the two panels. The work is QuickButtonActions'.
#include "TFormUrunSatis.h"

#include "ProductPicks.h"
#include "QuickButtonActions.h"
#include "QuickPanel.h"
#include "SalesScreen.h"
#include "Tone.h"

#include "frame/Session.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace sales {

namespace {

// Reads the session flag on every call, so a change of cashier after the buttons are wired still
// counts at the next press.
bool restrictedCashier() { return frame::Session::instance().kasiyer5Aktif; }

} // namespace

// Builds the right-click menu with its single "Ürünü Değiştir" action. Both panels are connected
// to twin handlers, which all lead into quickPress or quickMouseDown.
void TFormUrunSatis::wireQuickButtons()
{
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    H1 = PopupMenu2->addAction(QStringLiteral("Ürünü Değiştir"));
    H1->setObjectName(QStringLiteral("H1"));
    connect(H1, &QAction::triggered, this, &TFormUrunSatis::H1Click);

    connect(sayfaQova, &QuickPanel::buttonClicked, this, &TFormUrunSatis::hizli1Click);
    connect(sayfaQova, &QuickPanel::buttonPressed, this, &TFormUrunSatis::hizli1MouseDown);
    connect(sayfaQova2, &QuickPanel::buttonClicked, this, &TFormUrunSatis::Button1Click);
    connect(sayfaQova2, &QuickPanel::buttonPressed, this, &TFormUrunSatis::Button1MouseDown);
    connect(hizlimenu2, &QPushButton::clicked, this, &TFormUrunSatis::hizlimenu2Click);
    connect(hizlimenu1, &QPushButton::clicked, this, &TFormUrunSatis::hizlimenu1Click);
}

void TFormUrunSatis::hizli1Click(QuickButton *button) { quickPress(button); }
void TFormUrunSatis::Button1Click(QuickButton *button) { quickPress(button); }

// The product on the button's code is looked up at each press. pressOf then picks the outcome from
// three things: whether a product was found, which panel the code belongs to, and whether the
// cashier is restricted. Add rings the product up, OpenPicker opens the picker for that code, and
// Nothing ignores the press.
void TFormUrunSatis::quickPress(QuickButton *button)
{
    const int code = button->code();
    QuickButtonActions actions(m_sale->connection());
    const std::optional<int> urunNo = actions.productOn(code);
    switch (QuickButtonActions::pressOf(urunNo.has_value(), QuickButtonActions::panelOf(code), restrictedCashier())) {
    case QuickButtonActions::Press::Add: listedengelenurunClick(*urunNo); break;
    case QuickButtonActions::Press::OpenPicker: openQuickPicker(code); break;
    case QuickButtonActions::Press::Nothing: break;
    }
}

void TFormUrunSatis::hizli1MouseDown(QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos)
{
    quickMouseDown(button, mouseButton, globalPos);
}

void TFormUrunSatis::Button1MouseDown(QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos)
{
    quickMouseDown(button, mouseButton, globalPos);
}

// Every press beeps, even on an empty button. On a button that holds no product the handler stops
// there, so the change menu only ever opens over a button with a product on it.
void TFormUrunSatis::quickMouseDown(QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos)
{
    tone(700, 500);
    if (!QuickButtonActions(m_sale->connection()).productOn(button->code()))
        return;
    // The code is stored for a left press as well as a right one. H1Click later reads it back to
    // know which button the menu belongs to.
    Label12 = QString::number(button->code());
    if (mouseButton == Qt::RightButton)
        PopupMenu2->popup(globalPos);
}

// A restricted cashier is refused before anything changes. Otherwise the product on the stored
// code is taken off, the picker opens for that code, and the code's caption is blanked.
void TFormUrunSatis::H1Click()
{
    if (restrictedCashier()) {
        dialogs::message(QStringLiteral("Yetkiniz bulunmamaktadır."), QString(), this);
        return;
    }
    const int code = Label12.toInt();
    QuickButtonActions actions(m_sale->connection());
    if (const std::optional<int> urunNo = actions.productOn(code))
        actions.takeOff(*urunNo);
    openQuickPicker(code);
    // Both panels are told to blank the caption, without checking which of them shows the code.
    for (QuickPanel *p : {sayfaQova, sayfaQova2})
        p->setCaption(code, QString());
}

void TFormUrunSatis::openQuickPicker(int code)
{
    // the sales screen stays usable while the picker is open
    QuickButtonPick::open(m_main, *this, code);
}

void TFormUrunSatis::hizlimenu2Click()
{
    hizlimenu1->show();
    sayfaQova2->show();
    hizlimenu2->hide();
    sayfaQova->hide();
    if (!CheckBox1) {
        // the first showing walks the pages once so every page is laid out
        sayfaQova2->setCurrentIndex(0);
        sayfaQova2->setCurrentIndex(1);
        sayfaQova2->setCurrentIndex(0);
        // The flag stays set after the first walk, so later switches between the panels skip it.
        CheckBox1 = true;
    }
}

// Mirrors hizlimenu2Click: the first panel and the key that leads to the second come back, and the
// second panel hides.
void TFormUrunSatis::hizlimenu1Click()
{
    hizlimenu2->show();
    sayfaQova->show();
    hizlimenu1->hide();
    sayfaQova2->hide();
}

} // namespace sales
