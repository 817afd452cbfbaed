#pragma once

#include <QString>
#include <stdexcept>

// An error whose message is shown to the user as it stands (Turkish text or a
// driver's error). Thrown by the layers; caught by a window or by the
// application's one error dialog.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
