/*
 * Builds the preview window around a PreviewPages view and a toolbar whose actions drive that
 * view: print, close, four page keys, a page number box, the page count, zoom out and in with the
 * zoom shown between them, and two fit modes. The view's signals for the current page, the page
 * count and the zoom feed back into the toolbar's labels and fit checks, so the toolbar follows
 * the view whatever moved it. pagesAdded() hands newly laid-out pages to the view and records
 * whether more are to come. fitScreen() sizes the window to its screen's available area and later
 * corrects the frame.
 */
#include "PreviewDialog.h"

#include "PreviewPages.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {

// Adds a text action with an object name to find it by. Its tooltip falls back to its text when no
// tip is given.
QAction *key(QToolBar *tools, const char *name, const QString &text, const QString &tip = {})
{
    auto *action = tools->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(tip.isEmpty() ? text : tip);
    return action;
}

} // namespace

PreviewDialog::PreviewDialog(const PreparedReport &report, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Önizleme"));
    // The view is made before buildTools(), which connects to it and reads its fit and zoom.
    m_view = new PreviewPages(report, this);
    m_tools = new QToolBar(this);
    buildTools();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tools);
    // A stretch of 1 gives all the spare height to the pages.
    layout->addWidget(m_view, 1);
    // With focus on the view, Home, End, + and - reach its key handler.
    m_view->setFocus();
    fitScreen(parent);
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::pagesAdded(bool last)
{
    // This is set before the labels are refreshed, so the "…" is dropped with the last batch.
    m_allPages = last;
    m_view->pagesAdded();
    showPageNumbers();
}

// Print and "KAPAT" lead the toolbar, so a narrow screen folds the page and
// zoom keys behind the toolbar's "››", never these two.
void PreviewDialog::buildTools()
{
    QToolBar *tools = m_tools;
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *print = key(tools, "yazdir", QStringLiteral("Yazdır"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &PreviewDialog::printRequested);
    // without a window manager there is no title bar to close it by
    connect(key(tools, "kapat", QStringLiteral("KAPAT")), &QAction::triggered, this, &QDialog::reject);
    tools->addSeparator();

    // Page keys show only an icon and keep their label as a tooltip. Connecting with m_view as
    // context ties each key's handler to the view's lifetime.
    const auto pageKey = [&](const char *name, QStyle::StandardPixmap icon, const QString &tip, auto go) {
        QAction *action = key(tools, name, QString(), tip);
        action->setIcon(style()->standardIcon(icon));
        connect(action, &QAction::triggered, m_view, go);
        if (auto *button = qobject_cast<QToolButton *>(tools->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    pageKey("ilkSayfa", QStyle::SP_MediaSkipBackward, QStringLiteral("İlk Sayfa"), [this] { m_view->showPage(1); });
    // Going back from page 1 asks for page 0, which showPage() bounds to page 1.
    pageKey("oncekiSayfa", QStyle::SP_MediaSeekBackward, QStringLiteral("Önceki Sayfa"),
            [this] { m_view->showPage(m_view->currentPage() - 1); });
    m_pageNo = new QLineEdit(tools);
    m_pageNo->setObjectName(QStringLiteral("sayfaNo"));
    // The validator's range of 1 to 999999 matches the six-digit width below.
    m_pageNo->setValidator(new QIntValidator(1, 999999, m_pageNo));
    m_pageNo->setAlignment(Qt::AlignRight);
    // The box is as wide as six zeros plus 12 px of room.
    m_pageNo->setFixedWidth(m_pageNo->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    connect(m_pageNo, &QLineEdit::returnPressed, this, [this] {
        m_view->showPage(m_pageNo->text().toInt());
        m_pageNo->setText(QString::number(m_view->currentPage())); // a number past the end shows the last
        m_view->setFocus();
    });
    tools->addWidget(m_pageNo);
    m_pageCount = new QLabel(tools);
    m_pageCount->setObjectName(QStringLiteral("sayfaSayisi"));
    tools->addWidget(m_pageCount);
    pageKey("sonrakiSayfa", QStyle::SP_MediaSeekForward, QStringLiteral("Sonraki Sayfa"),
            [this] { m_view->showPage(m_view->currentPage() + 1); });
    pageKey("sonSayfa", QStyle::SP_MediaSkipForward, QStringLiteral("Son Sayfa"),
            [this] { m_view->showPage(m_view->pageCount()); });
    tools->addSeparator();

    QAction *out = key(tools, "uzaklastir", QStringLiteral("-"), QStringLiteral("Uzaklaştır"));
    out->setShortcut(QKeySequence::ZoomOut);
    connect(out, &QAction::triggered, m_view, &PreviewPages::zoomOut);
    m_zoom = new QLabel(tools);
    m_zoom->setObjectName(QStringLiteral("yakinlik"));
    tools->addWidget(m_zoom);
    QAction *in = key(tools, "yakinlastir", QStringLiteral("+"), QStringLiteral("Yakınlaştır"));
    in->setShortcut(QKeySequence::ZoomIn);
    connect(in, &QAction::triggered, m_view, &PreviewPages::zoomIn);
    auto *fits = new QActionGroup(this);
    fits->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // ExclusiveOptional allows both fit actions to be unchecked, which stands for Fit::None.
    for (const auto &[name, text, fit] : {std::tuple{"genislik", QStringLiteral("Sayfa Genişliği"), PreviewPages::Fit::Width},
                                          std::tuple{"tamSayfa", QStringLiteral("Tam Sayfa"), PreviewPages::Fit::Page}}) {
        QAction *action = key(tools, name, text);
        action->setCheckable(true);
        action->setChecked(m_view->fit() == fit);
        fits->addAction(action);
        // Unchecking the checked fit action clears the fit, and checking one sets that fit.
        connect(action, &QAction::triggered, m_view, [this, action, fit = fit] {
            m_view->setFit(action->isChecked() ? fit : PreviewPages::Fit::None);
        });
        // A manual zoom sets Fit::None, and applyZoom always emits zoomChanged, so zooming by hand
        // unchecks both fit actions.
        connect(m_view, &PreviewPages::zoomChanged, action, [this, action, fit = fit] {
            action->setChecked(m_view->fit() == fit);
        });
    }

    connect(m_view, &PreviewPages::currentPageChanged, this, &PreviewDialog::showPageNumbers);
    connect(m_view, &PreviewPages::pageCountChanged, this, &PreviewDialog::showPageNumbers);
    connect(m_view, &PreviewPages::zoomChanged, this,
            [this](double zoom) { m_zoom->setText(QStringLiteral("%%1").arg(qRound(zoom * 100))); });
    // The labels are filled once here, because the view's signals fire only on later changes.
    showPageNumbers();
    m_zoom->setText(QStringLiteral("%%1").arg(qRound(m_view->zoom() * 100)));
}

void PreviewDialog::showPageNumbers()
{
    // A number being typed in the box is not overwritten.
    if (!m_pageNo->hasFocus())
        m_pageNo->setText(QString::number(m_view->currentPage()));
    // For example, " / 12… " while pages are still coming, then " / 12 " once the last batch has
    // arrived.
    m_pageCount->setText(QStringLiteral(" / %1%2 ").arg(m_view->pageCount()).arg(m_allPages ? QString() : QStringLiteral("…")));
}

// The window takes the screen, where the whole toolbar fits.
void PreviewDialog::fitScreen(QWidget *parent)
{
    // Without a parent, the primary screen is used.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    setGeometry(area);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Once shown its frame is known: a frame that a window manager did not fit
    // into the screen by maximizing is brought inside it.
    QTimer::singleShot(0, this, [this, area] {
        const QRect frame = frameGeometry();
        if (area.contains(frame))
            return;
        // The margins are the decoration widths on each side. For example, a 30 px title bar
        // shrinks the area by 30 px at the top, so the whole frame fits.
        const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                               frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
        setGeometry(area.marginsRemoved(margins));
    });
}

} // namespace report
