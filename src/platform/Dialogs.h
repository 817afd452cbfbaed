#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// Every message box of the program goes through here: Turkish buttons, plain
// text, a lone "\r" shown as a line break. Tests script the answers.
namespace dialogs {

enum class Answer { Yes, No, Cancel, Ok };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Icon { None, Information, Warning, Error, Question };

// Title used when a call gives none: the application title "DORNIKA".
QString defaultTitle();

Answer show(Buttons buttons, Icon icon, const QString &text, const QString &title = {},
            QWidget *parent = nullptr);

void information(const QString &text, const QString &title = {}, QWidget *parent = nullptr);
void warning(const QString &text, const QString &title = {}, QWidget *parent = nullptr);
void error(const QString &text, const QString &title = {}, QWidget *parent = nullptr);
// a plain message without an icon
void message(const QString &text, const QString &title = {}, QWidget *parent = nullptr);
bool askYesNo(const QString &text, const QString &title = {}, QWidget *parent = nullptr,
              Icon icon = Icon::Question);
Answer yesNoCancel(const QString &text, const QString &title = {}, QWidget *parent = nullptr,
                   Icon icon = Icon::Question);
bool askOkCancel(const QString &text, const QString &title = {}, QWidget *parent = nullptr,
                 Icon icon = Icon::Question);

// "\r\n" and a lone "\r" become "\n"
QString displayText(const QString &text);

// The one error dialog for an exception that escaped a handler.
void showException(const std::exception &e);
// Runs work, showing any escaping exception in the error dialog; never throws.
void guarded(const std::function<void()> &work);

// Test hook: while one exists, no box is shown; each call takes the next queued
// answer (or the negative one: No, Cancel) and is recorded.
struct Shown {
    Buttons buttons;
    Icon icon;
    QString title;
    QString text;   // as given, before displayText()
};

class ScriptedAnswers
{
public:
    ScriptedAnswers();
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers &) = delete;
    ScriptedAnswers &operator=(const ScriptedAnswers &) = delete;

    void queue(Answer answer);
    void queue(std::initializer_list<Answer> answers);
    const QList<Shown> &shown() const;
    QStringList texts() const;
    QString lastText() const;
    int pending() const;
    void clear();
    // called with each box as it is "shown" (before it is answered)
    void onShow(std::function<void(const Shown &)> callback);
    // each box is really shown, modal over its window: once it is up, whileUp
    // gets it, then the queued answer's button is clicked (none: the box is closed)
    void showBoxes(std::function<void(QWidget *box)> whileUp);

private:
    friend Answer show(Buttons, Icon, const QString &, const QString &, QWidget *);
    QList<Answer> m_answers;
    QList<Shown> m_shown;
    std::function<void(const Shown &)> m_callback;
    std::function<void(QWidget *)> m_whileUp;
    ScriptedAnswers *m_previous = nullptr;
};

// When $DORNIKA_DIALOG_LOG names a file, the running program answers every box
// with its negative answer and appends its title and text to that file, so a
// whole program can be driven without a person (used by process-level tests).
void installLogFromEnvironment();

} // namespace dialogs
