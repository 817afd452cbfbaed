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
    // The largest design file read or written: far over a real design. The
    // built-in designs take a few kB and a shop's logo adds tens or hundreds;
    // a picture that does not compress at all, as wide and as tall as a
    // receipt roll (576 × 576 dots), takes 1.3 MB as PNG in base64. A file
    // over the bound is refused before a byte of it is read, so a print never
    // waits on a huge file (8 MB loads in about a second).
    static constexpr qint64 MaxBytes = 8 * 1024 * 1024;

    // Throw Error: "Rapor tasarım dosyası bulunamadı: <path>" or
    // "Rapor tasarım dosyası okunamadı: <path>" with the reason (a file over
    // MaxBytes is not read).
    static Design load(const QString &path);
    // Atomic: the file is written whole under a temporary name beside it and
    // then renamed. A design over MaxBytes is refused ("Rapor tasarım dosyası
    // yazılamadı: <path>" with the reason), as is any failure to write. Then
    // the save's leftovers in that folder are removed.
    static void save(const Design &design, const QString &path);

    // Removes what saves killed midway left in folder: a file named as our
    // save names its temporary file ("tasarim.fr3.AbCdEf": a design file's
    // name, a dot and six random letters) that is empty or begins as a
    // design file does. Nothing else is touched.
    static void removeSaveLeftovers(const QString &folder);

    // Throws Error with the reason (line and what is wrong).
    static Design fromXml(const QByteArray &xml);
    static QByteArray toXml(const Design &design);
};

} // namespace report
