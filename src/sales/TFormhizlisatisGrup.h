#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace sales {

// "Hızlı Satış Grupları": the names of the twelve quick-sale pages.
class TFormhizlisatisGrup : public QWidget
{
    Q_OBJECT
public:
    TFormhizlisatisGrup(frame::MainWindowServices &main, QWidget *owner);
    // "Hızlı Satış Grup" on the main window
    static TFormhizlisatisGrup *open(frame::MainWindowServices &main);

    QList<QLineEdit *> edits;  // `Edit1`..`Edit12`: rows 2 to 13
    QPushButton *BitBtn1;      // "Kaydet"

public Q_SLOTS:
    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
};

} // namespace sales
