#include "ConfigStart.h"

#include "TFormDORNIKA.h"

#include "platform/Application.h"

int runDornikaConfig(Application &app)
{
    // the title alone: a display name would be added to every window caption
    app.setApplicationName(QStringLiteral("DORNIKA CONFIG"));

    config::TFormDORNIKA window;
    window.show();
    return app.exec();
}
