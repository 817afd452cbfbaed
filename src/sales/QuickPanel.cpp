#include "QuickPanel.h"

#include "QuickButtons.h"
#include "SalesPictures.h"
#include "SalesScreenLayout.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace sales {

QuickButton::QuickButton(const QString &name, QWidget *parent)
    : QPushButton(parent), m_code(quick::codeOf(name))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void QuickButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(3, 2, -3, -2);
    QString shown = text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    p.setPen(option.palette.buttonText().color());
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, shown);
}

void QuickButton::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(this, event->button(), event->globalPosition().toPoint());
    QPushButton::mousePressEvent(event);
}

QuickPanel::QuickPanel(int panel, QWidget *parent)
    : QWidget(parent), m_tabs(new QButtonGroup(this)), m_stack(new QStackedWidget(this))
{
    setObjectName(panel == 0 ? QStringLiteral("sayfaQova") : QStringLiteral("sayfaQova2"));
    m_tabs->setExclusive(true);
    for (int i = 0; i < quick::PagesPerPanel; ++i) {
        auto *tab = new QPushButton(this);
        tab->setObjectName(objectName() + QStringLiteral("Tab%1").arg(i + 1));
        tab->setCheckable(true);
        tab->setFocusPolicy(Qt::NoFocus);
        m_tabs->addButton(tab, i);
        m_tabButtons << tab;

        auto *page = new QWidget;
        page->setObjectName(quick::pageName(panel, i));
        m_stack->addWidget(page);
        m_pages << page;
        for (const QString &name : quick::buttonNames(panel, i))
            m_buttons << new QuickButton(name, page);
    }
    m_tabButtons.first()->setChecked(true);
    connect(m_tabs, &QButtonGroup::idClicked, this, &QuickPanel::setCurrentIndex);
}

int QuickPanel::currentIndex() const { return m_stack->currentIndex(); }

void QuickPanel::setCurrentIndex(int index)
{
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
        f.setPointSize(qMax(1, points));
        tab->setFont(f);
        tab->setIconSize(QSize(points + 6, points + 6));
    }
}

int QuickPanel::pageHeight() const { return m_stack->height(); }

void QuickPanel::layOutButtons(int height, int fontPoints)
{
    QFont f = font();
    f.setPointSize(fontPoints);
    f.setBold(true);
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setGeometry(quickButtonRect(i % quick::ButtonsPerPage, width(), height));
        m_buttons[i]->setFont(f);
    }
}

void QuickPanel::resizeEvent(QResizeEvent *) { arrange(); }

void QuickPanel::arrange()
{
    const int rows = (count() + TabsPerRow - 1) / TabsPerRow;
    for (int i = 0; i < count(); ++i) {
        const int col = i % TabsPerRow;
        const int x0 = width() * col / TabsPerRow;
        const int x1 = width() * (col + 1) / TabsPerRow;
        m_tabButtons[i]->setGeometry(x0, (i / TabsPerRow) * m_tabHeight, x1 - x0, m_tabHeight);
    }
    m_stack->setGeometry(0, rows * m_tabHeight, width(), qMax(0, height() - rows * m_tabHeight));
}

} // namespace sales
