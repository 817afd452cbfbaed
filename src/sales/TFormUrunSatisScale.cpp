// The sales screen's scale, quick menu and background colour: wiring only;
// the exchange with the scale lives in ScaleReader.
#include "TFormUrunSatis.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "ScaleReader.h"
#include "TFormHIZLIMENULER.h"
#include "TFormRenkSecimi.h"
#include "TFormTeraziAyar.h"

#include "platform/Dialogs.h"
#include "platform/ScalePort.h"
#include "frame/WindowKit.h"

#include <QEvent>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace sales {

namespace {

// a left click on a plain label
class ClickWatch : public QObject
{
public:
    ClickWatch(QWidget *watched, std::function<void()> onClick) : QObject(watched), m_onClick(std::move(onClick))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_onClick();
        return false;
    }

private:
    std::function<void()> m_onClick;
};

// A window over the full-screen sales screen: it comes up on top, takes the
// keys, and stays above the screen when the screen is clicked.
void showOver(QWidget *window, QWidget *salesScreen)
{
    frame::kit::keepAbove(window, salesScreen);
    frame::kit::showInFront(window);
}

} // namespace

void TFormUrunSatis::buildScale()
{
    ComPort1 = new ScalePort(this);
    ComPort1->setObjectName(QStringLiteral("ComPort1"));
    m_scale = new ScaleReader(*ComPort1, ScaleReader::GapMs, this);
    connect(m_scale, &ScaleReader::weightRead, this, &TFormUrunSatis::showWeight);
    connect(TeraziButon, &QPushButton::clicked, this, &TFormUrunSatis::TeraziButonClick);
    new ClickWatch(Label8, [this] { Label8Click(); });
    // they lie on the dark total
    for (QLabel *l : {Label8, Label9})
        l->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
    Label8->setCursor(Qt::PointingHandCursor);
    // beside "kg", clear of the total's caption on narrow screens
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // the login comes after the screen is made: asked again each time the menu opens
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFormUrunSatis::applyCashierRights);
}

void TFormUrunSatis::applyCashierRights()
{
    T1->setVisible(m_main.isCommandAllowed(frame::kScaleSettingsRight));
    C1->setVisible(m_main.isCommandAllowed(frame::kCustomerFinanceRight));
}

void TFormUrunSatis::connectScale()
{
    const ScaleReader::Connected result = m_scale->connectActiveBrands();
    for (ScaleBrand brand : result.failed) {
        const QString text = ScaleReader::failureMessage(brand);
        if (!text.isEmpty())
            dialogs::message(text, QString(), this);
    }
    if (result.opened) {
        Label8->show();
        Label9->show();
        TeraziButon->hide();  // it lies over the weight
    }
}

void TFormUrunSatis::Label8Click()
{
    ComPort1->close();
    // a weight no longer shown is not rung up: a weighed product asks as without a scale
    Edit1.clear();
    Label8->setText(QString());
    Label8->hide();
    Label9->hide();
    TeraziButon->show();
}

void TFormUrunSatis::TeraziButonClick()
{
    switch (m_scale->reconnectDensi()) {
    case ScaleReader::Reconnect::NotActive:
        break;
    case ScaleReader::Reconnect::Opened:
        Label8->show();
        Label9->show();
        TeraziButon->hide();
        break;
    case ScaleReader::Reconnect::Failed:
        dialogs::message(ScaleReader::failureMessage(ScaleBrand::Densi), QString(), this);
        break;
    }
}

void TFormUrunSatis::showWeight(const QString &weight)
{
    Label8->setText(weight);
    Edit1 = weight;
}

void TFormUrunSatis::openScaleSettings()
{
    if (frame::refuseWithoutRight(m_main, frame::kScaleSettingsRight))
        return;
    showOver(new TFormTeraziAyar(*this), this);
}
void TFormUrunSatis::openColourWindow()
{
    showOver(new TFormRenkSecimi(*this), this);
}
void TFormUrunSatis::openQuickMenu()
{
    showOver(new TFormHIZLIMENULER(m_main, *this), this);
}

} // namespace sales
