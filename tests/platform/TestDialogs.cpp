/*
 * Checks the dialogs layer: scripted answers that answer boxes in place of the user and record
 * what was shown, scripts made inside other scripts, line breaks in box text, error boxes for
 * exceptions that escape handlers, and the buttons of a real box. Tests without a script answer
 * the real box from a zero-delay timer, which fires once the box's own event loop runs.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>

class TestDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scriptedAnswersAreTakenInOrder()
    {
        dialogs::ScriptedAnswers script;
        // Yes is taken by the first question and No by the second, in queue order.
        script.queue({dialogs::Answer::Yes, dialogs::Answer::No});
        QVERIFY(dialogs::askYesNo(QStringLiteral("Silinsin mi?")));
        QVERIFY(!dialogs::askYesNo(QStringLiteral("Emin misiniz?"), QStringLiteral("Onay")));
        // nothing queued: the negative answer
        QCOMPARE(dialogs::yesNoCancel(QStringLiteral("Kaydedilsin mi?")), dialogs::Answer::Cancel);
        QCOMPARE(script.shown().size(), 3);
        // The first question got no title, so it shows the default one; the second keeps the title
        // passed in.
        QCOMPARE(script.shown().at(0).title, QStringLiteral("DORNIKA"));
        QCOMPARE(script.shown().at(1).title, QStringLiteral("Onay"));
        QCOMPARE(script.lastText(), QStringLiteral("Kaydedilsin mi?"));
    }

    void aScriptMadeInsideAnotherGivesTheBoxesBack()
    {
        dialogs::ScriptedAnswers outer;
        {
            // While the inner script exists it takes the questions, so the outer one never sees
            // them, as the texts check below shows.
            dialogs::ScriptedAnswers inner;
            inner.queue(dialogs::Answer::Yes);
            QVERIFY(dialogs::askYesNo(QStringLiteral("İç")));
        }
        // a real box shown instead is turned down at once
        QObject context;
        // Tied to context, so the call is dropped if context is gone before it fires; it rejects
        // any real box so the test cannot hang waiting on one.
        QTimer::singleShot(0, &context, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    box->reject();
        });
        outer.queue(dialogs::Answer::Yes);
        QVERIFY(dialogs::askYesNo(QStringLiteral("Dış")));
        QCOMPARE(outer.texts(), QStringList{QStringLiteral("Dış")});
    }

    void loneCarriageReturnBreaksTheLine()
    {
        // A lone carriage return becomes a line break, and CR LF becomes one break, not two.
        QCOMPARE(dialogs::displayText(QStringLiteral("Toplam\rTutar\r\nSon")),
                 QStringLiteral("Toplam\nTutar\nSon"));
    }

    void escapedExceptionReachesTheErrorDialog()
    {
        dialogs::ScriptedAnswers script;
        // The Error thrown inside guarded is caught and shown as one box, with the error icon and
        // the error's text.
        dialogs::guarded([] { throw Error(QStringLiteral("Kayıt bulunamadı.")); });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).icon, dialogs::Icon::Error);
        QCOMPARE(script.lastText(), QStringLiteral("Kayıt bulunamadı."));

        // the same through event delivery: a button's handler throws, the
        // program carries on
        QPushButton button;
        // The throw leaves a slot during the click's delivery; the test expects it to be shown the
        // same way, and the test to carry on.
        QObject::connect(&button, &QPushButton::clicked, [] { throw Error(QStringLiteral("Hata oldu")); });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(script.lastText(), QStringLiteral("Hata oldu"));
    }

    void realBoxHasTurkishButtons()
    {
        // no script: a real box is shown; answer it by clicking "Hayır"
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    QStringList captions;
                    for (auto *b : box->buttons())
                        captions << b->text();
                    QCOMPARE(captions.size(), 3);
                    QVERIFY(captions.contains(QStringLiteral("Evet")));
                    QVERIFY(captions.contains(QStringLiteral("İptal")));
                    // The carriage return passed in shows as a line break in the real box too.
                    QCOMPARE(box->text(), QStringLiteral("Bir\nİki"));
                    for (auto *b : box->buttons())
                        if (b->text() == QStringLiteral("Hayır"))
                            b->click();
                }
            }
        });
        QCOMPARE(dialogs::yesNoCancel(QStringLiteral("Bir\rİki")), dialogs::Answer::No);
    }

    void windowClosedUnderItsBoxOutlivesTheBox()
    {
        // a window that deletes itself on close, closed while its own box runs
        // (a real box, so its event loop runs the deferred delete)
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QPointer<QWidget> guard(window);
        bool aliveWhileBoxRan = false;
        // The outer timer closes the window while the box runs, which posts its deferred delete.
        // The inner timer fires on a later pass of the box's loop, notes whether the window still
        // exists, and ends the box by clicking its first button.
        QTimer::singleShot(0, [&] {
            window->close();
            QTimer::singleShot(0, [&] {
                aliveWhileBoxRan = guard;
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *box = qobject_cast<QMessageBox *>(w))
                        box->buttons().constFirst()->click();
            });
        });
        dialogs::information(QStringLiteral("Kaydedildi."), QString(), window);
        QVERIFY(aliveWhileBoxRan);
        QVERIFY(guard); // the caller may still use its window
        // The delete-on-close flag is back on the window once the box has ended.
        QVERIFY(guard->testAttribute(Qt::WA_DeleteOnClose));
        // Polled, because the deferred delete only runs once events are processed again.
        QTRY_VERIFY(!guard); // and the close still deletes it

        // a window not closed under its box stays
        QWidget kept;
        kept.setAttribute(Qt::WA_DeleteOnClose);
        kept.show();
        dialogs::ScriptedAnswers script;
        dialogs::information(QStringLiteral("Tamam."), QString(), &kept);
        // Flushes pending deferred deletes at once, so a delete queued for the kept window would
        // run here; its flag must still be set afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept.testAttribute(Qt::WA_DeleteOnClose));
    }
};

DORNIKA_TEST(TestDialogs)
#include "TestDialogs.moc"
