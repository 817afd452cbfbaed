// The product editor's statement and scale-file buttons.
#include "TformUrunBilgileriD.h"

#include "ScaleFile.h"
#include "TformGrupEkstresi.h"
#include "TformUrunlereGoreS.h"
#include "frame/WindowKit.h"

#include "db/DataSet.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QDir>

namespace products {

using namespace frame::kit;

void TformUrunBilgileriD::stokEkstreClick()
{
    // Any row still being edited in the grid is committed before the statement opens. An empty
    // list has no current product, so nothing opens.
    m_model->commitPendingRow();
    if (m_list->isEmpty())
        return;
    // The QPointer turns null once the statement window is destroyed. While it still exists,
    // m_main.next() is called instead of creating a second window. Either way the window is
    // brought to the front and told the current product.
    if (m_stokEkstresi)
        m_main.next();
    else
        m_stokEkstresi = new TformUrunlereGoreS(this, m_main);
    showInFront(m_stokEkstresi);
    m_stokEkstresi->setProduct(m_list->currentKey());
}

void TformUrunBilgileriD::BitBtn4Click()
{
    // The group statement needs a chosen group. The group's number is read from the chosen item's
    // data.
    if (ComboKategoriler->currentText().isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Önce Grup Seçiniz."), {}, this);
        ComboKategoriler->setFocus();
        return;
    }
    if (m_grupEkstresi)
        m_main.next();
    else
        m_grupEkstresi = new TformGrupEkstresi(this, m_main);
    showInFront(m_grupEkstresi);
    m_grupEkstresi->setGroup(ComboKategoriler->currentData().toInt());
}

void TformUrunBilgileriD::BitBtnTxtClick()
{
    dialogs::guarded([this] {
        // the working directory, as the scale's tools expect it
        const QString folder = QDir::currentPath();
        // A false result from ScaleFile::write is shown as a request to add products with a scale
        // first. Otherwise the success message for the folder is shown.
        if (!ScaleFile::write(m_main.shop().connection(), folder)) {
            dialogs::information(QStringLiteral("Lütfen Önce Terazili Ürün Ekleyiniz."), {}, this);
            return;
        }
        dialogs::information(ScaleFile::successMessage(folder), {}, this);
    });
}

} // namespace products
