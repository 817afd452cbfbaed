// The program as it starts (the same runDornika, windows and database as
// DORNIKA), with a driver doing what a person at the till would, so a test
// can watch the whole process from outside: its locks, its files.
//
//   dornika-driven STEP...
//
//   click:NAME        a menu item or button named so, in any shown window
//                     (a widget of another kind gets a mouse click); NAME may
//                     be WINDOW/NAME, the one inside the widget named WINDOW
//   text:NAME=VALUE   a line edit's text, or a combo box's entry of that text
//   key:KEY@NAME      a key (QKeySequence text: "Return", "F3") to the widget NAME
//   files:FOLDER      the next file dialog is turned to FOLDER, left a moment
//                     to list it, then cancelled ("listed TITLE" is printed)
//   save:FILE         the next file dialog is given FILE and accepted ("saved
//                     TITLE" is printed)
//   wait:FILE         waits until FILE exists
//   shown:NAME        waits until the widget NAME is shown ("shown NAME" is printed)
//   gone:NAME         waits until no widget NAME is shown ("gone NAME" is printed)
//   say:TEXT          prints TEXT
//   answer:yes|no|ok|cancel  the answer to the next message box (any other box
//                     gets its negative answer); every box is printed as
//                     "box TEXT"
//
// Each step waits until its widget is there. Steps that open a modal window
// are started from the event loop, so the driver goes on inside that window's
// own loop. Output goes to stdout, a line per event.
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "start/ProgramStart.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// NAME, or WINDOW/NAME for the one inside the window (or other widget) WINDOW;
// looked for in the shown windows
template<typename T>
T *findShown(const QString &path)
{
    const QString scope = path.contains(u'/') ? path.section(u'/', 0, 0) : QString();
    const QString name = path.section(u'/', -1);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QObject *> within{top};
        if (!scope.isEmpty()) {
            within.clear();
            if (top->objectName() == scope)
                within << top;
            for (QWidget *w : top->findChildren<QWidget *>(scope))
                if (w->isVisible())
                    within << w;
        }
        for (QObject *root : within) {
            if (root->objectName() == name)
                if (auto *self = qobject_cast<T *>(root))
                    return self;
            if (T *child = root->findChild<T *>(name))
                return child;
        }
    }
    return nullptr;
}

QFileDialog *shownFileDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(top); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

class Driver : public QObject
{
public:
    explicit Driver(QStringList steps) : m_steps(std::move(steps))
    {
        m_answers.onShow([](const dialogs::Shown &shown) {
            say(QStringLiteral("box ") + dialogs::displayText(shown.text).replace(u'\n', QStringLiteral("\\n")));
        });
        connect(&m_tick, &QTimer::timeout, this, &Driver::tick);
        m_tick.start(50);
    }

private:
    void tick()
    {
        if (m_busy || m_steps.isEmpty())
            return;
        m_busy = true;
        if (step(m_steps.constFirst()))
            m_steps.removeFirst();
        m_busy = false;
    }

    // true when the step is done
    bool step(const QString &step)
    {
        const QString kind = step.section(u':', 0, 0);
        const QString arg = step.section(u':', 1);
        if (kind == QLatin1String("answer")) {
            static const QHash<QString, dialogs::Answer> answers{{QStringLiteral("yes"), dialogs::Answer::Yes},
                                                                 {QStringLiteral("no"), dialogs::Answer::No},
                                                                 {QStringLiteral("ok"), dialogs::Answer::Ok},
                                                                 {QStringLiteral("cancel"), dialogs::Answer::Cancel}};
            m_answers.queue(answers.value(arg, dialogs::Answer::No));
            return true;
        }
        if (kind == QLatin1String("say")) {
            say(arg);
            return true;
        }
        if (kind == QLatin1String("wait"))
            return QFileInfo::exists(arg);
        if (kind == QLatin1String("shown")) {
            QWidget *widget = findShown<QWidget>(arg);
            if (!widget || !widget->isVisible())
                return false;
            say(QStringLiteral("shown %1").arg(arg));
            return true;
        }
        if (kind == QLatin1String("gone")) {
            QWidget *widget = findShown<QWidget>(arg);
            if (widget && widget->isVisible())
                return false;
            say(QStringLiteral("gone %1").arg(arg));
            return true;
        }
        if (kind == QLatin1String("save")) {
            QFileDialog *dialog = shownFileDialog();
            if (!dialog)
                return false;
            say(QStringLiteral("saved %1").arg(dialog->windowTitle()));
            // a name box with the focus keeps its text against selectFile()
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->clearFocus();
            dialog->selectFile(arg);
            later([dialog = QPointer<QFileDialog>(dialog)] {
                if (dialog)
                    static_cast<QDialog *>(dialog.data())->accept();
            });
            return true;
        }
        if (kind == QLatin1String("click"))
            return click(arg);
        if (kind == QLatin1String("text")) {
            const QString name = arg.section(u'=', 0, 0), value = arg.section(u'=', 1);
            if (auto *edit = findShown<QLineEdit>(name)) {
                edit->setText(value);
                return true;
            }
            if (auto *combo = findShown<QComboBox>(name)) {
                const int at = combo->findText(value);
                if (at >= 0)
                    combo->setCurrentIndex(at);
                else
                    combo->setEditText(value);
                return true;
            }
            return false;
        }
        if (kind == QLatin1String("key")) {
            QWidget *target = findShown<QWidget>(arg.section(u'@', 1));
            if (!target)
                return false;
            const QKeySequence key = QKeySequence::fromString(arg.section(u'@', 0, 0));
            later([target = QPointer<QWidget>(target), key] {
                if (target)
                    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
            });
            return true;
        }
        if (kind == QLatin1String("files"))
            return listAndCancel(arg);
        say(QStringLiteral("unknown step %1").arg(step));
        QCoreApplication::exit(3);
        return true;
    }

    bool click(const QString &name)
    {
        if (QAction *action = findShown<QAction>(name)) {
            later([action = QPointer<QAction>(action)] {
                if (action)
                    action->trigger();
            });
            return true;
        }
        QWidget *widget = findShown<QWidget>(name);
        if (!widget)
            return false;
        later([widget = QPointer<QWidget>(widget)] {
            if (auto *button = qobject_cast<QAbstractButton *>(widget.data()))
                button->click();
            else if (widget)
                QTest::mouseClick(widget, Qt::LeftButton);
        });
        return true;
    }

    bool listAndCancel(const QString &folder)
    {
        QFileDialog *dialog = shownFileDialog();
        if (!dialog)
            return false;
        if (m_dialog != dialog) {
            m_dialog = dialog;
            dialog->setDirectory(folder);
            m_shown.start();
            return false;
        }
        // what a person's glance at the list gives the dialog's folder model
        // time to do: list the folder, and type and draw every file
        if (m_shown.elapsed() < 1500)
            return false;
        say(QStringLiteral("listed %1 %2").arg(dialog->windowTitle(), dialog->directory().absolutePath()));
        dialog->reject();
        m_dialog = nullptr;
        return true;
    }

    static void later(std::function<void()> work) { QTimer::singleShot(0, qApp, std::move(work)); }

    QStringList m_steps;
    dialogs::ScriptedAnswers m_answers;
    QTimer m_tick;
    bool m_busy = false;
    QPointer<QFileDialog> m_dialog;
    QElapsedTimer m_shown;
};

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv);
    Driver driver(QCoreApplication::arguments().mid(1));
    return runDornika(app);
}
