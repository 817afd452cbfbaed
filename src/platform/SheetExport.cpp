#include "SheetExport.h"

#include "DesktopOpen.h"
#include "Dialogs.h"
#include "SaveInstead.h"
#include "WorkbookCells.h"

#include "core/BesideProgram.h"
#include "core/TurkishText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>
#include <vector>


namespace platform {

namespace {

SheetRecorder *recorder = nullptr;

// Debian 12's library cannot fit columns itself: widths in characters of the
// default font, from the longest value, with a little room and a ceiling.
constexpr double kMinWidth = 8.43; // the sheet's default
constexpr double kMaxWidth = 80;
constexpr double kPadding = 2;

QString shownText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return trtext::formatShort(value.value<Money>());
    if (value.metaType().id() == QMetaType::QDate)
        return trtext::formatDate(value.toDate());
    if (value.metaType().id() == QMetaType::QDateTime)
        return trtext::formatDateTime(value.toDateTime());
    return value.toString();
}

// The workbook writer's module beside the program (or where the build made
// it, for a program run from the build tree), loaded at the first export;
// none when it cannot be loaded.
workbook::Write workbookWriter()
{
    static const auto write = reinterpret_cast<workbook::Write>(
        core::moduleEntry(QStringLiteral("dornika-xlsx.so"), DORNIKA_XLSX_MODULE_BUILT, "dornikaWriteWorkbook"));
    return write;
}

// One folder per run, readable by this user alone, made again if something
// cleared the temporary area meanwhile. It is kept when the program ends: the
// spreadsheet program may still be reading from it.
QString privateFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid() || !QDir(folder->path()).exists()) {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/dornika-listeler-XXXXXX"));
        folder->setAutoRemove(false);
    }
    return folder->isValid() ? folder->path() : QString();
}

// a new, empty file of a name nobody else has; empty when none can be made
QString uniqueFile(const QString &name)
{
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return QString();
    QString base = name;
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    QTemporaryFile file(folder + QLatin1Char('/') + base + QStringLiteral("-XXXXXX.xlsx"));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

} // namespace

SheetExport::SheetExport(const QString &name) { m_cells.name = name; }

void SheetExport::put(int row, int column, QVariant value)
{
    Q_ASSERT(row >= 1 && column >= 1);
    m_cells.cells.insert({row, column}, std::move(value));
}

void SheetExport::text(int row, int column, const QString &value)
{
    if (!value.isEmpty())
        put(row, column, value);
}

void SheetExport::number(int row, int column, qint64 value) { put(row, column, value); }
void SheetExport::number(int row, int column, Money value) { put(row, column, QVariant::fromValue(value)); }
void SheetExport::amount(int row, int column, Money value)
{
    put(row, column, QVariant::fromValue(value));
    m_cells.amounts.insert({row, column});
}
void SheetExport::date(int row, int column, const QDate &value)
{
    if (value.isValid())
        put(row, column, value);
}

void SheetExport::date(int row, int column, const QDateTime &value)
{
    if (!value.isValid())
        return;
    if (value.time() == QTime(0, 0))
        put(row, column, value.date());
    else
        put(row, column, value);
}

bool SheetExport::finish(QWidget *messageParent)
{
    if (recorder) {
        recorder->m_sheets << m_cells;
        return true;
    }
    const QString path = uniqueFile(m_cells.name);
    if (path.isEmpty() || !writeWorkbook(m_cells, path)) {
        dialogs::error(QStringLiteral("Excel Dosyası Oluşturulamadı."), QString(), messageParent);
        return false;
    }
    if (!openWithDesktop(path)) {
        // the workbook stays in its folder; the user may keep a copy of their own
        offerToSaveInstead(path, QString(m_cells.name).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".xlsx"),
                           QStringLiteral("Excel Dosyasını Açacak Bir Program Bulunamadı."),
                           QStringLiteral("Excel (*.xlsx)"), messageParent);
        return false;
    }
    return true;
}

bool writeWorkbook(const SheetCells &cells, const QString &path)
{
    const workbook::Write write = workbookWriter();
    if (!write)
        return false;
    std::vector<workbook::Cell> plain;
    plain.reserve(size_t(cells.cells.size()));
    std::vector<QByteArray> texts; // alive until the write
    texts.reserve(size_t(cells.cells.size()));
    QMap<int, int> widest; // column (from 1) -> characters
    for (auto it = cells.cells.cbegin(); it != cells.cells.cend(); ++it) {
        workbook::Cell c;
        c.row = it.key().first - 1;
        c.column = it.key().second - 1;
        const QVariant &value = it.value();
        if (value.metaType() == QMetaType::fromType<Money>()) {
            // the file keeps numbers as doubles; four decimals survive that exactly enough to show
            c.kind = cells.amounts.contains(it.key()) ? workbook::Kind::Amount : workbook::Kind::Number;
            c.number = double(value.value<Money>().raw()) / Money::Scale;
        } else if (value.metaType().id() == QMetaType::LongLong) {
            c.kind = workbook::Kind::Number;
            c.number = double(value.toLongLong());
        } else if (value.metaType().id() == QMetaType::QDate || value.metaType().id() == QMetaType::QDateTime) {
            const bool withTime = value.metaType().id() == QMetaType::QDateTime;
            const QDateTime moment = withTime ? value.toDateTime() : value.toDate().startOfDay();
            c.kind = withTime ? workbook::Kind::DateTime : workbook::Kind::Date;
            c.year = moment.date().year();
            c.month = moment.date().month();
            c.day = moment.date().day();
            c.hour = withTime ? moment.time().hour() : 0;
            c.minute = withTime ? moment.time().minute() : 0;
            c.second = withTime ? moment.time().second() + moment.time().msec() / 1000.0 : 0;
        } else {
            texts.push_back(value.toString().toUtf8());
            c.text = texts.back().constData();
        }
        plain.push_back(c);
        int &width = widest[it.key().second];
        width = qMax(width, int(shownText(value).size()));
    }
    std::vector<workbook::Column> columns;
    for (auto it = widest.cbegin(); it != widest.cend(); ++it)
        columns.push_back({it.key() - 1, qBound(kMinWidth, it.value() + kPadding, kMaxWidth)});
    const bool written = write(QFile::encodeName(path).constData(), plain.data(), int(plain.size()), columns.data(),
                               int(columns.size()));
    if (!written)
        QFile::remove(path);
    return written;
}

SheetRecorder::SheetRecorder() { recorder = this; }
SheetRecorder::~SheetRecorder() { recorder = nullptr; }

} // namespace platform
