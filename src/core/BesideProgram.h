#pragma once

#include <QString>
#include <QtGlobal>

namespace core {

// The file of a helper program or module shipped beside the program: there,
// or, for a program run from elsewhere in the build tree (the tests), where the
// build made it (`builtAt`, none when the build names no place).
QString besideProgram(const QString &fileName, const char *builtAt = nullptr);

// An entry of a module beside the program (found as besideProgram finds it),
// loaded at its first use and kept loaded; null when the module or the entry
// cannot be loaded. What the first screen does not need lives in such
// modules, so its libraries are no part of the program's start.
QFunctionPointer moduleEntry(const QString &fileName, const char *builtAt, const char *entry);

} // namespace core
