// The reading side of the workbook module: an .xlsx file's parts unpacked, so
// the zip library loads only when a workbook is read (or written).
#include "WorkbookZip.h"

#include <QFile>

#include <minizip/unzip.h>

namespace {

class MinizipParts : public platform::workbook::ZipParts
{
public:
    MinizipParts(const QString &path, qint64 budget)
        : m_file(unzOpen64(QFile::encodeName(path).constData())), m_budget(budget)
    {
    }
    ~MinizipParts() override
    {
        if (m_file)
            unzClose(m_file);
    }

    bool isOpen() const override { return m_file != nullptr; }
    bool overBudget() const override { return m_overBudget; }

    std::optional<QByteArray> part(const QString &name) override
    {
        if (unzLocateFile(m_file, name.toUtf8().constData(), 2) != UNZ_OK)
            return std::nullopt;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(m_file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return std::nullopt;
        // the declared size may lie, so the reading below counts as well
        if (info.uncompressed_size > quint64(m_budget - m_inflated))
            return refuse();
        if (unzOpenCurrentFile(m_file) != UNZ_OK)
            return std::nullopt;
        QByteArray data;
        data.reserve(qsizetype(info.uncompressed_size));
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(m_file, buffer, sizeof buffer)) > 0) {
            m_inflated += read;
            if (m_inflated > m_budget) {
                unzCloseCurrentFile(m_file);
                return refuse();
            }
            data.append(buffer, read);
        }
        // the CRC is checked when the part is closed after a full read
        const bool whole = read == 0 && unzCloseCurrentFile(m_file) == UNZ_OK;
        if (!whole)
            return std::nullopt;
        return data;
    }

private:
    std::nullopt_t refuse()
    {
        m_overBudget = true;
        return std::nullopt;
    }

    unzFile m_file;
    qint64 m_budget;
    qint64 m_inflated = 0;
    bool m_overBudget = false;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::workbook::ZipParts *dornikaOpenZip(const QString &path, qint64 budget)
{
    return new MinizipParts(path, budget);
}
