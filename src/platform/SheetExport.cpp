#include "SheetExport.h"

#include "DesktopOpen.h"
#include "Dialogs.h"
#include "SaveInstead.h"

#include "core/TurkishText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>

#include <xlsxwriter.h>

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

lxw_datetime toLxw(const QDate &date, const QTime &time)
{
    return lxw_datetime{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                        time.second() + time.msec() / 1000.0};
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
    lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Sayfa1");
    lxw_format *dateFormat = workbook_add_format(workbook);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format *dateTimeFormat = workbook_add_format(workbook);
    format_set_num_format(dateTimeFormat, "dd.mm.yyyy hh:mm:ss");
    lxw_format *amountFormat = workbook_add_format(workbook);
    format_set_num_format(amountFormat, "#,##0.00");

    bool written = sheet != nullptr;
    QHash<int, int> widest; // column (from 1) -> characters
    for (auto it = cells.cells.cbegin(); written && it != cells.cells.cend(); ++it) {
        const lxw_row_t row = lxw_row_t(it.key().first - 1);
        const lxw_col_t col = lxw_col_t(it.key().second - 1);
        const QVariant &value = it.value();
        lxw_error result = LXW_NO_ERROR;
        if (value.metaType() == QMetaType::fromType<Money>()) {
            // the file keeps numbers as doubles; four decimals survive that exactly enough to show
            result = worksheet_write_number(sheet, row, col, double(value.value<Money>().raw()) / Money::Scale,
                                            cells.amounts.contains(it.key()) ? amountFormat : nullptr);
        } else if (value.metaType().id() == QMetaType::LongLong) {
            result = worksheet_write_number(sheet, row, col, double(value.toLongLong()), nullptr);
        } else if (value.metaType().id() == QMetaType::QDate) {
            lxw_datetime at = toLxw(value.toDate(), QTime(0, 0));
            result = worksheet_write_datetime(sheet, row, col, &at, dateFormat);
        } else if (value.metaType().id() == QMetaType::QDateTime) {
            const QDateTime moment = value.toDateTime();
            lxw_datetime at = toLxw(moment.date(), moment.time());
            result = worksheet_write_datetime(sheet, row, col, &at, dateTimeFormat);
        } else {
            result = worksheet_write_string(sheet, row, col, value.toString().toUtf8().constData(), nullptr);
        }
        written = result == LXW_NO_ERROR;
        int &width = widest[it.key().second];
        width = qMax(width, int(shownText(value).size()));
    }
    for (auto it = widest.cbegin(); written && it != widest.cend(); ++it) {
        const double width = qBound(kMinWidth, it.value() + kPadding, kMaxWidth);
        const lxw_col_t col = lxw_col_t(it.key() - 1);
        written = worksheet_set_column(sheet, col, col, width, nullptr) == LXW_NO_ERROR;
    }
    // closing writes the file and frees the workbook, whatever went before
    written = workbook_close(workbook) == LXW_NO_ERROR && written;
    if (!written)
        QFile::remove(path);
    return written;
}

SheetRecorder::SheetRecorder() { recorder = this; }
SheetRecorder::~SheetRecorder() { recorder = nullptr; }

} // namespace platform
