// The one part of the report engine that shows a window.
#include "Report.h"

#include "PageRenderer.h"
#include "PrinterChoice.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include <exception>
#include <functional>

namespace report {

namespace {

// a step's time stays well under what a user notices
constexpr int kPagesPerStep = 20;

// Print and "KAPAT" lead the toolbar, so a narrow screen folds the zoom and
// page keys behind the toolbar's "››", never these two; the dialog takes the
// screen, where the whole toolbar fits.
// beforePrint runs before the dialog's own print key does its work; false
// stops it.
void arrangeKeys(QPrintPreviewDialog &dialog, QWidget *parent, const std::function<bool()> &beforePrint)
{
    auto *tools = dialog.findChild<QToolBar *>();
    if (!tools || tools->actions().isEmpty())
        return;
    // the dialog's own print key stands last; a key of ours takes its place
    QAction *own = tools->actions().constLast();
    auto *print = new QAction(own->icon(), own->text(), tools);
    print->setToolTip(own->toolTip());
    print->setObjectName(QStringLiteral("yazdir"));
    QObject::connect(print, &QAction::triggered, own, [own, beforePrint] {
        if (beforePrint())
            own->trigger();
    });
    QAction *first = tools->actions().constFirst();
    tools->removeAction(own);
    tools->insertAction(first, print);
    // without a window manager there is no title bar to close it by
    auto *close = new QAction(QStringLiteral("KAPAT"), tools);
    close->setObjectName(QStringLiteral("kapat"));
    QObject::connect(close, &QAction::triggered, &dialog, &QDialog::reject);
    tools->insertAction(first, close);
    tools->insertSeparator(first);
    if (auto *key = qobject_cast<QToolButton *>(tools->widgetForAction(close)))
        key->setToolButtonStyle(Qt::ToolButtonTextOnly);

    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    dialog.setGeometry(area);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // Once shown its frame is known: a frame that a window manager did not fit
    // into the screen by maximizing is brought inside it.
    QTimer::singleShot(0, &dialog, [&dialog, area] {
        const QRect frame = dialog.frameGeometry();
        if (area.contains(frame))
            return;
        const QMargins margins(dialog.geometry().left() - frame.left(), dialog.geometry().top() - frame.top(),
                               frame.right() - dialog.geometry().right(), frame.bottom() - dialog.geometry().bottom());
        dialog.setGeometry(area.marginsRemoved(margins));
    });
}

} // namespace

bool Report::showPreview(QWidget *parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    if (const QString name = PrinterChoice::resolve(m_design.printer); !name.isEmpty())
        printer.setPrinterName(name);
    printer.setFullPage(true);
    if (!m_prepared.isEmpty())
        printer.setPageLayout(PageRenderer::pageLayout(m_prepared.pages.first().size));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Önizleme"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter *target) { PageRenderer::paintAll(*target, m_prepared); });
    auto *view = dialog.findChild<QPrintPreviewWidget *>();
    // The rest of the pages are laid out a few at a time between the window's
    // events. The view draws every page again when told of new ones, so it is
    // told once, at the end: every page is drawn once more, as a report laid
    // out whole before its preview was.
    QTimer more;
    qsizetype shown = m_prepared.pages.size();
    const auto refresh = [&] {
        if (view && m_prepared.pages.size() != shown)
            view->updatePreview();
        shown = m_prepared.pages.size();
    };
    // an error must not cross the event loop: it closes the window and is
    // thrown from here
    std::exception_ptr failed;
    const auto fail = [&] {
        failed = std::current_exception();
        more.stop();
        dialog.reject();
    };
    QObject::connect(&more, &QTimer::timeout, &dialog, [&] {
        try {
            const bool left = layOutMore(kPagesPerStep);
            if (!left)
                more.stop();
            if (!left)
                refresh();
        } catch (...) {
            fail();
        }
    });
    // Printing needs every page, not the view's: should the print be called
    // off, the next step finds none left and brings the view up to date.
    arrangeKeys(dialog, parent, [&] {
        try {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            completePages();
            QGuiApplication::restoreOverrideCursor();
            return true;
        } catch (...) {
            QGuiApplication::restoreOverrideCursor();
            fail();
            return false;
        }
    });
    if (!isComplete())
        more.start(0);
    // the dialog's print key accepts it; closing it any other way rejects it
    const bool printed = dialog.exec() == QDialog::Accepted;
    if (failed)
        std::rethrow_exception(failed);
    return printed;
}

} // namespace report
