#pragma once

#include "SettingRows.h"

#include "platform/SettingsStore.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace config {

// DORNIKACONFIG's one window: the settings DORNIKA keeps, each shown with a
// "Sil" button, the factory reset and the theme choice. The edits show what
// the settings file holds, read again after every change; they are never read back.
class TFormDORNIKA : public QWidget
{
    Q_OBJECT
public:
    explicit TFormDORNIKA(QWidget *parent = nullptr);

    QTabWidget *sPageControl1 = nullptr;
    QWidget *sTabSheet1 = nullptr;
    QWidget *sTabSheet2 = nullptr;
    QWidget *sTabSheet3 = nullptr;
    QPushButton *sBitBtn11 = nullptr;
    // beside the tabs, on every tab: the window closes from inside without a window manager
    QPushButton *kapat = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *sLabel1 = nullptr;
    QComboBox *sComboBox1 = nullptr;
    QToolButton *BitBtn1 = nullptr;

public Q_SLOTS:
    void sBitBtn1Click();
    void sBitBtn11Click();
    void sComboBox1Change();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void showStored();
    void buildSettingsTab();
    void buildResetTab();
    void buildThemeTab();
    void removeRow(const SettingRow &row);
    // the success message, or the error when the settings file was not changed
    void report(bool done);

    SettingsStore m_settings;
    bool m_centred = false;
};

} // namespace config
