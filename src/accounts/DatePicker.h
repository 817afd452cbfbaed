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
    // a click on the arrow reaches the picker, one on the text its line edit
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString textFromDateTime(const QDateTime &dateTime) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    bool m_chosen = false;
};

} // namespace accounts
