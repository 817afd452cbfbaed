#pragma once

#include "WindowFixture.h"

#include "staff/StaffCommands.h"
#include "staff/TFormInsanKaynaklari.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTableView>
#include <QTest>

// A shop with the staff window opened from its menu item.
struct StaffFixture : WindowFixture {
    ~StaffFixture()
    {
        if (auto *w = staff::TFormInsanKaynaklari::openWindow())
            delete w;
    }

    staff::TFormInsanKaynaklari *openStaff()
    {
        staff::installStaffCommands(main);
        if (!main.run(QStringLiteral("N3")))
            return nullptr;
        return staff::TFormInsanKaynaklari::openWindow();
    }

    int addStaff(const QString &name)
    {
        return connection->insert(QStringLiteral("Personel"), {{QStringLiteral("AdiSoyadi"), name}});
    }

    // right-click on a grid's row and choose "Delete" from the menu that opens
    static void deleteRow(QTableView *grid, int row, QMenu *menu)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
        QVERIFY(menu->isVisible());
        menu->actions().constFirst()->trigger();
        menu->hide();
    }
};
