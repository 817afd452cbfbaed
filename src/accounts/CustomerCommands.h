#pragma once

namespace frame {
class MainWindowServices;
}

namespace accounts {

// Wires the main window's customer commands:
// `MenuYeniMusteri` "Müşteri Ekle" (and its tool button "CARİ/MÜŞTERİ\r\nEKLE"):
//   the customer record window, with the mark, flag and check tests;
// `MenuAylikOdemeler` "Cari Finans" (and its tool button `ToolButton4`): the
//   customer list, with the mark, flag and check tests;
// `CariGrup` "Cari Grubu Ekle && Listele": the customer groups window, with the flag test.
void installCustomerCommands(frame::MainWindowServices &main);

} // namespace accounts
