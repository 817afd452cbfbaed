// The floor of a scan's CPU for scan-cpu.sh: a screen-sized window holding a
// line edit the size of the sales screen's barcode field, painted only at
// Enter (as the sales screen holds the field's repaint during a scan), then
// emptied. What the real program spends per scan above this is its own.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace {

class HeldField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        setUpdatesEnabled(enter);
        if (enter)
            clear();
        else
            QLineEdit::keyPressEvent(event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget screen;
    screen.setWindowTitle(QStringLiteral("scan-floor"));
    screen.setGeometry(QGuiApplication::primaryScreen()->geometry());
    HeldField field(&screen);
    field.setGeometry(100, 50, 340, 54);
    QFont font = field.font();
    font.setPixelSize(32);
    field.setFont(font);
    screen.show();
    field.setFocus();
    return app.exec();
}
