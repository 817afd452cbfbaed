/*
 * Base of both on-screen keyboards: a parentless tool window whose keys edit the read-only line
 * sEdit1 through press and afterKey. Its close paths raise kapatPressed and then closing.
 */
#include "KeyboardWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {
const QString kKapat = QStringLiteral("KAPAT");
const QString kSil = QStringLiteral("SİL");
const QString kBosluk = QStringLiteral("BOŞLUK");
} // namespace

KeyboardWindow::KeyboardWindow(const QString &caption, Qt::WindowFlags extraFlags)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | extraFlags)
{
    // never the parent of the window it fills: that window is disabled while the keys are up
    setWindowTitle(caption);
    // Deleted on close, which nulls the QPointers holding it and frees its Session child.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    sEdit1 = new QLineEdit(this);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    // Read-only, so only the keys change the text.
    sEdit1->setReadOnly(true);
    sEdit1->setFocusPolicy(Qt::NoFocus);
}

QPushButton *KeyboardWindow::addKey(const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(false);
    // The caption is captured by value, so each button reports its own caption.
    connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
    m_keys << b;
    return b;
}

QPushButton *KeyboardWindow::key(const QString &caption) const
{
    for (QPushButton *b : m_keys) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

QString KeyboardWindow::afterKey(const QString &typed, const QString &caption)
{
    if (caption == kSil)
        return typed.isEmpty() ? typed : typed.chopped(1);
    if (caption == kBosluk)
        return typed + QLatin1Char(' ');
    return typed + caption;
}

void KeyboardWindow::press(const QString &caption)
{
    if (caption == kKapat) {
        // Emitted before close(), so listeners act on the text before closeEvent emits closing.
        Q_EMIT kapatPressed();
        close();
        return;
    }
    const QString typed = afterKey(sEdit1->text(), caption);
    if (typed != sEdit1->text())
        sEdit1->setText(typed);
}

void KeyboardWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT closing();
    event->accept();
}

} // namespace sales
