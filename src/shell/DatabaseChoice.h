#pragma once

#include "db/Connection.h"

#include <functional>

namespace shell {

// The choice of the shop database, taken at the next start. Both choices
// release this computer's account slot, as the exit does, because the program
// ends right after them without its exit.
class DatabaseChoice
{
public:
    // "ACCESS": back to the file database "veritabani.db". The five server
    // values go only when the server was chosen.
    static void chooseFile();

    // "SQL": first tries to connect with the login (Error with the driver's
    // text, and nothing stored, when that fails); then stores the five
    // values, the password included, in the owner-only settings file.
    static void chooseServer(const db::ServerLogin &login);

    // how a login is tried (a real connection, closed again); tests replace it
    using ConnectionTry = std::function<void(const db::ServerLogin &)>;
    static void setConnectionTry(ConnectionTry tryLogin);

    // the login tried before storing waits no longer than this
    static constexpr int TryTimeoutSeconds = 5;
};

} // namespace shell
