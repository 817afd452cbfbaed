// The one part of the report engine that shows a window.
#include "Report.h"

#include "PageRenderer.h"
#include "PreviewDialog.h"
#include "PreviewPages.h"
#include "PrinterChoice.h"
#include "core/Error.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTimer>

#include <exception>

namespace report {

namespace {

// Laying out goes on between the window's events for about this long at a
// time, whatever a page costs: the window answers at once meanwhile.
constexpr int kStepMs = 40;
constexpr int kFirstPaintMs = 200;

} // namespace

bool Report::showPreview(QWidget *parent) const
{
    PreviewDialog dialog(m_prepared, parent);
    // an error must not cross the event loop: it closes the window and is
    // thrown from here
    std::exception_ptr failed;
    QTimer more;
    const auto fail = [&] {
        failed = std::current_exception();
        more.stop();
        dialog.reject();
    };
    // The rest of the pages are laid out between the window's events; the
    // window draws only the pages in view, so taking in new ones costs nothing.
    QObject::connect(&more, &QTimer::timeout, &dialog, [&] {
        try {
            QElapsedTimer step;
            step.start();
            bool left = true;
            while (left && step.elapsed() < kStepMs)
                left = layOutMore(1);
            dialog.pagesAdded(!left);
            if (!left)
                more.stop();
        } catch (...) {
            fail();
        }
    });
    // Printing needs every page, not only those laid out so far.
    QObject::connect(&dialog, &PreviewDialog::printRequested, &dialog, [&] {
        try {
            {
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
                completePages();
            }
            more.stop();
            dialog.pagesAdded(true);
            if (m_prepared.isEmpty())
                return;
            QPrinter printer(QPrinter::HighResolution);
            if (const QString name = PrinterChoice::resolve(m_design.printer); !name.isEmpty())
                printer.setPrinterName(name);
            printer.setFullPage(true);
            printer.setPageLayout(PageRenderer::pageLayout(m_prepared.pages.first().size));
            printer.setDocName(m_design.page.name.isEmpty() ? QStringLiteral("DORNIKA") : m_design.page.name);
            QPrintDialog choose(&printer, &dialog);
            if (choose.exec() != QDialog::Accepted)
                return;
            if (!PageRenderer::paintAll(printer, m_prepared))
                throw Error(QStringLiteral("Yazıcıya gönderilemedi: %1").arg(printer.printerName()));
            dialog.accept();
        } catch (...) {
            fail();
        }
    });
    dialog.pagesAdded(isComplete());
    // The rest follows once the first page is on the screen, or a moment
    // later should the window not be painted.
    const auto start = [&] {
        if (!isComplete() && !more.isActive() && !failed)
            more.start(0);
    };
    QObject::connect(dialog.pages(), &PreviewPages::painted, &more, start, Qt::SingleShotConnection);
    QTimer::singleShot(kFirstPaintMs, &more, start);
    // the print key accepts it; closing it any other way rejects it
    const bool printed = dialog.exec() == QDialog::Accepted;
    if (failed)
        std::rethrow_exception(failed);
    return printed;
}

} // namespace report
