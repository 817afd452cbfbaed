#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every window can be closed from inside it, also where no window manager
// draws a title bar: Esc closes it, asking first when typed input would be
// lost. Windows whose Parts give Esc another job do not use this.
//
//   closefrominside::onEscape(this);                        // typed text asks first
//   closefrominside::onEscape(this, [this] { return false; }); // nothing to lose
namespace closefrominside {

// true when a line or text box of the window holds text the user typed and
// the window has not saved (the box's modified flag)
bool typedInputUnsaved(const QWidget *window);

// Esc anywhere in the window closes it; when inputWouldBeLost() (by default
// typedInputUnsaved) says so, the user is asked first.
void onEscape(QWidget *window, std::function<bool()> inputWouldBeLost = {});

// the question asked
QString question();

} // namespace closefrominside
