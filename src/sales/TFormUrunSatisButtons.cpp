// The sales screen's button rows: the multipliers, the cashier's menu keys
// (scale, colours, customer finance and record, quick menu) and the
// minimise key; a restricted cashier is refused the back-office ones.
#include "TFormUrunSatis.h"

#include "accounts/CustomerWindows.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {
const QString kRestricted = QStringLiteral("Yetkiniz bulunmamaktadır.");
}

// Strips the "x" from the pressed key's caption, so "12x" puts "12" into the multiplier field
// Edit2. Focus then goes back to the barcode field, so the next scan is entered there. The caption
// is read at click time, so it follows whatever page pageMultipliers last wrote.
void TFormUrunSatis::multiplierClick(QPushButton *button)
{
    QString n = button->text();
    Edit2->setText(n.remove(QLatin1Char('x')));
    seriNumarasi->setFocus();
}

// Renumbers the eight multiplier keys as first..first+7. Then it swaps which "»" key is visible.
// BitBtn14 gives 10x..17x and shows BitBtn15, BitBtn15 gives 18x..25x and shows BitBtn16, and
// BitBtn16 returns to 2x..9x and shows BitBtn14.
void TFormUrunSatis::pageMultipliers(QPushButton *pressed, int first, QPushButton *next)
{
    QPushButton *const row[] = {BitBtn3, BitBtn10, BitBtn9, BitBtn8, BitBtn7, BitBtn6, BitBtn5, BitBtn4};
    for (int i = 0; i < 8; ++i)
        row[i]->setText(QStringLiteral("%1x").arg(first + i));
    pressed->hide();
    next->show();
}

// Returns true, after showing kRestricted, when the session's kasiyer5Aktif flag is set; each
// caller then stops before opening its window.
bool TFormUrunSatis::refusedForRestrictedCashier()
{
    if (!frame::Session::instance().kasiyer5Aktif)
        return false;
    dialogs::message(kRestricted, QString(), this);
    return true;
}

void TFormUrunSatis::T1Click()
{
    if (!refusedForRestrictedCashier())
        openScaleSettings();
}

void TFormUrunSatis::A1Click()
{
    if (refusedForRestrictedCashier())
        return;
    // The colour window opens only when the TEMA setting reads exactly "0"; any other text gets
    // the theme message instead.
    if (SettingsStore().read(setting::TEMA) != QLatin1String("0"))
        dialogs::message(QStringLiteral("Tema Özelliği aktif olduğu için malesef bu özelliği kullanamazsınız."),
                         QString(), this);
    else
        openColourWindow();
}

void TFormUrunSatis::C1Click()
{
    if (!refusedForRestrictedCashier())
        accounts::openCustomerFinanceOverSalesScreen(m_main, this);
}

void TFormUrunSatis::M1Click()
{
    if (!refusedForRestrictedCashier())
        accounts::openCustomerRecordOverSalesScreen(m_main, this);
}

// Minimises both this screen and the main window, the latter only when mainWidget returns one.
void TFormUrunSatis::sSpeedButton1Click()
{
    showMinimized();
    if (QWidget *main = m_main.mainWidget())
        main->showMinimized();
}

void TFormUrunSatis::sSpeedButton3Click()
{
    if (!refusedForRestrictedCashier())
        openQuickMenu();
}

} // namespace sales
