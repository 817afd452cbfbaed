#pragma once

#include <QPixmap>
#include <QWidget>

// A picture filling its widget: stretched to it, or kept in proportion and
// centred with the background showing around it. Paints nothing without a picture.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    enum class Fit { Stretch, Proportional };

    explicit PictureBox(Fit fit, QWidget *parent = nullptr);

    // false (and the picture unchanged) when the file is not a readable picture
    bool loadFromFile(const QString &path);
    // a picture of the program's own (by its resource name), drawn at the widget's size
    void setBuiltIn(const QString &name);
    bool hasPicture() const;
    QPixmap picture() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Fit m_fit;
    QPixmap m_pixmap;
    QString m_builtIn;
};
