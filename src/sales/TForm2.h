#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

class QLabel;
class QTableView;
class QTimer;

namespace db {
class Connection;
class DataSet;
class GridModel;
}

namespace sales {

class DrawnPicture;

// The customer display "DORNIKA" for a second monitor: the shop's name, a
// welcome line, the open sale's lines and their total, and a slideshow of
// the shop's pictures. It follows the sale through the database alone,
// reading the open-sale lines once a second, and takes no input. Laid out by
// its width over 1335; the main window gives it the second monitor.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    // pictures: the slideshow's folder (empty: pictureFolder())
    explicit TForm2(db::Connection &connection, const QString &pictures = {});
    ~TForm2() override;

    // "RESIMLER" below the working directory, beside "TEMALAR"
    static QString pictureFolder();
    static constexpr int PictureCount = 6;
    static constexpr int PictureMs = 5000;
    static constexpr int RefreshMs = 1000;

    // the number of the picture shown (1..6), 0 before any could be read
    int shownPicture() const { return m_shown; }

    QLabel *sLabelFX2;          // the shop's name
    QLabel *sLabelFX1;          // "HOŞGELDİNİZ"
    QLabel *labelToplamTutar;
    QTableView *DBGrid1;
    DrawnPicture *Image1;       // our logo, bottom left
    QLabel *Label1;             // our web address beside it
    QLabel *sImage1;            // the picture area
    QTimer *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7;  // the slideshow's ring
    QTimer *Timer8;             // the lines and the total

public Q_SLOTS:
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    // timer k's turn: picture k (Timer7: picture 1), then the next timer
    void pictureTurn(int timer);
    void showPicture(int number);
    void layOut();

    db::Connection &m_connection;
    QString m_pictures;
    std::unique_ptr<db::DataSet> tableGeciciSatilanUrunler;
    db::GridModel *m_model = nullptr;
    QImage m_picture;
    int m_shown = 0;
};

} // namespace sales
