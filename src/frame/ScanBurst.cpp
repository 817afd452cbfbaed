#include "ScanBurst.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace frame {

bool ScanBurst::isDigitKey(const QString &typed)
{
    return typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isDigit();
}

bool ScanBurst::follows(unsigned long previous, unsigned long timestamp)
{
    return timestamp != 0 && previous != 0 && timestamp >= previous && timestamp - previous <= MaxGapMs;
}

namespace {

const char *const kBarcodeField = "dornikaBarcodeField";
const char *const kRefusesScans = "dornikaRefusesScans";
const char *const kTakingBack = "dornikaTakingBackScan";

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
    w->setProperty(kTakingBack, true);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        c->setEditText(text);
    else if (auto *view = qobject_cast<QAbstractItemView *>(w))
        dropOpenedEditor(view);
    w->setProperty(kTakingBack, QVariant());
}

} // namespace

bool isSecretBox(const QWidget *w)
{
    const auto *box = qobject_cast<const QLineEdit *>(w);
    return box && box->echoMode() != QLineEdit::Normal;
}

void markBarcodeField(QLineEdit *field) { field->setProperty(kBarcodeField, true); }

QLineEdit *barcodeFieldOf(const QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (field->property(kBarcodeField).toBool() && field->isVisibleTo(window) && field->isEnabled())
            return field;
    }
    return nullptr;
}

void markRefusingScans(QWidget *window, const QString &reason)
{
    window->setProperty(kRefusesScans, reason.isEmpty() ? QVariant() : QVariant(reason));
}

QString scanRefusal(const QWidget *window) { return window->property(kRefusesScans).toString(); }

bool isTakingBackScan(const QWidget *control) { return control->property(kTakingBack).toBool(); }

void ScanRouting::reset()
{
    m_runs.clear();
    m_target.clear();
    m_last = 0;
}

std::optional<QString> ScanRouting::keyPressed(QWidget *receiver, const QKeyEvent &key)
{
    if (isSecretBox(receiver)) {
        reset(); // nothing of the key is looked at or kept
        return std::nullopt;
    }
    // a control may hand a key on to one it opened (a grid to its cell's editor): it
    // counts once; the same key typed again at once reaches the same control and counts
    const bool handedOn = &key == m_lastKey && key.timestamp() == m_lastStamp && key.key() == m_lastCode
        && m_lastReceiver && receiver != m_lastReceiver && m_lastReceiver->isAncestorOf(receiver);
    m_lastKey = &key;
    m_lastStamp = key.timestamp();
    m_lastCode = key.key();
    m_lastReceiver = receiver;
    if (handedOn)
        return std::nullopt;
    const QString typed = key.text();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        const bool scan = std::any_of(m_runs.cbegin(), m_runs.cend(),
                                      [](const Run &r) { return r.digits.size() >= ScanBurst::MinDigits; });
        if (!scan || !m_target) {
            reset();
            return std::nullopt;
        }
        qsizetype first = m_runs.size() - 1;
        while (first > 0 && m_runs.at(first - 1).digits.size() >= 2)
            --first;
        const auto from = [this](qsizetype i) {
            QString code;
            for (; i < m_runs.size(); ++i)
                code += m_runs.at(i).digits;
            return code;
        };
        if (m_known) {
            for (qsizetype i = 0; i < m_runs.size(); ++i) {
                if (m_known(from(i))) {
                    first = i;
                    break;
                }
            }
        }
        // the digits went into the wrong control: they leave it as it was, and make the scan
        const QString code = from(first);
        putBack(m_target, m_runs.at(first).textBefore);
        reset();
        return code;
    }
    if (ScanBurst::isDigitKey(typed)) {
        // the editor a grid opened with the run's first digit is still the grid's
        if (receiver != m_target && !(m_target && m_target->isAncestorOf(receiver))) {
            m_runs.clear();
            m_target = receiver;
        }
        if (m_runs.isEmpty() || !ScanBurst::follows(m_last, key.timestamp()))
            m_runs.append(Run{QString(), typedText(receiver)});
        m_runs.last().digits += typed;
        m_last = key.timestamp();
        return std::nullopt;
    }
    reset();
    return std::nullopt;
}

} // namespace frame
