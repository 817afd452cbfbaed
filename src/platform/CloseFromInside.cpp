/*
 * Closes a window on Esc. Before closing it asks the user, when a check says typed input would be
 * lost. The default check looks for modified, non-empty, editable line and text boxes in the
 * window.
 */
#include "CloseFromInside.h"

#include "Dialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

namespace closefrominside {

QString question()
{
    return QStringLiteral("Girdiğiniz bilgiler kaydedilmedi. Pencere kapatılsın mı?");
}

bool typedInputUnsaved(const QWidget *window)
{
    // Only line boxes whose own window is this one count, so a box inside a nested dialog is left
    // to that dialog.
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        // a combo box's or a spin box's own line is a choice, not typed input
        if (edit->isModified() && !edit->text().isEmpty() && !edit->isReadOnly() && edit->window() == window
            && !edit->parentWidget()->inherits("QComboBox") && !edit->parentWidget()->inherits("QAbstractSpinBox"))
            return true;
    }
    for (const QPlainTextEdit *edit : window->findChildren<QPlainTextEdit *>())
        if (!edit->isReadOnly() && edit->document()->isModified() && !edit->document()->isEmpty())
            return true;
    for (const QTextEdit *edit : window->findChildren<QTextEdit *>())
        if (!edit->isReadOnly() && edit->document()->isModified() && !edit->document()->isEmpty())
            return true;
    return false;
}

void onEscape(QWidget *window, std::function<bool()> inputWouldBeLost)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Esc fires wherever the focus is within this window, and never from another window.
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window, lost = std::move(inputWouldBeLost)] {
        // A given check fully replaces the typed-input test.
        const bool asks = lost ? lost() : typedInputUnsaved(window);
        // Answering No leaves the window open.
        if (asks && !dialogs::askYesNo(question(), {}, window))
            return;
        window->close();
    });
}

} // namespace closefrominside
