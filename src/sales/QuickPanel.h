#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QPushButton>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;

namespace sales {

// A quick-sale button: its caption (product name, line break, price) wraps
// inside the button. It paints its own rounded face and is no QPushButton, so
// the sales screen's style sheet matches none of the 384 of them: a styled
// button keeps its own rules, palette and brushes, about 12 KB each.
class QuickButton : public QAbstractButton
{
    Q_OBJECT
public:
    QuickButton(const QString &name, QWidget *parent);
    int code() const { return m_code; }

Q_SIGNALS:
    // any mouse button, before the click that a left press leads to
    void mousePressed(sales::QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_code;
};

// One panel of quick-sale buttons (`sayfaQova`, `sayfaQova2`): six pages of
// 32 buttons, chosen by tab buttons laid out in rows of three. A page's
// buttons are made when the page is first shown: most pages of the twelve are
// never opened in a day, and each button costs memory and start-up time.
class QuickPanel : public QWidget
{
    Q_OBJECT
public:
    QuickPanel(int panel, QWidget *parent);

    int count() const { return int(m_pages.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget *page(int index) const { return m_pages.value(index); }
    QString tabText(int index) const;
    void setTabText(int index, const QString &text);
    void setTabIcons(bool on);
    void setTabHeight(int height);
    void setTabFontPoints(int points);
    // page height (the area below the tabs)
    int pageHeight() const;
    // the buttons made so far, page by page in the order the pages were shown
    const QList<QuickButton *> &buttons() const { return m_buttons; }
    // The caption of the button with this code (a code of the other panel
    // changes nothing); kept for a page not made yet.
    void setCaption(int code, const QString &caption);
    // every caption at once, by code: a button of this panel not given one is emptied
    void setCaptions(const QHash<int, QString> &captions);
    // 8 rows of 4 on every page, for the given page height
    void layOutButtons(int pageHeight, int fontPoints);

Q_SIGNALS:
    void currentChanged(int index);
    // a button's click and its press (any mouse button, before the click)
    void buttonClicked(sales::QuickButton *button);
    void buttonPressed(sales::QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();
    void makeButtons(int page);
    void layOutButton(QuickButton *button, int index) const;
    static constexpr int TabsPerRow = 3;

    int m_panel;
    QHash<int, int> m_pageOfCode;
    QHash<int, QString> m_captions;
    QHash<int, QuickButton *> m_buttonOfCode;
    QList<bool> m_made;
    // the buttons' place and font, set by layOutButtons()
    bool m_laidOut = false;
    int m_layoutWidth = 0;
    int m_layoutHeight = 0;
    QFont m_buttonFont;

    int m_tabHeight = 30;
    QButtonGroup *m_tabs;
    QList<QPushButton *> m_tabButtons;
    QStackedWidget *m_stack;
    QList<QWidget *> m_pages;
    QList<QuickButton *> m_buttons;
};

} // namespace sales
