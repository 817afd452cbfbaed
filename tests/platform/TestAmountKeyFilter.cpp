/*
 * Drives a line edit carrying the amount key filter through rows of key and mouse events, then
 * checks the text and selection left behind. Each row gives the starting text, an event list, the
 * expected text and the expected selection. The test function builds a fresh box for each row,
 * installs the filter, shows the box and replays the row's events.
 */
#include "TestRegistry.h"

#include "platform/AmountKeyFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTestEventList>

// What every amount box takes: the typed amount, whatever it held before.
class TestAmountKeyFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedIsTheAmount_data()
    {
        QTest::addColumn<QString>("before"); // the box's text, the cursor at its end
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("after");
        // Holds the whole selected text after the events: empty for no selection, or the word
        // partial for a selection that covers only part of the text.
        QTest::addColumn<QString>("selected");
        // Clicks each key with its modifiers in order, then types the given characters one by one;
        // with no characters, only the chords are sent.
        const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> pressed, const char *typed = "") {
            QTestEventList list;
            for (const auto &[key, modifiers] : pressed)
                list.addKeyClick(key, modifiers);
            list.addKeyClicks(QString::fromLatin1(typed));
            return list;
        };
        QTestEventList click;
        click.addMouseClick(Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QTestEventList clickTyped = click;
        clickTyped.addKeyClicks(QStringLiteral("10"));
        QTestEventList drag;
        // Presses at x 2 and releases at x 12 on the same row, a short drag over the start of the
        // six digits meant to select only some of them.
        drag.addMousePress(Qt::LeftButton, Qt::NoModifier, QPoint(2, 8));
        drag.addMouseMove(QPoint(12, 8));
        drag.addMouseRelease(Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
        const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+A selects, digits type over") << "30" << keys({{Qt::Key_A, ctrl}}, "10") << "10" << "";
        QTest::newRow("Ctrl+A alone") << "3.010" << keys({{Qt::Key_A, ctrl}}) << "3.010" << "3.010";
        QTest::newRow("emptied stays empty") << "30" << keys({{Qt::Key_Backspace, none}, {Qt::Key_Backspace, none}}) << ""
                                             << "";
        QTest::newRow("emptied, then digits") << "30" << keys({{Qt::Key_Backspace, none}, {Qt::Key_Backspace, none}}, "10")
                                              << "10" << "";
        QTest::newRow("a click selects, digits type over") << "30" << clickTyped << "10" << "";
        QTest::newRow("a click selects") << "108,50" << click << "108,50" << "108,50";
        QTest::newRow("a drag selects part") << "123456" << drag << "123456" << "partial";
        // The comma comes first with nothing before it, and a and x are not digits, so of ,1a2x
        // only 1 and 2 remain.
        QTest::newRow("letters and a leading comma dropped") << "" << keys({}, ",1a2x") << "12" << "";
        // Typing 12,5,0 keeps the first comma and drops the second, leaving 12,50.
        QTest::newRow("a second comma dropped") << "" << keys({}, "12,5,0") << "12,50" << "";
        QTest::newRow("Ctrl+V pastes nothing") << "5" << keys({{Qt::Key_V, ctrl}}) << "5" << "";
        QTest::newRow("Shift+Insert pastes nothing") << "5" << keys({{Qt::Key_Insert, Qt::ShiftModifier}}) << "5" << "";
        QTest::newRow("Ctrl+A, Ctrl+X, digits") << "30" << keys({{Qt::Key_A, ctrl}, {Qt::Key_X, ctrl}}, "7") << "7" << "";
    }
    void typedIsTheAmount()
    {
        QFETCH(QString, before);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, after);
        QFETCH(QString, selected);
        // Letters rather than digits, so any paste that got through would change the expected text
        // in the paste rows.
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QLineEdit box(before);
        box.resize(200, 30);
        platform::AmountKeyFilter::install(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Moves the cursor to the end without marking any text, which is the state the before
        // column assumes.
        box.end(false);
        keys.simulate(&box);
        QCOMPARE(box.text(), after);
        // A drag's exact span can't be named, so this only checks that some text, but not all of
        // it, is selected.
        if (selected == QLatin1String("partial"))
            QVERIFY(box.hasSelectedText() && box.selectedText() != box.text());
        else
            QCOMPARE(box.selectedText(), selected);
    }
};

DORNIKA_TEST(TestAmountKeyFilter)
#include "TestAmountKeyFilter.moc"
