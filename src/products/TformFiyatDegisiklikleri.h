#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ClickLabel;
class QComboBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace products {

// "Fiyat Değişiklikleri": raises or lowers the sale prices of every product or
// of one group by a rate, and undoes the last change (BulkPriceChange does
// the work). Stays on top and disables the main window while it is open.
class TformFiyatDegisiklikleri : public QWidget
{
    Q_OBJECT
public:
    // the menu's "Toplu Fiyat Değişiklikleri"; an open window is brought forward
    static TformFiyatDegisiklikleri *open(frame::MainWindowServices &main);
    static TformFiyatDegisiklikleri *current();
    ~TformFiyatDegisiklikleri() override;

    QSpinBox *zamOrani;
    QRadioButton *tumKategoriler;
    QRadioButton *sadeceBuKategori;
    QComboBox *ComboKategoriler;   // items carry their KategoriNo
    QPushButton *degistir;
    QPushButton *Button3;
    ClickLabel *Label2;            // "Son Değişikliği Geri Al"
    QProgressBar *pBar;

public Q_SLOTS:
    void tumKategorilerClick();
    void sadeceBuKategoriClick();
    void degistirClick();
    void Label2Click();
    void Button3Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TformFiyatDegisiklikleri(frame::MainWindowServices &main);
    void fillGroups();
    void run(const std::function<int(const std::function<void(int, int)> &)> &work, const QString &done);

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
};

} // namespace products
