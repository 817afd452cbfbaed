#pragma once

namespace frame {
class MainWindowServices;
}

namespace products {

// Wires the main window's product commands:
//  - `MenuYeniUrun` "Stok Ekle" (also Ctrl+U on the main window): the product
//    record window; mark, flag and check tests;
//  - `menuKategoriBilgileriD` "Stok Grup Ekle && Listele": the group window;
//    mark, flag and check tests;
//  - `menuUrunBilgileriD` "Stok Detay" (and `ToolButton12`): the product
//    editor; mark, flag and check tests;
//  - `N2` "Stok Birim Ekle && Listele": the units window; flag test;
//  - `menuFiyatDegisiklikleri` "Toplu Fiyat Değişiklikleri": the bulk price
//    change; no tests.
void installProductCommands(frame::MainWindowServices &main);

} // namespace products
