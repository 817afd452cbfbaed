#include "ProgramStart.h"

#include "DatabaseStart.h"

#include "core/Error.h"
#include "db/ShopData.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QLabel>
#include <QMainWindow>

int runDornika(Application &app)
{
    app.setApplicationName(QStringLiteral("DORNIKA"));
    app.setApplicationDisplayName(QStringLiteral("DORNIKA"));

    SingleInstance instance;
    if (!instance.tryLock()) {
        dialogs::warning(QStringLiteral("UYARI ! Program kullanımda... "), QStringLiteral("DORNIKA"));
        return 0;
    }

    // a database that cannot be opened ends the start with the driver's error
    std::unique_ptr<db::Connection> connection;
    try {
        connection = openShopDatabase();
    } catch (const Error &e) {
        dialogs::error(e.message(), QStringLiteral("DORNIKA"));
        return 1;
    }
    db::ShopData shop(*connection);

    QMainWindow window;
    window.setObjectName(QStringLiteral("MdiForm"));
    window.setWindowTitle(QStringLiteral("DORNIKA"));
    auto *label = new QLabel(QStringLiteral("DORNIKA"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
