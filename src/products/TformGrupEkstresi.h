#pragma once

#include "StatementWindow.h"

#include <memory>

class QComboBox;

namespace products {

// "Grup Ekstresi": how much of each product of a group was sold, for all
// sales or a range of days, with the group's quantity, revenue and profit.
// Opened from the product editor, which names the group by its number.
class TformGrupEkstresi : public StatementWindow
{
    Q_OBJECT
public:
    TformGrupEkstresi(QWidget *editor, frame::MainWindowServices &main);

    // What the editor does by ticking `GrupEkstresiUrun` and writing its
    // chosen group into the group box.
    void setGroup(int kategoriNo);

    QComboBox *GrupAdi;   // "Grup Adı :", its items carrying their KategoriNo
    QLabel *Label1;       // "Toplam Satış Miktarı :"
    QLabel *Label2;       // "Toplam Ciro :"
    QLabel *Label7;       // "Toplam Kar :"

public Q_SLOTS:
    void GrupAdiChange();

protected:
    void showStatement(const products::StatementRange &range) override;
    void statementReset() override { m_reader.reset(); }
    QList<QLabel *> figures() const override { return {Label1, Label2, Label7}; }

private:
    // the group the box names; 0 when it names none
    int chosenGroup() const;
    // Sums the reader's next span and asks for the one after at the next
    // turn of the event loop, so the window answers between them; the
    // figures show once all are summed.
    void sumSpans(const std::shared_ptr<GroupStatementReader> &reader);

    // the statement shown, read as the grid scrolls; none after a reset
    std::shared_ptr<GroupStatementReader> m_reader;
};

} // namespace products
