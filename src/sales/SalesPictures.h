#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QString>

// The sales screen's pictures, drawn rather than loaded, so they stay sharp at
// any screen width.
namespace sales::pictures {

void banknote(QPainter &p, const QRectF &r, int lira);
// where a note of that size draws its circle and the ink of its value
struct NoteParts {
    QRectF circle;
    QRectF value;
};
NoteParts banknoteParts(const QRectF &r, int lira);
void coin(QPainter &p, const QRectF &r, const QString &value, bool lira);
void totalBackdrop(QPainter &p, const QRectF &r);
void logo(QPainter &p, const QRectF &r);

QIcon numberPad();
QIcon keyboard();
// a red round close key
QIcon closeKey();
// icon of a quick-sale page tab (1..6)
QIcon pageTab(int page);

} // namespace sales::pictures
