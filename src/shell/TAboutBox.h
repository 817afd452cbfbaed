#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace shell {

// The about window `AboutBox`: the program's logo, a one-line slogan and
// "DORNIKA" with its version. Like the help window derived from it, it stays
// on top, opens centred on the screen and is hidden, not freed, when closed.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Comments = nullptr;
    QPushButton *OKButton = nullptr;

public Q_SLOTS:
    virtual void OKButtonClick();

protected:
    // the frame a derived window fills: caption, client size, "Tamam" at the bottom
    TAboutBox(QWidget *parent, const QString &caption, QSize clientSize);
    // where the derived window puts its own content, above the button
    QVBoxLayout *content() const { return m_content; }
    void showEvent(QShowEvent *event) override;

private:
    void buildFrame(const QString &caption, QSize clientSize);
    QVBoxLayout *m_content = nullptr;
};

// the program's about window (nullptr before it is created)
TAboutBox *AboutBox();

} // namespace shell
