#pragma once

#include <QDateEdit>

namespace accounts {

// A date picker that shows nothing until it is clicked: its date is there
// (and used by whoever reads it) but counts as not chosen while blank.
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    DatePicker(const QDate &date, QWidget *parent = nullptr);

    bool chosen() const { return m_chosen; }
    // shows the date: the picker becomes chosen (`tarih1Click`, `tarih2Click`)
    void choose();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_chosen = false;
};

} // namespace accounts
