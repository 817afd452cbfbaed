#pragma once

#include <QObject>

// A date box's calendar opens tall enough for its last row of days: Qt's own
// size for it leaves the sixth week cut at the bottom.
class CalendarFit : public QObject
{
    Q_OBJECT
public:
    // watches every date box of the application
    static void install(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
