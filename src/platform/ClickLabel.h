#pragma once

#include <QLabel>

// A label that reports a left click (the alert strips and their close images,
// a link-like label that starts a command).
// A disabled label ignores clicks.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
