/*
 * Small builders shared by the working windows: named date, receipt-number and captioned boxes,
 * sized keys, a tab chain, and bringing a window to the front or keeping it above another.
 */
#include "WindowKit.h"

#include "platform/ScreenScale.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace frame::kit {

void setTabChain(std::initializer_list<QWidget *> controls)
{
    QWidget *const *w = controls.begin();
    // Links each neighbouring pair, so four controls give three tab links.
    for (; w + 1 != controls.end(); ++w)
        QWidget::setTabOrder(w[0], w[1]);
}

QDateEdit *makeDateBox(const char *name, QWidget *parent)
{
    auto *date = named<QDateEdit>(parent, name);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date->setCalendarPopup(true);
    return date;
}

QLineEdit *makeReceiptNoBox(const char *name, QWidget *parent)
{
    auto *box = named<QLineEdit>(parent, name);
    // The pattern accepts zero to nine digits, so an empty box is still acceptable.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), box));
    return box;
}

QWidget *titledBox(const char *caption, QWidget *inside, QWidget *parent)
{
    auto *box = new QGroupBox(QString::fromUtf8(caption), parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    // The control is reparented into the group box, which then owns it.
    inside->setParent(box);
    layout->addWidget(inside);
    return box;
}

QPushButton *sizedButton(QWidget *parent, const char *name, const QString &text, int minHeight, int minWidth)
{
    QPushButton *b = namedButton(parent, name, text);
    b->setMinimumSize(minWidth, minHeight);
    return b;
}

void showInFront(QWidget *window)
{
    // Shown first, then raised and activated so it comes in front and takes the keyboard.
    window->show();
    window->raise();
    window->activateWindow();
}

void keepAbove(QWidget *window, QWidget *over) { screenscale::keepAbove(window, over); }

} // namespace frame::kit
