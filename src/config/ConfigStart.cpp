#include "ConfigStart.h"

#include "ConfigLook.h"
#include "TFormDORNIKA.h"

#include "platform/Application.h"

int runDornikaConfig(Application &app)
{
    // the title alone: a display name would be added to every window caption
    app.setApplicationName(QStringLiteral("DORNIKA CONFIG"));
    // the program's font, not only the window's: a theme's style sheet makes
    // the controls take their font afresh, from the application's
    app.setFont(config::look::font(16));

    config::TFormDORNIKA window;
    // in front and with the keyboard, also over DORNIKA's sales screen
    window.show();
    window.raise();
    window.activateWindow();
    return app.exec();
}
