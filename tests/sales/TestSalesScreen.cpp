#include "SalesFixture.h"
#include "TestRegistry.h"

#include "sales/TFormUrunSatis.h"

#include <QTest>

class TestSalesScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placeholder() {}
};

DORNIKA_TEST(TestSalesScreen)
#include "TestSalesScreen.moc"
