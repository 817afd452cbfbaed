/*
 * Registers each product command as a main-window handler that runs its open function through
 * frame::runCommand with that command's tests, and adds a Ctrl+U shortcut for the new-product
 * command. install returns the handler it registers, so the shortcut calls the same handler the
 * menu item runs.
 */
#include "ProductCommands.h"

#include "TFormUrunBirimleri.h"
#include "TFormUrunKayit.h"
#include "TformFiyatDegisiklikleri.h"
#include "TformKategoriBilgileriD.h"
#include "TformUrunBilgileriD.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

#include <QShortcut>
#include <QWidget>

namespace products {

namespace {

// Wraps open in a handler that passes item and tests to frame::runCommand, registers it under item
// and hands it back to the caller.
std::function<void()> install(frame::MainWindowServices &main, const QString &item, frame::CommandTests tests,
                              std::function<void(frame::MainWindowServices &)> open)
{
    std::function<void()> command = [&main, item, tests, open] {
        frame::runCommand(main, item, tests, [&main, &open] { open(main); });
    };
    main.setCommandHandler(item, command);
    return command;
}

} // namespace

void installProductCommands(frame::MainWindowServices &main)
{
    // All three set: the mark, flag and check tests; N2 below sets only the middle one.
    const frame::CommandTests markFlagCheck{true, true, true};
    const auto newProduct = install(main, QStringLiteral("MenuYeniUrun"), markFlagCheck, TFormUrunKayit::openFromMainMenu);
    install(main, QStringLiteral("menuKategoriBilgileriD"), markFlagCheck, TformKategoriBilgileriD::open);
    install(main, QStringLiteral("menuUrunBilgileriD"), markFlagCheck,
            [](frame::MainWindowServices &m) { TformUrunBilgileriD::open(m); });
    install(main, QStringLiteral("N2"), {false, true, false}, TFormUrunBirimleri::open);
    // no tests: the window disables the main window while it is open
    install(main, QStringLiteral("menuFiyatDegisiklikleri"), {},
            [](frame::MainWindowServices &m) { TformFiyatDegisiklikleri::open(m); });

    // the help window names Ctrl+U for a new product; its menu item is hidden
    if (QWidget *frame = main.mainWidget()) {
        auto *ctrlU = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_U), frame);
        // Window context: the shortcut fires only while the main window is active.
        ctrlU->setContext(Qt::WindowShortcut);
        QObject::connect(ctrlU, &QShortcut::activated, frame, [&main, newProduct] {
            // Checked on each press, so Ctrl+U does nothing while the menu command is disabled.
            if (main.isCommandEnabled(QStringLiteral("MenuYeniUrun")))
                newProduct();
        });
    }
}

} // namespace products
