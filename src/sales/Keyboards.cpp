/*
 * Opens the right on-screen keyboard for a mode and binds it to the window it fills. showKeyboard
 * builds a letter or digit keyboard from the mode's row and records it in g_open, so a later call
 * can close it first. It also attaches a Session child that blocks the sales screen, disables or
 * moves the owner, forwards each text change to the target field and runs the mode's KAPAT action.
 * giveBack restores the windows once, whichever of KAPAT, closing or the Session's destruction
 * comes first.
 */
#include "Keyboards.h"

#include "KeyboardSearch.h"
#include "SalesScreen.h"
#include "TFormKlavye.h"
#include "TFormKlavye2.h"
#include "TFormUrunSatis.h"

#include "frame/WindowKit.h"
#include "platform/ScreenScale.h"
#include "products/ProductWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace sales {

namespace {

// Becomes null when the keyboard deletes itself on close.
QPointer<KeyboardWindow> g_open;

// A field receives the whole typed text, replacing what it held.
void write(QWidget *field, const QString &text)
{
    // Fields of any other type are left as they are.
    if (auto *e = qobject_cast<QLineEdit *>(field))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(field))
        c->setEditText(text);
}

QString textOf(const QWidget *field)
{
    if (auto *e = qobject_cast<const QLineEdit *>(field))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(field))
        return c->currentText();
    return {};
}

void centre(QWidget *window)
{
    // A top-level window is centred on its screen, an embedded one in its parent's rect.
    if (window->isWindow()) {
        screenscale::centreOnScreen(window);
    } else if (QWidget *frame = window->parentWidget()) {
        QRect r = window->frameGeometry();
        r.moveCenter(frame->rect().center());
        window->move(r.topLeft());
    }
}

// What one open keyboard does to its target, by the row of its mode.
class Session : public QObject
{
public:
    Session(KeyboardWindow &keyboard, QWidget *owner, const KeyboardModeRow &row)
        : QObject(&keyboard), m_keyboard(keyboard), m_owner(owner), m_row(row), m_sales(salesScreen())
    {
        // The earlier blocked state is kept so giveBack restores it rather than always unblocking.
        m_salesWasBlocked = m_sales && m_sales->isInputBlocked();
        if (m_sales)
            m_sales->setInputBlocked(true);
        // The sales screen is handled by input blocking and is never disabled here.
        if (m_row.disablesWindow && m_owner && m_owner != m_sales)
            m_owner->setEnabled(false);
        if (m_owner) {
            if (m_row.place == Place::NearTop)
                m_owner->move(m_owner->x(), 10);
            else if (m_row.place == Place::NearLeft)
                m_owner->move(10, m_owner->y());
            // the keys have nothing to fill once the window is gone
            connect(m_owner, &QObject::destroyed, &keyboard, &QWidget::close);
        }
        connect(keyboard.sEdit1, &QLineEdit::textChanged, this, &Session::changed);
        connect(&keyboard, &KeyboardWindow::kapatPressed, this, &Session::kapat);
        connect(&keyboard, &KeyboardWindow::closing, this, &Session::giveBack);
    }
    ~Session() override { giveBack(); }

private:
    QWidget *target() const
    {
        // Looked up by objectName among the owner's descendants on each use; null once the owner
        // is gone.
        return m_owner ? m_owner->findChild<QWidget *>(QLatin1String(m_row.target)) : nullptr;
    }

    void changed(const QString &text)
    {
        QWidget *field = target();
        if (!field)
            return;
        switch (m_row.change) {
        case OnChange::Wait:
            return;
        case OnChange::Copy:
            write(field, text);
            return;
        case OnChange::SearchProducts:
            write(field, text);
            // The field ends up showing the found product's name, or empty when none matches; an
            // empty text skips the query.
            if (!text.isEmpty() && m_sales) {
                m_product = firstProductNamed(m_sales->openSale().connection(), text);
                write(field, m_product ? m_product->urunAdi : QString());
            }
            return;
        case OnChange::SearchCustomers:
            write(field, text);
            if (!text.isEmpty() && m_sales) {
                // the customer shown is carried by its number, as a pick from the list is
                m_customer = firstCustomerNamed(m_sales->openSale().connection(), text);
                if (m_customer)
                    m_sales->customerPicked(*m_customer);
                else
                    write(field, QString());
            }
            return;
        }
    }

    void kapat()
    {
        // Given back before the action, because a disabled widget cannot take the focus that Enter
        // sets, and the sales actions run with its input unblocked.
        giveBack();
        if (m_owner && m_row.place != Place::Stay)
            centre(m_owner);
        QWidget *field = target();
        const QString typed = m_keyboard.sEdit1->text();
        switch (m_row.close) {
        case OnClose::Nothing:
            break;
        case OnClose::AddByName:
            if (m_sales)
                m_sales->urunAdiKeyDown();
            break;
        case OnClose::OnAccount:
            if (!m_sales)
                break;
            // the box may have been emptied since: then no customer goes with it
            if (m_customer && field && textOf(field) == m_customer->adiSoyadi)
                m_sales->customerPicked(*m_customer);
            m_sales->showOnAccountPayment();
            break;
        case OnClose::Enter:
            if (field)
                field->setFocus();
            // The sales screen handles its own barcode Enter; any other owner goes to the product
            // record handling.
            if (auto *screen = qobject_cast<TFormUrunSatis *>(m_owner))
                screen->seriNumarasiKeyDown();
            else
                products::enterInProductRecord(m_owner);
            break;
        case OnClose::WriteText:
            if (field)
                write(field, typed);
            break;
        }
    }

    // any way of closing: the windows are given back as they were
    void giveBack()
    {
        // Runs from KAPAT, closing and the destructor; the flag lets the restore happen once.
        if (m_givenBack)
            return;
        m_givenBack = true;
        if (m_sales)
            m_sales->setInputBlocked(m_salesWasBlocked);
        if (m_row.disablesWindow && m_owner && m_owner != m_sales)
            m_owner->setEnabled(true);
    }

    KeyboardWindow &m_keyboard;
    QPointer<QWidget> m_owner;
    const KeyboardModeRow &m_row;
    QPointer<TFormUrunSatis> m_sales;
    bool m_salesWasBlocked = false;
    bool m_givenBack = false;
    std::optional<products::Product> m_product;
    std::optional<accounts::PickedCustomer> m_customer;
};

} // namespace

KeyboardWindow *showKeyboard(QWidget *owner, KeyboardMode mode, QSize screen)
{
    // Closing the previous keyboard runs its giveBack first, so the new Session snapshots the
    // sales screen's blocked state as it was before that keyboard.
    if (g_open)
        g_open->close();
    const KeyboardModeRow &row = keyboardMode(mode);
    KeyboardWindow *keyboard = row.pad == Pad::Letters ? static_cast<KeyboardWindow *>(new TFormKlavye(screen))
                                                       : new TFormKlavye2(row.pad == Pad::Amount);
    // Parented to the keyboard, the Session is deleted with it.
    new Session(*keyboard, owner, row);
    if (row.place == Place::NearLeft)
        static_cast<TFormKlavye2 *>(keyboard)->keepToTheRight();
    g_open = keyboard;
    // Kept above the window it was opened from: a window manager would
    // otherwise slip a window that takes no focus under the focused one.
    // Not its child widget, which would be disabled along with it.
    frame::kit::keepAbove(keyboard, owner);
    keyboard->show();
    return keyboard;
}

KeyboardWindow *openKeyboardWindow() { return g_open; }

void installKeyboards()
{
    // Openers from other windows get the default screen size.
    frame::setKeyboardOpener([](QWidget *owner, KeyboardMode mode) { showKeyboard(owner, mode); });
}

} // namespace sales
