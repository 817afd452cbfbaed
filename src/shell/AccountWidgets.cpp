/*
 * Builds the shared controls of the account windows with fixed object names and starting states,
 * and supplies a style, a saved message and a throttle hold. The factory functions only create and
 * configure widgets under the given parent. holdWhileThrottled reads the remaining wait from
 * LoginThrottle and schedules single-shot timers that re-enable the buttons and hide the notice
 * when the wait ends.
 */
#include "AccountWidgets.h"

#include "frame/AccountSlots.h"
#include "frame/WindowKit.h"
#include "LoginThrottle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace shell::accountui {

QComboBox *roleList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("Combotur"));
    list->addItems(frame::AccountSlots::roleTexts());
    // Index -1 leaves no role chosen, so the user must pick one.
    list->setCurrentIndex(-1);
    return list;
}

QComboBox *questionList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("Gsorusu"));
    list->setEditable(true);
    // NoInsert keeps a typed question as edit text without adding it to the list. The edit text is
    // cleared after index -1 so the box starts empty.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(frame::AccountSlots::securityQuestions());
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    list->setMinimumContentsLength(30);
    return list;
}

QLineEdit *textBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QLineEdit *passwordBox(const QString &name, QWidget *parent)
{
    QLineEdit *box = textBox(name, parent);
    box->setEchoMode(QLineEdit::Password); // shown as "*" by the windows' style sheet
    return box;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = frame::kit::named(new QPushButton(text, parent), name);
    // With auto-default off, Enter in a box does not press one of these buttons.
    b->setAutoDefault(false);
    b->setMinimumSize(120, 44);
    return b;
}

QFormLayout *formLayout(QWidget *parent)
{
    auto *form = new QFormLayout(parent);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    return form;
}

void applyStyle(QWidget *window)
{
    // The rules are appended, so a style sheet the window already has keeps its rules; character
    // 42 is the '*' used for masking.
    window->setStyleSheet(window->styleSheet()
                          + QStringLiteral("QWidget { font-size: 12pt; }"
                                           "QLineEdit, QComboBox { min-height: 34px; padding: 0 6px; }"
                                           "QLineEdit { lineedit-password-character: 42; }"));
}

QString savedMessage(frame::Slot slot)
{
    // Y has its own wording; any other slot puts its role text into the shared message.
    if (slot == frame::Slot::Y)
        return QStringLiteral("Yeni Yönetici Şifre Kaydedildi. ");
    return QStringLiteral("%1 için Şifre Kaydedildi. ").arg(frame::AccountSlots::roleText(slot));
}

bool holdWhileThrottled(const QList<QPushButton *> &buttons, QWidget *notice)
{
    const qint64 wait = LoginThrottle::instance().remainingMs();
    // A wait of zero or less means tries are not slowed, and the caller goes on.
    if (wait <= 0)
        return false;
    for (QPushButton *b : buttons) {
        b->setEnabled(false);
        // Each timer is parented to its button or notice, so a widget destroyed during the wait
        // gets no callback.
        QTimer::singleShot(int(wait), b, [b] { b->setEnabled(true); });
    }
    if (notice) {
        notice->show();
        QTimer::singleShot(int(wait), notice, [notice] { notice->hide(); });
    }
    return true;
}

} // namespace shell::accountui
