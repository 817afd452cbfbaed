// dornika-report: renders a report design file over a shop database to PDF,
// so a design can be looked at without the program.
//
//   dornika-report DESIGN OUTPUT.pdf [--db veritabani.db]
//                  [--source NAME=SELECT ...]... [--money COLUMN,...] [--date COLUMN,...]
//   dornika-report --built-in NAME DESIGN
//   dornika-report --list
//
// The second form writes the design built into the program for a document of
// the catalogue (by its short name, e.g. "fis", "etiket", "fatura", or its
// report name) to a design file, as a start for a shop's own. The third lists
// the catalogue: short name, report name and title, one document a line.
//
// Each source the design names reads a table: the one named by --source, or
// else the table whose name is the source's name without its "frxDBDataset"
// or "frxDB" prefix (frxDBDatasetURUNLER reads Urunler). A band's source is
// walked row by row; any other source prints its first row, so narrow it with
// a WHERE in --source. Amount and date columns are known by their declared
// type (MONEY, DECIMAL, DATETIME, ...); --money and --date name others.
#include "report/DesignFile.h"
#include "report/DesignTexts.h"
#include "report/Report.h"
#include "report/SqlDataSource.h"

#include "core/Error.h"
#include "core/QtTurkish.h"
#include "db/Connection.h"
#include "report/DocumentCatalogue.h"
#include "start/documents/ProgramDocuments.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {

QString tableFor(const QString &source, const QStringList &tables)
{
    // Adapters whose table is not their name.
    static const QHash<QString, QString> named = {
        {QStringLiteral("frxdbdatasetiade"), QStringLiteral("Uruniade")},
        {QStringLiteral("frxdbdatasetgunozeti"), QStringLiteral("Tablo1")},
        {QStringLiteral("frxdbdatasetgunozeti2"), QStringLiteral("Tablo2")},
        {QStringLiteral("frxdbdatasettable1"), QStringLiteral("Tablo3")},
        {QStringLiteral("frxdbmasrafgiderleri"), QStringLiteral("MasrafGiderler")},
        {QStringLiteral("tfrxdbpersoneller"), QStringLiteral("Personel")},
        {QStringLiteral("tfrxdbpersonelodemeleri"), QStringLiteral("PersonelOdemeler")},
    };
    QString stem = named.value(source.toLower(), source);
    for (const QLatin1String prefix : {QLatin1String("frxDBDataset"), QLatin1String("frxDB")}) {
        if (stem.startsWith(prefix, Qt::CaseInsensitive)) {
            stem = stem.mid(prefix.size());
            break;
        }
    }
    for (const QString &table : tables) {
        if (table.compare(stem, Qt::CaseInsensitive) == 0 || table.compare(source, Qt::CaseInsensitive) == 0)
            return table;
    }
    return {};
}

// the documents of every folder, as the program registers them
report::DocumentCatalogue catalogue()
{
    report::DocumentCatalogue documents;
    registerDocuments(documents);
    return documents;
}

QString shortNames(const report::DocumentCatalogue &documents)
{
    QStringList names;
    for (const QString &name : documents.names())
        names << documents.find(name)->shortName;
    return names.join(u'|');
}

int list()
{
    const report::DocumentCatalogue documents = catalogue();
    for (const QString &name : documents.names()) {
        const report::DocumentKind &kind = *documents.find(name);
        std::printf("%s\t%s\t%s\n", qPrintable(kind.shortName), qPrintable(kind.name), qPrintable(kind.title));
    }
    return 0;
}

int writeBuiltIn(const QCommandLineParser &args)
{
    const report::DocumentCatalogue documents = catalogue();
    const QStringList positional = args.positionalArguments();
    if (positional.size() != 1)
        throw Error(QStringLiteral("Kullanım: dornika-report --built-in %1 TASARIM").arg(shortNames(documents)));
    const QString wanted = args.value(QStringLiteral("built-in"));
    const report::DocumentKind *kind = documents.find(wanted);
    for (const QString &name : documents.names()) {
        if (!kind && documents.find(name)->shortName.compare(wanted, Qt::CaseInsensitive) == 0)
            kind = documents.find(name);
    }
    if (!kind)
        throw Error(QStringLiteral("Yerleşik tasarım şunlardan biri olmalı: %1 (--list): %2").arg(shortNames(documents), wanted));
    report::DesignFile::save(kind->builtInDesign(), positional.at(0));
    std::printf("%s\n", qPrintable(positional.at(0)));
    return 0;
}

int render(const QCommandLineParser &args)
{
    const QStringList positional = args.positionalArguments();
    if (positional.size() != 2)
        throw Error(QStringLiteral("Kullanım: dornika-report TASARIM ÇIKTI.pdf [seçenekler]; --help ile ayrıntılar."));
    report::Report report(report::DesignFile::load(positional.at(0)));

    const QString dbPath = args.value(QStringLiteral("db"));
    if (!QFileInfo(dbPath).isFile())
        throw Error(QStringLiteral("Veritabanı bulunamadı: %1").arg(dbPath));
    const auto connection = db::Connection::openFileReadOnly(dbPath);

    auto kinds = report::SqlDataSource::kindsFromSchema(*connection);
    for (const QString &column : args.value(QStringLiteral("money")).split(u',', Qt::SkipEmptyParts))
        kinds.insert(column.trimmed().toLower(), report::FieldKind::Money);
    for (const QString &column : args.value(QStringLiteral("date")).split(u',', Qt::SkipEmptyParts))
        kinds.insert(column.trimmed().toLower(), report::FieldKind::DateTime);

    QHash<QString, QString> selects;
    for (const QString &source : args.values(QStringLiteral("source"))) {
        const qsizetype eq = source.indexOf(u'=');
        if (eq <= 0)
            throw Error(QStringLiteral("--source AD=SELECT biçiminde olmalı: %1").arg(source));
        selects.insert(source.left(eq).trimmed().toLower(), source.mid(eq + 1));
    }

    std::vector<std::unique_ptr<report::SqlDataSource>> sources;
    for (const QString &name : report::designSources(report.design())) {
        QString select = selects.value(name.toLower());
        if (select.isEmpty()) {
            const QString table = tableFor(name, connection->database().tables());
            if (table.isEmpty())
                throw Error(QStringLiteral("\"%1\" için tablo bulunamadı; --source %1=\"SELECT ...\" ile verin.").arg(name));
            select = QStringLiteral("SELECT * FROM %1").arg(db::Connection::quoteName(table));
        }
        sources.push_back(std::make_unique<report::SqlDataSource>(*connection, select, kinds));
        report.bind(name, *sources.back());
    }

    const int pages = int(report.prepare().pages.size());
    report.exportPdf(positional.at(1));
    std::printf("%s: %d sayfa\n", qPrintable(positional.at(1)), pages);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // a design file's faults in the program's words
    qtturkish::install(app);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Bir rapor tasarımını dükkân veritabanı üzerinde PDF'e basar."));
    args.addHelpOption();
    args.addPositionalArgument(QStringLiteral("tasarim"), QStringLiteral("rapor tasarım dosyası"));
    args.addPositionalArgument(QStringLiteral("cikti"), QStringLiteral("yazılacak PDF dosyası"));
    args.addOption({QStringLiteral("db"), QStringLiteral("dükkân veritabanı dosyası"), QStringLiteral("dosya"),
                    QStringLiteral("veritabani.db")});
    args.addOption({QStringLiteral("source"), QStringLiteral("bir veri kaynağının sorgusu"), QStringLiteral("AD=SELECT")});
    args.addOption({QStringLiteral("money"), QStringLiteral("tutar olan sütunlar"), QStringLiteral("sütun,...")});
    args.addOption({QStringLiteral("date"), QStringLiteral("tarih olan sütunlar"), QStringLiteral("sütun,...")});
    args.addOption({QStringLiteral("built-in"), QStringLiteral("bir belgenin yerleşik tasarımını dosyaya yazar"),
                    QStringLiteral("ad")});
    args.addOption({QStringLiteral("list"), QStringLiteral("belgeleri listeler: kısa ad, rapor adı, başlık")});
    args.process(app);
    try {
        if (args.isSet(QStringLiteral("list")))
            return list();
        return args.isSet(QStringLiteral("built-in")) ? writeBuiltIn(args) : render(args);
    } catch (const Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}
