#pragma once

#include <QString>

namespace platform {

// The file of a helper program or module shipped beside the program: there,
// or, for a program run from elsewhere in the build tree (the tests), where the
// build made it (`builtAt`, none when the build names no place).
QString besideProgram(const QString &fileName, const char *builtAt = nullptr);

} // namespace platform
