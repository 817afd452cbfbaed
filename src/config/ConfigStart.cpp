#include "ConfigStart.h"

#include "platform/Application.h"

#include <QLabel>
#include <QMainWindow>

int runDornikaConfig(Application &app)
{
    app.setApplicationName(QStringLiteral("DORNIKACONFIG"));
    app.setApplicationDisplayName(QStringLiteral("DORNIKACONFIG"));

    QMainWindow window;
    window.setObjectName(QStringLiteral("FormDORNIKA"));
    window.setWindowTitle(QStringLiteral("DORNIKACONFIG"));
    auto *label = new QLabel(QStringLiteral("DORNIKACONFIG"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
