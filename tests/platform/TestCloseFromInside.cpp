/*
 * Checks that Esc in a window set up by closefrominside::onEscape closes it. It also checks that
 * only text the user typed, not text set by the program, brings up the close question first.
 * Answers come from the test environment's scripted dialogs and are queued before Esc is pressed.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "platform/CloseFromInside.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

// Esc closes a window from inside; typed input not yet saved asks first.
class TestCloseFromInside : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void escapeClosesAskingForTypedInput_data()
    {
        QTest::addColumn<QString>("typed");     // typed into the box by the user
        QTest::addColumn<QString>("written");   // written there by the program
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        // Nothing typed and nothing written: no question is asked, and the window closes.
        QTest::newRow("nothing typed") << QString() << QString() << int(dialogs::Answer::No) << false << true;
        QTest::newRow("the program's text") << QString() << QStringLiteral("Elma") << int(dialogs::Answer::No) << false
                                            << true;
        QTest::newRow("typed, kept open") << QStringLiteral("Ali") << QString() << int(dialogs::Answer::No) << true
                                          << false;
        QTest::newRow("typed, closed") << QStringLiteral("Ali") << QString() << int(dialogs::Answer::Yes) << true
                                       << true;
    }
    void escapeClosesAskingForTypedInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        TestEnvironment env;
        auto *window = new QWidget;
        // Closing then deletes the window, so the QPointer below turns null and tells a deleted
        // window apart from one that is only hidden.
        window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> alive(window);
        auto *box = new QLineEdit(window);
        (new QVBoxLayout(window))->addWidget(box);
        closefrominside::onEscape(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        box->setFocus();
        // setText comes before keyClicks: the written text stands for the program's own, and the
        // clicks after it stand for the user's.
        box->setText(written);
        QTest::keyClicks(box, typed);
        env.dialogs().queue(dialogs::Answer(answer));
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(env.dialogs().texts(), asked ? QStringList{closefrominside::question()} : QStringList());
        // Closed covers both a window already deleted and one that is only hidden.
        QCOMPARE(!alive || !alive->isVisible(), closed);
        // Deletes the window if it stayed open; if it was already deleted, the pointer is null and
        // delete does nothing.
        delete alive;
    }
};

DORNIKA_TEST(TestCloseFromInside)
#include "TestCloseFromInside.moc"
