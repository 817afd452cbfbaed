#include "TestRegistry.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

// The program (and each test program, started the same way) speaks Turkish
// whatever the machine's language: calendars and Qt's own dialogs.
class TestTurkishLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void calendarsAndQtsOwnDialogs()
    {
        QCOMPARE(QLocale().monthName(11), QStringLiteral("Kasım"));
        QCalendarWidget calendar;
        QCOMPARE(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("Pzt"));
        QCOMPARE(calendar.firstDayOfWeek(), Qt::Monday);
        // Qt's catalogue (Debian: qt6-translations-l10n) is loaded
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("İptal"));
    }
};

DORNIKA_TEST(TestTurkishLanguage)
#include "TestTurkishLanguage.moc"
