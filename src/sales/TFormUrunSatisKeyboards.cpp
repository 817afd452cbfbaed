// The sales screen's on-screen keyboard keys; the keyboards themselves and
// what they do to each field are in Keyboards.cpp.
#include "TFormUrunSatis.h"

#include "Keyboards.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

// runs its action on a double click on the watched control
class DoubleClick : public QObject
{
public:
    DoubleClick(QWidget *control, std::function<void()> action) : QObject(control), m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void TFormUrunSatis::connectKeyboards()
{
    const auto keys = [this](QPushButton *key, KeyboardMode mode, QWidget *focus) {
        connect(key, &QPushButton::clicked, this, [this, mode, focus] {
            if (focus)
                focus->setFocus();
            showKeyboard(this, mode, m_screen);
        });
    };
    keys(BitBtn17, KeyboardMode::barkod, nullptr);
    keys(BitBtn18, KeyboardMode::UrunAdi, urunAdi);
    keys(BitBtn19, KeyboardMode::MusteriAdi, comboMusteriAdi);
    keys(BitBtn20, KeyboardMode::indirim, nullptr);
    keys(BitBtn21, KeyboardMode::alinanpara, nullptr);
    new DoubleClick(Edit2, [this] { showKeyboard(this, KeyboardMode::carpan, m_screen); });
}

void TFormUrunSatis::showOnAccountPayment()
{
    setOnAccountMode();
}

} // namespace sales
