#pragma once

#include <optional>

namespace db {
class Connection;
}

namespace sales {

// What the quick-sale buttons do with the product table: the product a code
// stands for, taking a product off its button, and what a press leads to.
class QuickButtonActions
{
public:
    enum class Press { Add, OpenPicker, Nothing };

    explicit QuickButtonActions(db::Connection &connection) : m_connection(connection) {}

    // the product on a button: the lowest `UrunNo` holding the code, as the captions count it
    std::optional<int> productOn(int code);
    // the product leaves its button (`HizliButonNo` emptied, by key)
    void takeOff(int urunNo);

    // a press on a button of panel 0 or 1; an empty first-panel button stays
    // inert for the restricted cashier
    static Press pressOf(bool assigned, int panel, bool restrictedCashier);
    // the panel of a code: 0 for 101..332, 1 for 501..692
    static int panelOf(int code) { return code >= 500 ? 1 : 0; }

private:
    db::Connection &m_connection;
};

} // namespace sales
