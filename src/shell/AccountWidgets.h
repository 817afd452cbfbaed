#pragma once

#include "frame/Session.h"

#include <QList>
#include <QString>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls and texts the login, set-up and recovery windows share.
namespace shell::accountui {

// `Combotur`: the six role texts, nothing chosen
QComboBox *roleList(QWidget *parent);
// `Gsorusu`: the six questions; typed text is accepted too
QComboBox *questionList(QWidget *parent);
QLineEdit *textBox(const QString &name, QWidget *parent);
// masked with "*"
QLineEdit *passwordBox(const QString &name, QWidget *parent);
QPushButton *button(const QString &name, const QString &text, QWidget *parent);
// labels right-aligned before their boxes
QFormLayout *formLayout(QWidget *parent = nullptr);
// font and touch-friendly sizes of the account windows
void applyStyle(QWidget *window);

// "Yeni Yönetici Şifre Kaydedildi. ", "Kasiyer 1 için Şifre Kaydedildi. " ...
QString savedMessage(frame::Slot slot);

// While failed tries are being slowed down, the buttons are disabled (and the
// notice, if any, shown) until the wait is over; true when the try must not go on.
bool holdWhileThrottled(const QList<QPushButton *> &buttons, QWidget *notice = nullptr);

} // namespace shell::accountui
