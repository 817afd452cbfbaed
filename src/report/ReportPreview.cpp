// The one part of the report engine that shows a window.
#include "Report.h"

#include "PageRenderer.h"
#include "PrinterChoice.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

namespace report {

namespace {

// Print and "KAPAT" lead the toolbar, so a narrow screen folds the zoom and
// page keys behind the toolbar's "››", never these two; the dialog takes the
// screen, where the whole toolbar fits.
void arrangeKeys(QPrintPreviewDialog &dialog, QWidget *parent)
{
    auto *tools = dialog.findChild<QToolBar *>();
    if (!tools || tools->actions().isEmpty())
        return;
    // the dialog's own print key stands last
    QAction *print = tools->actions().constLast();
    print->setObjectName(QStringLiteral("yazdir"));
    QAction *first = tools->actions().constFirst();
    tools->removeAction(print);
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
    arrangeKeys(dialog, parent);
    // the dialog's print key accepts it; closing it any other way rejects it
    return dialog.exec() == QDialog::Accepted;
}

} // namespace report
