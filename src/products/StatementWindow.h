#pragma once

#include "SalesStatements.h"
#include "StatementRows.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace products {

// What the two sales statements share: "Tüm Kayıtlar" / "Zaman Aralığı" with
// the pickers, "Göster", the two-column grid `sg`, the progress bar and
// "KAPAT". A stay-on-top window owned by the product editor; it takes part in
// the one-window flag while it is open.
class StatementWindow : public QWidget
{
    Q_OBJECT
public:
    ~StatementWindow() override;

    QRadioButton *tumKayitlar;
    QRadioButton *zamanAraligi;
    QDateEdit *tarih1;   // "Başlangıç"
    QDateEdit *tarih2;   // "Bitiş"
    QPushButton *BtnGosterS;
    QTableView *sg;
    QProgressBar *pBar;
    QPushButton *Button3;

public Q_SLOTS:
    void tumKayitlarClick();
    void zamanAraligiClick();
    void BtnGosterSClick();
    void Button3Click();

protected:
    StatementWindow(QWidget *owner, frame::MainWindowServices &main, const char *objectName, const QString &title,
                    const QString &firstColumn);
    // the name row above and the figures box below the grid
    void arrange(QLayout *nameRow, QGroupBox *figures);
    // a figure's caption and value label (the value carries the name)
    QLabel *addFigure(QGroupBox *figures, const char *name, const QString &caption);

    // "Göster": the date checks, then this
    virtual void showStatement(const products::StatementRange &range) = 0;
    // the display was reset: a statement still being read stops
    virtual void statementReset() {}
    // the figure labels to blank
    virtual QList<QLabel *> figures() const = 0;

    // the grid back to its one empty row, "Göster" enabled, the figures blank
    void resetDisplay();
    void fillGrid(const QList<QStringList> &rows);
    // the grid's rows from a source that gives them a page at a time as it scrolls
    void fillGrid(StatementRows::Source source);
    products::SalesStatements statements();

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    frame::MainWindowServices &m_main;

private:
    std::optional<products::StatementRange> checkedRange();

    frame::WorkingWindow *m_duties = nullptr;
    StatementRows *m_rows = nullptr;
};

} // namespace products
