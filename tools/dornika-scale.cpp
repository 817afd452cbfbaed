// A scale on a pseudo-terminal for trying DORNIKA by hand: prints the port to
// set as the scale's port, speaks up once a second until the program asks,
// answers every read command with the weight it holds from the start, and
// takes a new weight (e.g. "1.250") from each line typed on standard input,
// putting it on the line at once as a scale does when the load changes.
#include "platform/ScaleSimulator.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ScaleSimulator scale;
    if (!scale.isReady()) {
        QTextStream(stderr) << "no pseudo-terminal could be opened\n";
        return 1;
    }
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("0.000");
    scale.setWeight(first);
    scale.keepCalling(1000);
    QTextStream out(stdout);
    out << scale.portName() << '\n' << Qt::flush;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        const QString weight = QString::fromLocal8Bit(buffer, int(n)).trimmed();
        if (weight.isEmpty())
            return;
        scale.setWeight(weight);
        scale.sendFrame();
        out << "weight " << weight << '\n' << Qt::flush;
    });
    QObject::connect(&scale, &ScaleSimulator::commandReceived, &app, [&out] {
        static int commands = 0;
        if (++commands % 50 == 1)
            out << "commands answered: " << commands << '\n' << Qt::flush;
    });
    return app.exec();
}
