// The product editor's statement and scale-file buttons.
#include "TformUrunBilgileriD.h"

#include "ScaleFile.h"

#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"

#include <QDir>

using namespace products;

void TformUrunBilgileriD::BitBtnTxtClick()
{
    dialogs::guarded([this] {
        // the working directory, as the scale's tools expect it
        const QString folder = QDir::currentPath();
        if (!ScaleFile::write(m_main.shop().connection(), folder)) {
            dialogs::information(QStringLiteral("Lütfen Önce Terazili Ürün Ekleyiniz."), {}, this);
            return;
        }
        dialogs::information(ScaleFile::successMessage(folder), {}, this);
    });
}
