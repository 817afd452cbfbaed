#include "Dialogs.h"

#include "core/Error.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <utility>

namespace dialogs {

namespace {

ScriptedAnswers *g_script = nullptr;

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

Answer negative(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::OkCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

// A window that closes while a box it opened is running is deleted only after
// the box has returned: deleting it inside the box's event loop would free the
// box and leave the caller running in a deleted window.
class KeepWindowWhileBoxRuns : public QObject
{
public:
    explicit KeepWindowWhileBoxRuns(QWidget *parent)
    {
        QWidget *window = parent ? parent->window() : nullptr;
        if (!window || !window->testAttribute(Qt::WA_DeleteOnClose))
            return; // none, or already held by an outer box
        m_window = window;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->installEventFilter(this);
    }
    ~KeepWindowWhileBoxRuns() override
    {
        if (!m_window)
            return;
        m_window->removeEventFilter(this);
        m_window->setAttribute(Qt::WA_DeleteOnClose, true);
        if (m_closed && m_window->isHidden())
            m_window->deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Close)
            m_closed = true;
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_closed = false;
};

// The window that had the keys when a box came up has them again when it
// goes, in the box they were in. Without a window manager nobody else hands
// them back: the keys would go nowhere until a click.
class GiveKeysBack
{
public:
    GiveKeysBack()
        : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget())
    {
    }
    // shown: a real box took the keys (Qt may still count the window as active
    // while the X server gives the keys to no one)
    void restore(bool shown)
    {
        // another box still up keeps the keys; the question this box stood over takes them back
        const QWidget *modal = QApplication::activeModalWidget();
        if (!m_window || !m_window->isVisible() || (modal && modal != m_window))
            return;
        if (shown || QApplication::activeWindow() != m_window)
            m_window->activateWindow();
        if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled()
            && QApplication::focusWidget() != m_focus)
            m_focus->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

struct BoxButtons {
    QPushButton *yes = nullptr, *no = nullptr, *cancel = nullptr, *ok = nullptr;
};

// the box as every call shows it
BoxButtons dress(QMessageBox &box, Buttons buttons, Icon icon, const QString &caption, const QString &text)
{
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(toQt(icon));
    // Read and answered at a touch screen: large text, finger-sized buttons.
    // Its own colours: a box takes the style of the window it stands over (pale
    // text for a dark window) and the theme's pale ground for dialogs, and the
    // two together would not be read; its own sheet comes before both.
    box.setStyleSheet(QStringLiteral(
        "QMessageBox { background-color: #f4f6f9; } "
        "QLabel { font-size: 13pt; color: #1b2a3a; background: transparent; } "
        "QPushButton { font-size: 12pt; min-width: 110px; min-height: 44px; color: #1b2a3a; "
        "border: 1px solid #7f8fa3; border-radius: 6px; padding: 2px 10px; "
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dbe3ec); } "
        "QPushButton:pressed { background: #b9cde2; } "
        "QPushButton:default, QPushButton:focus { border: 2px solid #1f5f99; }"));
    BoxButtons b;
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) {
        b.yes = box.addButton(QStringLiteral("Evet"), QMessageBox::YesRole);
        b.no = box.addButton(QStringLiteral("Hayır"), QMessageBox::NoRole);
    }
    if (buttons == Buttons::Ok || buttons == Buttons::OkCancel)
        b.ok = box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
    if (buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel)
        b.cancel = box.addButton(QStringLiteral("İptal"), QMessageBox::RejectRole);
    box.setDefaultButton(b.yes ? b.yes : b.ok);
    if (b.cancel)
        box.setEscapeButton(b.cancel);
    else if (b.no)
        box.setEscapeButton(b.no);
    else
        box.setEscapeButton(b.ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return b;
}

Answer answerOf(const BoxButtons &b, const QAbstractButton *clicked, Buttons buttons)
{
    if (clicked && clicked == b.yes) return Answer::Yes;
    if (clicked && clicked == b.no) return Answer::No;
    if (clicked && clicked == b.ok) return Answer::Ok;
    return negative(buttons);
}

QAbstractButton *buttonFor(const BoxButtons &b, Answer answer)
{
    switch (answer) {
    case Answer::Yes: return b.yes;
    case Answer::No: return b.no;
    case Answer::Ok: return b.ok;
    case Answer::Cancel: return b.cancel;
    }
    return nullptr;
}

} // namespace

QString defaultTitle()
{
    return QStringLiteral("DORNIKA");
}

QString displayText(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

Answer show(Buttons buttons, Icon icon, const QString &text, const QString &title, QWidget *parent)
{
    const QString caption = title.isNull() ? defaultTitle() : title;
    if (!parent)
        parent = QApplication::activeWindow();
    const KeepWindowWhileBoxRuns keep(parent);
    GiveKeysBack keys;
    if (g_script) {
        const Shown shown{buttons, icon, caption, text};
        g_script->m_shown.append(shown);
        if (g_script->m_callback)
            g_script->m_callback(shown);
        const Answer answer = g_script->m_answers.isEmpty() ? negative(buttons) : g_script->m_answers.takeFirst();
        if (!g_script->m_whileUp) {
            keys.restore(false);
            return answer;
        }
        // shown for real, then answered by its button as a person would
        QMessageBox box(parent);
        const BoxButtons b = dress(box, buttons, icon, caption, text);
        const auto whileUp = g_script->m_whileUp;
        QTimer::singleShot(0, &box, [&box, &b, answer, whileUp] {
            whileUp(&box);
            if (QAbstractButton *button = buttonFor(b, answer))
                button->click();
            else
                box.reject();
        });
        box.exec();
        keys.restore(true);
        return answerOf(b, box.clickedButton(), buttons);
    }

    QMessageBox box(parent);
    const BoxButtons b = dress(box, buttons, icon, caption, text);
    box.exec();
    keys.restore(true);
    return answerOf(b, box.clickedButton(), buttons);
}

void information(const QString &text, const QString &title, QWidget *parent)
{
    show(Buttons::Ok, Icon::Information, text, title, parent);
}

void warning(const QString &text, const QString &title, QWidget *parent)
{
    show(Buttons::Ok, Icon::Warning, text, title, parent);
}

void error(const QString &text, const QString &title, QWidget *parent)
{
    show(Buttons::Ok, Icon::Error, text, title, parent);
}

void message(const QString &text, const QString &title, QWidget *parent)
{
    show(Buttons::Ok, Icon::None, text, title, parent);
}

bool askYesNo(const QString &text, const QString &title, QWidget *parent, Icon icon)
{
    return show(Buttons::YesNo, icon, text, title, parent) == Answer::Yes;
}

Answer yesNoCancel(const QString &text, const QString &title, QWidget *parent, Icon icon)
{
    return show(Buttons::YesNoCancel, icon, text, title, parent);
}

bool askOkCancel(const QString &text, const QString &title, QWidget *parent, Icon icon)
{
    return show(Buttons::OkCancel, icon, text, title, parent) == Answer::Ok;
}

void showException(const std::exception &e)
{
    if (const auto *err = dynamic_cast<const Error *>(&e))
        error(err->message());
    else
        error(QString::fromUtf8(e.what()));
}

void guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        showException(e);
    } catch (...) {
        error(QStringLiteral("Beklenmeyen bir hata oluştu."));
    }
}

ScriptedAnswers::ScriptedAnswers() : m_previous(std::exchange(g_script, this)) {}
ScriptedAnswers::~ScriptedAnswers()
{
    // a script made inside another's lifetime gives the boxes back to it
    if (g_script == this)
        g_script = m_previous;
}
void ScriptedAnswers::queue(Answer answer) { m_answers.append(answer); }
void ScriptedAnswers::queue(std::initializer_list<Answer> answers)
{
    for (Answer a : answers)
        m_answers.append(a);
}
const QList<Shown> &ScriptedAnswers::shown() const { return m_shown; }
QStringList ScriptedAnswers::texts() const
{
    QStringList out;
    for (const auto &s : m_shown)
        out << s.text;
    return out;
}
QString ScriptedAnswers::lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
int ScriptedAnswers::pending() const { return int(m_answers.size()); }
void ScriptedAnswers::clear()
{
    m_answers.clear();
    m_shown.clear();
}
void installLogFromEnvironment()
{
    const QString path = qEnvironmentVariable("DORNIKA_DIALOG_LOG");
    if (path.isEmpty() || g_script)
        return;
    static ScriptedAnswers logged;
    logged.onShow([path](const Shown &shown) {
        QFile file(path);
        if (file.open(QIODevice::Append)) {
            file.write((shown.title + QStringLiteral("\t") + displayText(shown.text)
                        .replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('\n')).toUtf8());
        }
    });
}

void ScriptedAnswers::onShow(std::function<void(const Shown &)> callback) { m_callback = std::move(callback); }
void ScriptedAnswers::showBoxes(std::function<void(QWidget *)> whileUp) { m_whileUp = std::move(whileUp); }

} // namespace dialogs
