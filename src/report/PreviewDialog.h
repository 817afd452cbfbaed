#pragma once

#include "PreparedReport.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QToolBar;

namespace report {

class PreviewPages;

// The preview window ("Önizleme"): the prepared pages, drawn as they come
// into view, under a toolbar led by print ("yazdir") and "KAPAT" ("kapat"),
// then the page keys and the zoom. It fills the screen of its parent. Its
// print key only asks (printRequested); whoever opened it prints and accepts
// it, so a preview closed any other way is rejected.
class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewDialog(const PreparedReport &report, QWidget *parent = nullptr);
    ~PreviewDialog() override;

    PreviewPages *pages() const { return m_view; }
    QToolBar *tools() const { return m_tools; }
    // The report has more pages than the window shows; `last`: no more are
    // to come. Until then the page count is followed by "…".
    void pagesAdded(bool last);
    bool hasAllPages() const { return m_allPages; }

Q_SIGNALS:
    void printRequested();

private:
    void buildTools();
    void fitScreen(QWidget *parent);
    void showPageNumbers();

    PreviewPages *m_view = nullptr;
    QToolBar *m_tools = nullptr;
    QLineEdit *m_pageNo = nullptr;
    QLabel *m_pageCount = nullptr;
    QLabel *m_zoom = nullptr;
    bool m_allPages = false;
};

} // namespace report
