#pragma once

#include "shell/MainWindowServices.h"

#include <QHash>
#include <QSet>
#include <QWidget>
#include <functional>

// A stand-in for the main window, so a working window can be tested without
// the whole frame: it counts claims, records panel and check-mark changes.
class FakeMainWindow : public shell::MainWindowServices
{
public:
    explicit FakeMainWindow(db::ShopData &shop) : m_shop(shop) { shell::setMainWindow(this); }
    ~FakeMainWindow() override
    {
        if (shell::mainWindow() == this)
            shell::setMainWindow(nullptr);
    }

    db::ShopData &shop() override { return m_shop; }
    QWidget *mainWidget() override { return &widget; }
    int openWorkingWindows() const override { return claims; }
    void claimWorkingWindow() override { ++claims; }
    void releaseWorkingWindow() override { claims = qMax(0, claims - 1); }
    void hideAlertPanels() override { panelsVisible = false; }
    void showAlertPanels() override { panelsVisible = true; }
    bool isCommandChecked(const QString &item) const override { return checked.contains(item); }
    void setCommandChecked(const QString &item, bool on) override
    {
        if (on)
            checked.insert(item);
        else
            checked.remove(item);
    }
    void setCommandHandler(const QString &item, std::function<void()> handler) override { handlers[item] = handler; }
    void setCommandAllowed(const QString &item, bool allowed) override
    {
        if (allowed)
            forbidden.remove(item);
        else
            forbidden.insert(item);
    }
    bool isCommandEnabled(const QString &item) const override
    {
        return handlers.contains(item) && !forbidden.contains(item);
    }
    void addLargeChild(QWidget *window) override { window->show(); }
    void next() override { ++nextCalls; }
    void showShopName(const QString &name) override { shopName = name; }

    // runs a command as its menu item would
    bool run(const QString &item)
    {
        if (!isCommandEnabled(item))
            return false;
        handlers[item]();
        return true;
    }

    QWidget widget;
    int claims = 0;
    bool panelsVisible = true;
    int nextCalls = 0;
    QString shopName;
    QSet<QString> checked;
    QSet<QString> forbidden;
    QHash<QString, std::function<void()>> handlers;

private:
    db::ShopData &m_shop;
};
