/*
 * Builds one panel of quick-sale buttons: six checkable tabs in an exclusive group above a stack
 * of six pages, each page getting its 32 QuickButtons only on its first Show. Captions are kept by
 * code even for pages not made yet and are applied as buttons are created. layOutButtons stores
 * the width, height and font it is given, so buttons made later get the same geometry. Every
 * button draws a cached shared face, and the panel re-emits each button's clicks and presses.
 */
#include "QuickPanel.h"

#include "QuickButtons.h"
#include "SalesPictures.h"
#include "SalesScreenLayout.h"

#include <QButtonGroup>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>

#include <map>
#include <tuple>

namespace sales {

// The code comes from the name, so a name that is not a quick button gets code 0.
QuickButton::QuickButton(const QString &name, QWidget *parent)
    : QAbstractButton(parent), m_code(quick::codeOf(name))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// The look the screen's other keys get from its style sheet: a 2 px margin,
// a 1 px frame rounded by 6 px, a pale blue gradient, darker while pressed.
// A page's 32 keys share one size, so each face is drawn once and copied.
const QImage &keyFace(const QSize &size, qreal ratio, bool down)
{
    // Keyed by width, height, pixel ratio in hundredths and pressed state: a 120x60 key at ratio
    // 1.25 uses (120, 60, 125, false) and (120, 60, 125, true).
    static std::map<std::tuple<int, int, int, bool>, QImage> faces;
    const auto key = std::make_tuple(size.width(), size.height(), int(ratio * 100), down);
    if (const auto found = faces.find(key); found != faces.end())
        return found->second;
    // Emptied whole rather than trimmed, so the map never holds more than eight faces; a new size
    // then draws its faces afresh.
    if (faces.size() >= 8) // a screen resized again and again
        faces.clear();
    // The image is made in device pixels, e.g. 120x60 at ratio 1.5 gives 180x90, and tagged with
    // the ratio so it draws at 120x60 logical.
    QImage face(size * ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // An inset of 2.5 is the 2 px margin plus half a pixel, so the 1 px pen centred on the edge
    // covers whole pixels at ratio 1.
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2.5, 2.5, -2.5, -2.5);
    QPainterPath frame;
    frame.addRoundedRect(inside, 6, 6);
    if (down) {
        p.fillPath(frame, QColor(0xb9, 0xcd, 0xe2));
    } else {
        QLinearGradient fill(inside.topLeft(), inside.bottomLeft());
        fill.setColorAt(0, QColor(0xfd, 0xfe, 0xfe));
        fill.setColorAt(1, QColor(0xd6, 0xea, 0xf8));
        p.fillPath(frame, fill);
    }
    p.setPen(QPen(QColor(0x7f, 0x8f, 0xa3), 1));
    p.drawPath(frame);
    p.end();
    return faces.emplace(key, std::move(face)).first->second;
}

} // namespace

void QuickButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, keyFace(size(), devicePixelRatioF(), isDown()));
    QString shown = text();
    if (shown.isEmpty())
        return;
    // Captions may carry CR LF breaks; they become single newlines so each break draws as one
    // line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    p.setPen(isEnabled() ? QColor(0x1b, 0x2a, 0x3a) : QColor(0x97, 0xa3, 0xb0));
    p.setFont(font());
    // margin, frame and padding (5 px), then the caption's own inset
    p.drawText(rect().adjusted(8, 7, -8, -7), Qt::AlignCenter | Qt::TextWordWrap, shown);
}

void QuickButton::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base class handles the press, so listeners see any mouse button before
    // the click a left release produces.
    emit mousePressed(this, event->button(), event->globalPosition().toPoint());
    QAbstractButton::mousePressEvent(event);
}

QuickPanel::QuickPanel(int panel, QWidget *parent)
    : QWidget(parent), m_panel(panel), m_tabs(new QButtonGroup(this)), m_stack(new QStackedWidget(this))
{
    setObjectName(panel == 0 ? QStringLiteral("sayfaQova") : QStringLiteral("sayfaQova2"));
    m_tabs->setExclusive(true);
    for (int i = 0; i < quick::PagesPerPanel; ++i) {
        auto *tab = new QPushButton(this);
        // Panel 0's tabs are named "sayfaQovaTab1".."sayfaQovaTab6", panel 1's
        // "sayfaQova2Tab1".."sayfaQova2Tab6".
        tab->setObjectName(objectName() + QStringLiteral("Tab%1").arg(i + 1));
        tab->setCheckable(true);
        tab->setFocusPolicy(Qt::NoFocus);
        m_tabs->addButton(tab, i);
        m_tabButtons << tab;

        auto *page = new QWidget;
        page->setObjectName(quick::pageName(panel, i));
        // The panel watches each page so that its first Show makes its buttons; eventFilter is the
        // only caller of makeButtons.
        page->installEventFilter(this);
        m_stack->addWidget(page);
        m_pages << page;
        m_made << false;
        // All 192 codes are mapped to pages up front, so setCaption can take codes of pages not
        // made yet and refuse codes of the other panel.
        for (const QString &name : quick::buttonNames(panel, i))
            m_pageOfCode.insert(quick::codeOf(name), i);
    }
    // The stack shows its first page once a widget is added, so the first tab is checked to match
    // it.
    m_tabButtons.first()->setChecked(true);
    connect(m_tabs, &QButtonGroup::idClicked, this, &QuickPanel::setCurrentIndex);
}

int QuickPanel::currentIndex() const { return m_stack->currentIndex(); }

void QuickPanel::setCurrentIndex(int index)
{
    // An out-of-range index is ignored; the tab is checked even when the page is already current,
    // so tab and page stay in step, and currentChanged fires only on a real change.
    if (index < 0 || index >= count())
        return;
    m_tabButtons[index]->setChecked(true);
    if (index == m_stack->currentIndex())
        return;
    m_stack->setCurrentIndex(index);
    Q_EMIT currentChanged(index);
}

QString QuickPanel::tabText(int index) const
{
    return index >= 0 && index < count() ? m_tabButtons[index]->text() : QString();
}

void QuickPanel::setTabText(int index, const QString &text)
{
    if (index >= 0 && index < count())
        m_tabButtons[index]->setText(text);
}

void QuickPanel::setTabIcons(bool on)
{
    for (int i = 0; i < count(); ++i)
        m_tabButtons[i]->setIcon(on ? pictures::pageTab(i + 1) : QIcon());
}

void QuickPanel::setTabHeight(int height)
{
    m_tabHeight = height;
    arrange();
}

void QuickPanel::setTabFontPoints(int points)
{
    for (QPushButton *tab : std::as_const(m_tabButtons)) {
        QFont f = tab->font();
        // The point size is held at 1 or more; icons are square at points + 6, e.g. 10 points
        // gives 16x16.
        f.setPointSize(qMax(1, points));
        tab->setFont(f);
        tab->setIconSize(QSize(points + 6, points + 6));
    }
}

int QuickPanel::pageHeight() const { return m_stack->height(); }

void QuickPanel::setCaption(int code, const QString &caption)
{
    if (!m_pageOfCode.contains(code))
        return;
    // Stored even when the button is not made yet; makeButtons reads m_captions when it creates
    // the page.
    m_captions.insert(code, caption);
    if (QuickButton *b = m_buttonOfCode.value(code))
        b->setText(caption);
}

void QuickPanel::setCaptions(const QHash<int, QString> &captions)
{
    // Captions are replaced, not merged: codes of the other panel are dropped, and every made
    // button gets its caption or an empty string.
    m_captions.clear();
    for (auto c = captions.cbegin(); c != captions.cend(); ++c) {
        if (m_pageOfCode.contains(c.key()))
            m_captions.insert(c.key(), c.value());
    }
    for (QuickButton *b : std::as_const(m_buttons))
        b->setText(m_captions.value(b->code()));
}

void QuickPanel::layOutButtons(int height, int fontPoints)
{
    // Derived from the panel's font and made bold; stored with the sizes so pages made later
    // match.
    m_buttonFont = font();
    m_buttonFont.setPointSize(fontPoints);
    m_buttonFont.setBold(true);
    m_layoutWidth = width();
    m_layoutHeight = height;
    m_laidOut = true;
    // m_buttons is filled a whole page at a time, so i % 32 is the place on its page: the 40th
    // button, i = 39, is place 7.
    for (int i = 0; i < m_buttons.size(); ++i)
        layOutButton(m_buttons[i], i % quick::ButtonsPerPage); // pages are made whole
}

void QuickPanel::layOutButton(QuickButton *button, int index) const
{
    // Until the first layOutButtons call, new buttons keep their default geometry and font; that
    // call then places every button made so far.
    if (!m_laidOut)
        return;
    button->setGeometry(quickButtonRect(index, m_layoutWidth, m_layoutHeight));
    button->setFont(m_buttonFont);
}

bool QuickPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // Show comes each time a page appears and for other watched objects indexOf gives -1;
        // m_made makes repeat shows of a page do nothing.
        const int page = int(m_pages.indexOf(static_cast<QWidget *>(watched)));
        if (page >= 0)
            makeButtons(page);
    }
    return QWidget::eventFilter(watched, event);
}

void QuickPanel::makeButtons(int page)
{
    if (m_made[page])
        return;
    m_made[page] = true;
    const QStringList names = quick::buttonNames(m_panel, page);
    for (int i = 0; i < names.size(); ++i) {
        auto *b = new QuickButton(names[i], m_pages[page]);
        layOutButton(b, i);
        b->setText(m_captions.value(b->code()));
        // The button is captured so buttonClicked says which button was clicked.
        connect(b, &QuickButton::clicked, this, [this, b] { Q_EMIT buttonClicked(b); });
        connect(b, &QuickButton::mousePressed, this, &QuickPanel::buttonPressed);
        // A child added to a widget that is already visible stays hidden until it is shown.
        b->show();
        m_buttonOfCode.insert(b->code(), b);
        m_buttons << b;
    }
}

void QuickPanel::resizeEvent(QResizeEvent *) { arrange(); }

void QuickPanel::arrange()
{
    // Six tabs in rows of three give two rows: (6 + 2) / 3 = 2.
    const int rows = (count() + TabsPerRow - 1) / TabsPerRow;
    for (int i = 0; i < count(); ++i) {
        const int col = i % TabsPerRow;
        // Column edges come from integer division of the whole width, so columns tile without
        // gaps: width 100 gives 0..33, 33..66, 66..100.
        const int x0 = width() * col / TabsPerRow;
        const int x1 = width() * (col + 1) / TabsPerRow;
        m_tabButtons[i]->setGeometry(x0, (i / TabsPerRow) * m_tabHeight, x1 - x0, m_tabHeight);
    }
    // The stack sits below the tab rows, at y = 60 for 30 px tabs; its height is held at 0 when
    // the panel is shorter than the tabs.
    m_stack->setGeometry(0, rows * m_tabHeight, width(), qMax(0, height() - rows * m_tabHeight));
}

} // namespace sales
