#include "ScanBurst.h"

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

bool ScanBurst::enter()
{
    const bool scan = m_digits.size() >= MinDigits;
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

const char *const kBarcodeField = "dornikaBarcodeField";

// the text a typed key would change, to put back when the key was part of a scan
QString typedText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        return c->currentText();
    return {};
}

void putBack(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        c->setEditText(text);
}

} // namespace

void markBarcodeField(QLineEdit *field) { field->setProperty(kBarcodeField, true); }

QLineEdit *barcodeFieldOf(const QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (field->property(kBarcodeField).toBool() && field->isVisibleTo(window) && field->isEnabled())
            return field;
    }
    return nullptr;
}

std::optional<QString> ScanRouting::keyPressed(QWidget *receiver, const QKeyEvent &key)
{
    const QString typed = key.text();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (!m_burst.enter())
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
