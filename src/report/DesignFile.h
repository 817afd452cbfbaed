#pragma once

#include "Design.h"

#include <QByteArray>
#include <QString>

namespace report {

// Design files: our own XML, data only (a page, bands, items with their
// texts and looks; pictures as PNG in base64). Nothing in a file runs.
//
//   <dornika-report version="1" printer="Default">
//     <page name="barkod" width="78" height="33" left="2.5" top="3.3" right="3.3" bottom="2.7"/>
//     <page-items> items </page-items>
//     <report-title height="20"> items </report-title>
//     <page-header height="8"> items </page-header>
//     <group condition="[Urunler.&quot;GrupAdi&quot;]">
//       <group-header height="6"> items </group-header>
//       <group-footer height="6"> items </group-footer>
//     </group>
//     <data source="Urunler" height="5"> items </data>
//     <summary height="10"> items </summary>
//     <page-footer height="8"> items </page-footer>
//   </dornika-report>
//
// Items: <text>, <barcode> (their text as content), <line>, <picture> (PNG in
// base64 as content), each with x, y, width, height in mm and, where they
// differ from the defaults, name, font, size, bold, italic, colour, align,
// valign, wrap, grow, format, blank-zero, fill, frame ("all" or sides),
// frame-width, frame-colour, line-width, keep-aspect, show-text.
// The page can say endless="true" (a roll).
class DesignFile
{
public:
    // Throw Error: "Rapor tasarım dosyası bulunamadı: <path>" or
    // "Rapor tasarım dosyası okunamadı: <path>" with the reason.
    static Design load(const QString &path);
    static void save(const Design &design, const QString &path);

    // Throws Error with the reason (line and what is wrong).
    static Design fromXml(const QByteArray &xml);
    static QByteArray toXml(const Design &design);
};

} // namespace report
