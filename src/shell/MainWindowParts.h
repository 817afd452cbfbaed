#pragma once

class QWidget;

namespace report {
struct Design;
}

namespace shell {

// What the main window shows that belongs to folders above the shell.
// Program start implements it over them and hands it to the main window;
// without it the stock strips print no list and there is no customer display.
class MainWindowParts
{
public:
    virtual ~MainWindowParts() = default;

    // the design of the A4 product list (`frxReportuRUNLER`) the stock strips print
    virtual report::Design productListDesign() = 0;

    // the customer display `Form2` for a second monitor; nullptr: none
    virtual QWidget *createCustomerDisplay() = 0;
};

} // namespace shell
