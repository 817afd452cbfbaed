#include "ScanBurst.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace frame {

bool ScanBurst::isDigitKey(const QString &typed)
{
    return typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isDigit();
}

bool ScanBurst::follows(unsigned long previous, unsigned long timestamp)
{
    return timestamp != 0 && previous != 0 && timestamp >= previous && timestamp - previous <= MaxGapMs;
}

bool ScanBurst::digit(QChar c, unsigned long timestamp)
{
    const bool starts = m_digits.isEmpty() || !follows(m_last, timestamp);
    if (starts)
        m_digits.clear();
    m_digits += c;
    m_last = timestamp;
    return starts;
}

bool ScanBurst::enter(unsigned long timestamp)
{
    const bool scan = m_digits.size() >= MinDigits && follows(m_last, timestamp);
    if (!scan)
        reset();
    return scan;
}

void ScanBurst::reset()
{
    m_digits.clear();
    m_last = 0;
}

namespace {

// the text a typed key would change, to put back when the key was part of a scan
QString typedText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        return c->currentText();
    return {};
}

// A grid's cell takes a typed key by opening its editor, where the rest of
// the run went: the editor goes without storing them.
void dropOpenedEditor(QAbstractItemView *view)
{
    QWidget *editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != view->viewport())
        editor = editor->parentWidget();
    if (!editor)
        return;
    if (QAbstractItemDelegate *delegate = view->itemDelegateForIndex(view->currentIndex()))
        Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void putBack(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        c->setEditText(text);
    else if (auto *view = qobject_cast<QAbstractItemView *>(w))
        dropOpenedEditor(view);
}

} // namespace

std::optional<QString> ScanRouting::keyPressed(QWidget *receiver, const QKeyEvent &key)
{
    if (&key == m_lastKey && key.timestamp() == m_lastStamp && key.key() == m_lastCode)
        return std::nullopt;
    m_lastKey = &key;
    m_lastStamp = key.timestamp();
    m_lastCode = key.key();
    const QString typed = key.text();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (!m_burst.enter(key.timestamp()))
            return std::nullopt;
        // the digits went into the wrong control: they leave it as it was, and make the scan
        if (m_target)
            putBack(m_target, m_targetText);
        const QString code = m_burst.digits();
        m_burst.reset();
        return code;
    }
    if (ScanBurst::isDigitKey(typed)) {
        if (m_burst.digit(typed.at(0), key.timestamp())) {
            m_target = receiver;
            m_targetText = typedText(receiver);
        }
        return std::nullopt;
    }
    m_burst.reset();
    return std::nullopt;
}

} // namespace frame
