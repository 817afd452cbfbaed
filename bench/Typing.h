#pragma once

// A user at a search field, as the benchmarks play one: keys sent straight to
// the widget, and names typed and taken back one keystroke a step.

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

namespace typing {

inline void press(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

using Keys = QList<QPair<int, QString>>;

// each word typed, then taken back with Backspace
inline Keys typingKeys(const QStringList &words)
{
    Keys keys;
    for (const QString &word : words) {
        for (const QChar c : word)
            keys << qMakePair(int(Qt::Key_A), QString(c));
        for (int i = 0; i < word.size(); ++i)
            keys << qMakePair(int(Qt::Key_Backspace), QString());
    }
    return keys;
}

// the field's text after each of those keys
inline QStringList typedTexts(const Keys &keys)
{
    QStringList texts;
    QString field;
    for (const auto &[key, text] : keys) {
        if (key == Qt::Key_Backspace)
            field.chop(1);
        else
            field += text;
        texts << field;
    }
    return texts;
}

} // namespace typing
