#pragma once

#include "MainAlerts.h"

#include "frame/CommandRegistry.h"
#include "frame/MainWindowServices.h"
#include "report/ReportOutput.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class ClickLabel;
class PictureBox;
class QFileDialog;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolButton;

namespace shell {

class CustomerDisplayFollower;
class MainWindowParts;
class WebNotice;

// The main window `MdiForm`: a frameless, full-screen frame for the working
// windows, with the menu bar, the tool bar, the alert strips, the background
// picture and the shop name. It holds the shop's shared tables for every
// window and runs its start-up when it is created.
class TMdiForm : public QMainWindow, public frame::MainWindowServices
{
    Q_OBJECT
public:
    // the design width the window and its controls are scaled from
    static constexpr int DesignWidth = 1335;

    // parts: the product list and the customer display, which belong to
    // folders above the shell; program start gives them
    explicit TMdiForm(db::ShopData &shop, MainWindowParts *parts = nullptr, QWidget *parent = nullptr);
    ~TMdiForm() override;

    // -- MainWindowServices ----------------------------------------------
    db::ShopData &shop() override { return m_shop; }
    QWidget *mainWidget() override { return this; }
    int openWorkingWindows() const override { return m_acikFormVar; }
    void claimWorkingWindow() override;
    void releaseWorkingWindow() override;
    void hideAlertPanels() override;
    void showAlertPanels() override;
    bool isCommandChecked(const QString &item) const override;
    void setCommandChecked(const QString &item, bool checked) override;
    void setCommandHandler(const QString &item, std::function<void()> handler) override;
    void setCommandAllowed(const QString &item, bool allowed) override;
    bool isCommandEnabled(const QString &item) const override;
    bool isCommandAllowed(const QString &item) const override;
    void addLargeChild(QWidget *window) override;
    void next() override;
    void closeActiveChild() override;
    void showShopName(const QString &name) override;
    void exitProgram(bool cikisOnaysiz) override;
    report::ReportOutput &reportOutput() override { return *m_reportOutput; }

    // The customer display `Form2` for a second monitor; without the parts'
    // display, or while there is one monitor, there is none on screen.
    QWidget *customerDisplay() const;

    // The file the picture dialog holds (`ResimAc`'s file name).
    QString pictureFileName() const { return m_pictureFileName; }

    // Where printed documents go: the engine's printer and preview; tests
    // keep them instead (the output must outlive the window).
    void setReportOutput(report::ReportOutput &output) { m_reportOutput = &output; }
    // How the exit ends the program: the message loop ends and the windows
    // go without their close handlers. Tests record it instead.
    void setTerminate(std::function<void()> terminate) { m_terminate = std::move(terminate); }

    // -- the window's parts ------------------------------------------------
    QMenuBar *menu = nullptr;
    QMenu *MenuYeni = nullptr, *MenuSatislar = nullptr, *MenuMusteriTakip = nullptr,
          *MenuDegisiklikler = nullptr, *Raporlar1 = nullptr, *Ayarlar1 = nullptr, *Yardim1 = nullptr,
          *F1 = nullptr, *MenuArkaPlanResmi = nullptr;
    QAction *MenuYeniUrun = nullptr, *MenuYeniUretici = nullptr, *MenuYeniMusteri = nullptr,
            *MenuCikis = nullptr, *Masraflar1 = nullptr, *MenuSatisAyrintilari = nullptr;
    QAction *MenuUrunSatis = nullptr, *MenuUrunSatisIptali = nullptr, *N1 = nullptr,
            *MenuBugununSatislari = nullptr, *menuUrunBilgileriD = nullptr, *menuUrunlereGoreS = nullptr,
            *menuUreticiBilgileriD = nullptr, *N7 = nullptr, *MenuTumSatislar = nullptr;
    QAction *MenuAylikOdemeler = nullptr, *menuMusteriBilgileriD = nullptr;
    QAction *N3 = nullptr, *MenuYeniKategori = nullptr, *menuKategoriBilgileriD = nullptr, *CariGrup = nullptr,
            *N2 = nullptr, *HzlSatGrup1 = nullptr, *menuFiyatDegisiklikleri = nullptr, *MenuFrmBarkod = nullptr,
            *F2 = nullptr, *F3 = nullptr, *F4 = nullptr, *menuGazeteSatislari = nullptr,
            *RestorantCafe = nullptr, *M1 = nullptr;
    QAction *menuMBorclari = nullptr, *menuSatisRaporlari = nullptr, *mrnlerRaporu1 = nullptr;
    QAction *BarkodTasarla1 = nullptr, *FiTasarmveDizayn1 = nullptr, *F5 = nullptr, *MaazaFiAyar1 = nullptr,
            *V1 = nullptr, *T2 = nullptr, *T1 = nullptr, *VeritabannYedekle1 = nullptr, *menuResimSec = nullptr,
            *menuResimGosterme = nullptr, *menuAcilisSifresi = nullptr, *G1 = nullptr;
    QAction *yardimDORNIKA = nullptr, *N4 = nullptr, *N5 = nullptr, *programHakknda1 = nullptr;

    QFrame *sPanel1 = nullptr;
    QToolButton *ToolButton3 = nullptr, *ToolButton5 = nullptr, *ToolButton12 = nullptr, *ToolButton6 = nullptr,
                *ToolButton10 = nullptr, *ToolButton7 = nullptr, *ToolButton22 = nullptr, *BtnFatura = nullptr,
                *ToolButton4 = nullptr, *ToolButton21 = nullptr, *ToolButton16 = nullptr;

    // alert strips with their close images and timers (their tests and
    // reports come with the alerts); Timer1 and Timer4 are never enabled
    ClickLabel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    ClickLabel *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr;

    QMdiArea *MdiClient = nullptr;
    PictureBox *Image1 = nullptr;   // the user's picture, stretched
    PictureBox *Image2 = nullptr;   // the built-in picture, in proportion
    QLabel *Label2 = nullptr;       // the shop name
    QStatusBar *StatusBar1 = nullptr;
    QFileDialog *ResimAc = nullptr;
    QFileDialog *SaveDialog1 = nullptr;   // the backup's target, made when first used
    CustomerDisplayFollower *Form2 = nullptr;  // the customer display, on its monitor while there is one

public Q_SLOTS:
    void FormCreate();
    void menuResimSecClick();
    void menuResimGostermeClick();
    void yardimDORNIKAClick();
    void programHakknda1Click();
    void MenuCikisClick();
    void VeritabannYedekle1Click();
    void G1Click();
    void Timer2Timer();
    void Timer3Timer();
    void Timer5Timer();
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildMenuBar();
    void buildToolBar();
    void buildAlertPanels(QWidget *parent);
    void connectAlerts();
    void installExitCommands();
    void alertTick(Alert alert);
    void alertClick(Alert alert);
    void alertDismiss(Alert alert);
    ClickLabel *alertPanel(Alert alert) const;
    QTimer *alertTimer(Alert alert) const;
    QString chooseBackupName();
    void buildClientArea();
    void scaleToScreen();
    void showBackgroundPicture();
    void testLowStock();
    void openCustomerDisplay();
    void FormClose();

    void runCommand(const QString &command);
    void refreshCommands();
    QAction *menuItem(const QString &name) const;
    bool enclosingMenusAllowed(const QString &item) const;
    bool buttonAllowed(const QString &button) const;

    db::ShopData &m_shop;
    MainWindowParts *m_parts;
    MainAlerts m_alerts;
    report::ReportOutput m_engineOutput;
    report::ReportOutput *m_reportOutput = &m_engineOutput;
    std::function<void()> m_terminate;
    WebNotice *m_notice = nullptr;
    int m_acikFormVar = 0;
    QString m_pictureFileName;

    QList<QMenu *> m_barMenus;                    // the menu bar's, in its order
    QHash<QString, QAction *> m_items;            // menu items and menus by name
    QHash<QString, QToolButton *> m_buttons;      // tool buttons by name
    QHash<QString, QString> m_buttonCommand;      // tool button -> its menu item's command
    frame::CommandRegistry m_commands;
};

// The running program's main window (nullptr before it is created).
TMdiForm *MdiForm();

} // namespace shell
