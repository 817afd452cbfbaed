#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

// The pictures the shell ships (drawn as SVG in the program's resources):
// tool-button icons, the built-in background picture, the program's logo and
// the alert strips' close image. Named by their file name without extension
// ("tool-pos", "background", "logo", "close").
namespace shellpictures {

// the picture drawn at size, keeping its proportions and centred (transparent around)
QPixmap render(const QString &name, const QSize &size);
// the picture drawn straight onto a painter, in proportion and centred in area
void paint(QPainter &painter, const QString &name, const QRect &area);
// the picture as an icon that stays sharp at every size
QIcon icon(const QString &name);
// the picture's own proportions
QSize naturalSize(const QString &name);

} // namespace shellpictures
