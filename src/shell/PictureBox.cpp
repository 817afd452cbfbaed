/*
 * Draws either a picture read from a file or one of the program's own pictures by name. Each
 * setter clears the other, so the last one set wins. A file picture is stretched or scaled to fit
 * and centred.
 */
#include "PictureBox.h"

#include "ShellPictures.h"

#include "core/LiveDatabaseFiles.h"

#include <QImageReader>
#include <QPainter>

PictureBox::PictureBox(Fit fit, QWidget *parent) : QWidget(parent), m_fit(fit)
{
    // Mouse events pass through to whatever lies under the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PictureBox::loadFromFile(const QString &path)
{
    // Live database files are refused before any read, so the current picture stays.
    if (livedb::isLiveFile(path))
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_pixmap = QPixmap::fromImage(image);
    m_builtIn.clear();
    update();
    return true;
}

void PictureBox::setBuiltIn(const QString &name)
{
    m_builtIn = name;
    m_pixmap = QPixmap();
    update();
}

bool PictureBox::hasPicture() const
{
    return !m_pixmap.isNull() || !m_builtIn.isEmpty();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!hasPicture() || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_builtIn.isEmpty()) {
        // drawn afresh: a screen-sized copy kept for a window that is mostly
        // covered would hold megabytes for nothing
        p.setRenderHint(QPainter::Antialiasing);
        shellpictures::paint(p, m_builtIn, rect());
        return;
    }
    if (m_fit == Fit::Stretch) {
        p.drawPixmap(rect(), m_pixmap);
        return;
    }
    const QSize target = m_pixmap.size().scaled(size(), Qt::KeepAspectRatio);
    // A 400x200 pixmap in a 300x300 widget scales to 300x150 and is drawn at (0, 75).
    p.drawPixmap(QRect(QPoint((width() - target.width()) / 2, (height() - target.height()) / 2), target), m_pixmap);
}
