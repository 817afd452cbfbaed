#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace sales {

// What both on-screen keyboards share: the typed text `sEdit1`, the key
// actions, and telling "KAPAT" from the other ways of closing. The windows
// never take the keyboard focus, so a scanner's burst still goes to the
// window underneath; they are freed when they close.
class KeyboardWindow : public QWidget
{
    Q_OBJECT
public:
    QLineEdit *sEdit1;

    // the key with this caption, nullptr when there is none
    QPushButton *key(const QString &caption) const;
    const QList<QPushButton *> &keys() const { return m_keys; }

    // the typed text after one key: a character or a mail domain appended,
    // "BOŞLUK" a blank, "SİL" the last character removed
    static QString afterKey(const QString &typed, const QString &caption);

Q_SIGNALS:
    void kapatPressed(); // "KAPAT", before the window closes
    void closing();      // any way of closing, after "KAPAT"'s own work

protected:
    KeyboardWindow(const QString &caption, Qt::WindowFlags extraFlags);
    QPushButton *addKey(const QString &caption, const char *name);
    void closeEvent(QCloseEvent *event) override;

private:
    void press(const QString &caption);

    QList<QPushButton *> m_keys;
};

} // namespace sales
