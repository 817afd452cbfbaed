#pragma once

class QWidget;

namespace frame {

// Windows opened over a screen block its input while they are open. A screen
// with its own guard (a writable `inputBlocked` property) keeps its look and is
// not repainted; any other window is disabled, as Qt does it.
void blockInput(QWidget *screen, bool blocked);
bool isInputBlocked(const QWidget *screen);

} // namespace frame
