/*
 * Names the root element, the version, the band elements and the attribute words of the design
 * XML. Enum-to-word tables are included, which the reader searches linearly to turn an attribute's
 * word back into its value.
 */
#pragma once

#include "Design.h"

#include <QLatin1String>
#include <array>
#include <utility>

// The words of the design file format, shared by its reader and writer.
namespace report::xmlnames {

// Also the prefix DesignFile uses to recognise a leftover temporary file.
inline constexpr QLatin1String Root("dornika-report");
// The root's version attribute must equal this exactly, or the reader refuses the file.
inline constexpr QLatin1String Version("1");

inline constexpr std::array<std::pair<ItemKind, QLatin1String>, 4> ItemKinds{{
    {ItemKind::Text, QLatin1String("text")},
    {ItemKind::Line, QLatin1String("line")},
    {ItemKind::Picture, QLatin1String("picture")},
    {ItemKind::Barcode, QLatin1String("barcode")},
}};

inline constexpr std::array<std::pair<HAlign, QLatin1String>, 3> HAligns{{
    {HAlign::Left, QLatin1String("left")},
    {HAlign::Centre, QLatin1String("centre")},
    {HAlign::Right, QLatin1String("right")},
}};

inline constexpr std::array<std::pair<VAlign, QLatin1String>, 3> VAligns{{
    {VAlign::Top, QLatin1String("top")},
    {VAlign::Centre, QLatin1String("centre")},
    {VAlign::Bottom, QLatin1String("bottom")},
}};

// Sides are bit flags that the reader ORs together; the word "all" is handled by the reader
// outside this table.
inline constexpr std::array<std::pair<int, QLatin1String>, 4> FrameSides{{
    {FrameLeft, QLatin1String("left")},
    {FrameTop, QLatin1String("top")},
    {FrameRight, QLatin1String("right")},
    {FrameBottom, QLatin1String("bottom")},
}};

// Bands that occur at most once, in the order a file lists them.
inline constexpr QLatin1String PageItems("page-items");
inline constexpr QLatin1String ReportTitle("report-title");
inline constexpr QLatin1String PageHeader("page-header");
// May repeat, unlike the bands around it, up to DesignCheck::MaxGroups, and holds the group-header
// and group-footer elements.
inline constexpr QLatin1String GroupElement("group");
inline constexpr QLatin1String GroupHeader("group-header");
inline constexpr QLatin1String GroupFooter("group-footer");
// This element must carry a non-empty source attribute.
inline constexpr QLatin1String Data("data");
inline constexpr QLatin1String Summary("summary");
inline constexpr QLatin1String PageFooter("page-footer");

} // namespace report::xmlnames
