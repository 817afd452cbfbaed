// The floor of the program's start for start-to-screen: exec to a bare
// full-screen window holding a label and a line edit, painted. Run interleaved
// with the real program's start (start-floor.sh); what the program takes to
// its painted sales screen above this is its own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget screen;
    screen.setWindowTitle(QStringLiteral("start-floor"));
    screen.setGeometry(QGuiApplication::primaryScreen()->geometry());
    QLabel label(QStringLiteral("SATIŞ"), &screen);
    label.setGeometry(100, 10, 340, 36);
    QLineEdit field(&screen);
    field.setGeometry(100, 50, 340, 54);
    screen.showFullScreen();
    field.setFocus();
    return app.exec();
}
