#pragma once

#include "PreparedReport.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <QList>

namespace report {

// The prepared pages one under the other, each drawn only while it is in
// view (and kept drawn for a while), so a report of a thousand pages opens
// and scrolls as one of ten. The report may still be growing: pagesAdded()
// takes in the pages laid out since, without drawing any again.
class PreviewPages : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class Fit { None, Width, Page };

    explicit PreviewPages(const PreparedReport &report, QWidget *parent = nullptr);
    ~PreviewPages() override;

    void pagesAdded();
    int pageCount() const { return int(m_tops.size()); }
    // 1-based: the page across the middle of the view; 0 without pages
    int currentPage() const;
    // scrolls the page's top to the top of the view
    void showPage(int page);

    // 1: the paper's own size on the screen
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    Fit fit() const { return m_fit; }
    void setFit(Fit fit);

    // where the page (1-based) stands in the viewport
    QRect pageRect(int page) const;

Q_SIGNALS:
    void currentPageChanged(int page);
    void pageCountChanged(int count);
    void zoomChanged(double zoom);
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double pixelsPerMm() const;
    double fittedZoom() const;
    void applyZoom(double zoom, int anchor);
    void updateScrollBars();
    int pageAt(int contentY) const;   // 0-based, the page whose slot holds y
    int pageTop(int index) const;     // content pixels
    QSize pageSize(int index) const;  // pixels
    int contentWidth() const;
    int contentHeight() const;
    const QImage &pageImage(int index);
    void noteCurrentPage();

    const PreparedReport &m_report;
    QList<double> m_tops;   // mm of paper above each page
    double m_widestMm = 0;
    double m_tallestMm = 0;
    double m_zoom = 1;
    Fit m_fit = Fit::Width;
    int m_current = 0;
    QCache<int, QImage> m_drawn;   // by page index, at the current zoom; cost in kB
};

} // namespace report
