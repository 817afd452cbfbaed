#pragma once

#include "Design.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace report {

// Reads a design file (format: DesignFile.h). Strict: an element or
// attribute it does not know, a bad number or an unreadable text expression
// is an Error naming the line, so a damaged or foreign file is never
// half-read.
class DesignXmlReader
{
public:
    explicit DesignXmlReader(const QByteArray &xml);
    Design read();

    // the most attributes an element may carry (an item uses some twenty)
    static constexpr int MaxAttributes = 64;

private:
    QByteArray m_bytes;
    QXmlStreamReader m_xml;
    // counted as read, so a file over a bound is left at once
    int m_items = 0;
    qint64 m_texts = 0;
    qint64 m_pixels = 0;

    class Attributes;
    [[noreturn]] void fail(const QString &what) const;
    void readPage(PageSetup &page);
    Band readBand(QString *source = nullptr);
    QList<Item> readItems();
    Item readItem(ItemKind kind);
    Group readGroup();
    void checkTexts(const Design &design) const;
};

} // namespace report
