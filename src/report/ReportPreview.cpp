// The one part of the report engine that shows a window.
#include "Report.h"

#include "PageRenderer.h"
#include "PrinterChoice.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace report {

void Report::showPreview(QWidget *parent) const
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
    // without a window manager there is no title bar to close it by
    if (auto *tools = dialog.findChild<QToolBar *>()) {
        tools->addSeparator();
        QAction *close = tools->addAction(QStringLiteral("KAPAT"), &dialog, &QDialog::reject);
        close->setObjectName(QStringLiteral("kapat"));
        if (auto *key = qobject_cast<QToolButton *>(tools->widgetForAction(close)))
            key->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    dialog.exec();
}

} // namespace report
