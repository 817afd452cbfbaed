/*
 * Checks how themes::styleSheet turns a stored TEMA value into style sheet text. An empty value
 * gives the default theme, "0" gives none, and a plain name in TEMALAR gives that file's content.
 * Names that climb out, enter a subfolder, use a backslash, link outside, hold binary bytes or
 * exceed a size give empty. Each row builds a fresh environment holding the same files.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "platform/Themes.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestThemes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whichFileATemaValueGives_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("expected"); // the style sheet taken; empty for no theme
        // The default is the content of KOYUMAVİ.asz.
        QTest::newRow("empty gives the default") << QString() << QStringLiteral("/* koyu mavi */");
        QTest::newRow("0 is no theme") << QStringLiteral("0") << QString();
        QTest::newRow("a shipped name") << QStringLiteral("GECE.asz") << QStringLiteral("/* gece */");
        QTest::newRow("missing file") << QStringLiteral("YOK.asz") << QString();
        QTest::newRow("up and out") << QStringLiteral("../DIŞARI.asz") << QString();
        // Even a path that climbs out and comes back into TEMALAR is refused.
        QTest::newRow("up and back in") << QStringLiteral("../TEMALAR/GECE.asz") << QString();
        // The %1 is replaced below with the environment's root, making this an absolute path.
        QTest::newRow("absolute path") << QStringLiteral("%1/DIŞARI.asz") << QString();
        // A file in a subfolder of TEMALAR is refused too.
        QTest::newRow("sub folder") << QStringLiteral("alt/İÇ.asz") << QString();
        QTest::newRow("backslash") << QStringLiteral("..\\DIŞARI.asz") << QString();
        // The link sits in TEMALAR but points to DIŞARI.asz outside it.
        QTest::newRow("a link leading out") << QStringLiteral("BAĞ.asz") << QString();
        QTest::newRow("not a style sheet") << QStringLiteral("İKİLİ.asz") << QString();
        QTest::newRow("larger than a style sheet") << QStringLiteral("BÜYÜK.asz") << QString();
    }
    void whichFileATemaValueGives()
    {
        QFETCH(QString, tema);
        QFETCH(QString, expected);
        TestEnvironment env;
        QDir().mkpath(env.path(QStringLiteral("TEMALAR/alt")));
        writeFile(env.path(QStringLiteral("TEMALAR/KOYUMAVİ.asz")), "/* koyu mavi */");
        writeFile(env.path(QStringLiteral("TEMALAR/GECE.asz")), "/* gece */");
        writeFile(env.path(QStringLiteral("TEMALAR/alt/İÇ.asz")), "/* iç */");
        // Seven bytes including a NUL, so the content is not style sheet text.
        writeFile(env.path(QStringLiteral("TEMALAR/İKİLİ.asz")), QByteArray("SKIN\0\x01\x02", 7));
        writeFile(env.path(QStringLiteral("DIŞARI.asz")), "/* dışarı */");
        writeFile(env.path(QStringLiteral("TEMALAR/BÜYÜK.asz")), "/* büyük */");
        // Growing the file to one byte over 1 MiB fills the rest with zeros.
        QVERIFY(QFile::resize(env.path(QStringLiteral("TEMALAR/BÜYÜK.asz")), 1024 * 1024 + 1)); // then a hole
        QVERIFY(QFile::link(env.path(QStringLiteral("DIŞARI.asz")), env.path(QStringLiteral("TEMALAR/BAĞ.asz"))));

        QCOMPARE(themes::styleSheet(tema.contains(QLatin1String("%1")) ? tema.arg(env.path()) : tema), expected);
    }
};

DORNIKA_TEST(TestThemes)
#include "TestThemes.moc"
