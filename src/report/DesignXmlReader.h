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

private:
    QXmlStreamReader m_xml;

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
