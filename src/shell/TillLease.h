#pragma once

#include "TillClaim.h"

#include <QObject>
#include <QTimer>

namespace shell {

// The run's hold on its till's name (TillClaim): taken at the start, kept
// fresh every TillClaim::RefreshSeconds while the program runs, given back
// when the lease goes (every end of the program that returns from its start).
// A claim found taken by another program ends this one with a message.
class TillLease : public QObject
{
public:
    explicit TillLease(db::Connection &connection, processid::Identity self = processid::current());
    ~TillLease() override;

    // Empty when the name is this program's for the run; else the refusal to
    // show, the other program's rows untouched.
    QString take();
    bool held() const { return m_held; }

    // what the second program is told; how to give it a name of its own
    static QString refusalText(const QString &station, const TillClaim::Holder &holder, bool sameMachine);
    // what a program is told whose name another program took over
    static QString lostText(const QString &station, const TillClaim::Holder &holder);
    // the settings line that gives a program its own till's name
    static QString ownNameHelp();

private:
    void refresh();

    TillClaim m_claim;
    QTimer m_timer;
    bool m_held = false;
};

} // namespace shell
