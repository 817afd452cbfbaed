#pragma once

#include "frame/CommandRegistry.h"
#include "RecordingOutput.h"

#include "frame/MainWindowServices.h"

#include <QWidget>
#include <functional>

// A stand-in for the main window, so a working window can be tested without
// the whole frame: it counts claims, records panel and check-mark changes and
// keeps the printed documents instead of printing them.
class FakeMainWindow : public frame::MainWindowServices
{
public:
    explicit FakeMainWindow(db::ShopData &shop) : m_shop(shop) { frame::setMainWindow(this); }
    ~FakeMainWindow() override
    {
        if (frame::mainWindow() == this)
            frame::setMainWindow(nullptr);
    }

    db::ShopData &shop() override { return m_shop; }
    QWidget *mainWidget() override { return &widget; }
    int openWorkingWindows() const override { return claims; }
    void claimWorkingWindow() override { ++claims; }
    void releaseWorkingWindow() override { claims = qMax(0, claims - 1); }
    void hideAlertPanels() override { panelsVisible = false; }
    void showAlertPanels() override { panelsVisible = true; }
    bool isCommandChecked(const QString &item) const override { return commands.isChecked(item); }
    void setCommandChecked(const QString &item, bool on) override { commands.setChecked(item, on); }
    void setCommandHandler(const QString &item, std::function<void()> handler) override
    {
        commands.setHandler(item, std::move(handler));
    }
    void setCommandAllowed(const QString &item, bool allowed) override { commands.setAllowed(item, allowed); }
    bool isCommandEnabled(const QString &item) const override { return commands.isEnabled(item); }
    bool isCommandAllowed(const QString &item) const override { return commands.isAllowed(item); }
    void addLargeChild(QWidget *window) override { window->show(); }
    void next() override { ++nextCalls; }
    void showShopName(const QString &name) override { shopName = name; }
    void exitProgram(bool cikisOnaysiz) override { exits << cikisOnaysiz; }
    report::ReportOutput &reportOutput() override { return sendOut ? *sendOut : output; }

    // runs a command as its menu item would
    bool run(const QString &item) { return commands.isEnabled(item) && commands.run(item); }

    QWidget widget;
    int claims = 0;
    bool panelsVisible = true;
    int nextCalls = 0;
    QString shopName;
    QList<bool> exits;   // each exit asked for, with its cikisOnaysiz
    frame::CommandRegistry commands;
    RecordingOutput output;
    // where reports go instead of the recording: a benchmark that times the
    // real preview puts the engine's own output here
    report::ReportOutput *sendOut = nullptr;

private:
    db::ShopData &m_shop;
};
