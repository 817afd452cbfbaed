#pragma once

#include "products/ProductPicker.h"

#include <QObject>

namespace frame {
class MainWindowServices;
}

namespace sales {

class TFormUrunSatis;

// What the sales screen does with a product chosen in the product picker. Each
// opening has its own target, a child of the screen, gone with the picker.

// "Ürün Seç / Listele": the pick is added to the open sale as a scan of it
// would be; the screen takes no input while the picker is open.
class SaleProductPick : public QObject, public products::ProductPickTarget
{
    Q_OBJECT
public:
    static void open(frame::MainWindowServices &main, TFormUrunSatis &screen);

    void productPicked(const products::PickedProduct &product) override;
    void productPickerClosed() override;

private:
    explicit SaleProductPick(TFormUrunSatis &screen);
    TFormUrunSatis &m_screen;
};

// An empty quick-sale button, or "Ürünü Değiştir": the picked product goes on
// the button with this code (its `HizliButonNo`); the screen stays usable.
class QuickButtonPick : public QObject, public products::ProductPickTarget
{
    Q_OBJECT
public:
    static void open(frame::MainWindowServices &main, QObject &screen, int code);

    int code() const { return m_code; }
    void productPicked(const products::PickedProduct &product) override;
    void productPickerClosed() override;

private:
    QuickButtonPick(frame::MainWindowServices &main, QObject &screen, int code);
    frame::MainWindowServices &m_main;
    int m_code;
};

} // namespace sales
