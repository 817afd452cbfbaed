/*
 * Shows how much of each product in one group was sold, together with the group's total quantity,
 * revenue and profit. The constructor fills an editable combo with group names and their numbers.
 * showStatement asks the statement service for a reader of the chosen group and range, and the
 * grid pulls product rows from that reader page by page as it scrolls. sumSpans meanwhile totals
 * the reader's spans, one per turn of the event loop, and writes the three figures once every span
 * is summed. m_reader holds the statement on show; a reset or a newer statement replaces it, which
 * ends the summing chain of the older reader.
 */
#include "TformGrupEkstresi.h"

#include "GroupsAndUnits.h"
#include "frame/WindowKit.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QTimer>

namespace products {

using namespace frame::kit;

TformGrupEkstresi::TformGrupEkstresi(QWidget *editor, frame::MainWindowServices &main)
    : StatementWindow(editor, main, "formGrupEkstresi", QStringLiteral("Grup Ekstresi"), QStringLiteral("Ürün Adı"))
{
    GrupAdi = named<QComboBox>(this, "GrupAdi");
    GrupAdi->setEditable(true);
    GrupAdi->setInsertPolicy(QComboBox::NoInsert);
    GrupAdi->setMinimumWidth(260);
    // Each item's data is the group's KategoriNo, which setGroup looks up and chosenGroup returns.
    for (const GroupName &group : groupNames(main.shop().connection(), GroupOrder::ByName))
        GrupAdi->addItem(group.kategoriAdi, group.kategoriNo);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(namedLabel(this, "Label5", QStringLiteral("Grup Adı :")));
    nameRow->addWidget(GrupAdi, 1);

    auto *box = named<QGroupBox>(this, "GroupBox1");
    box->setTitle(QStringLiteral("Gruba Göre Satış Detayı"));
    Label1 = addFigure(box, "Label1", QStringLiteral("Toplam Satış Miktarı :"));
    Label2 = addFigure(box, "Label2", QStringLiteral("Toplam Ciro :"));
    Label7 = addFigure(box, "Label7", QStringLiteral("Toplam Kar :"));
    arrange(nameRow, box);

    // Any change to the box's text, typed or picked, clears the shown statement, so the figures
    // never belong to a group other than the one named.
    connect(GrupAdi, &QComboBox::editTextChanged, this, &TformGrupEkstresi::GrupAdiChange);
    resetDisplay();
}

void TformGrupEkstresi::setGroup(int kategoriNo)
{
    // findData gives -1 for a number no item carries, which leaves the box with no current item.
    GrupAdi->setCurrentIndex(GrupAdi->findData(kategoriNo));
    resetDisplay();
    BtnGosterS->setFocus();
}

void TformGrupEkstresi::GrupAdiChange() { resetDisplay(); }

int TformGrupEkstresi::chosenGroup() const
{
    const QString text = GrupAdi->currentText();
    int index = GrupAdi->currentIndex();
    // typed rather than picked: the first group of that name
    if (index < 0 || GrupAdi->itemText(index) != text)
        index = GrupAdi->findText(text, Qt::MatchExactly);
    // Text that matches no item gives 0.
    return index >= 0 ? GrupAdi->itemData(index).toInt() : 0;
}

void TformGrupEkstresi::showStatement(const StatementRange &range)
{
    // the currency symbol is left as the program holds it
    if (GrupAdi->currentText().isEmpty())
        return;
    // The reader is shared by the grid's page callback and the queued summing steps, so it stays
    // alive for each of them even after m_reader has moved on to a newer statement.
    auto reader = std::shared_ptr<GroupStatementReader>(statements().groupReader(chosenGroup(), range));
    m_reader = reader;
    fillGrid([reader](int count) {
        QList<QStringList> rows;
        // a page read as the grid scrolls: a failure is shown and ends the list
        dialogs::guarded([&] {
            for (const GroupStatement::Product &p : reader->nextPage(count))
                rows << QStringList{p.name, trtext::formatShort(p.quantity)};
        });
        return rows;
    });
    // qMax keeps the range at least 0..1, because a 0..0 range would turn the bar into a busy
    // indicator when the reader has no spans.
    pBar->setRange(0, qMax(1, reader->spanCount()));
    pBar->setValue(0);
    sumSpans(reader);
}

void TformGrupEkstresi::sumSpans(const std::shared_ptr<GroupStatementReader> &reader)
{
    // The comparison is by pointer, so a queued step of an older statement stops here instead of
    // writing its totals over the new one.
    if (m_reader != reader)
        return; // another statement, or none, is shown now
    reader->sumNextSpan();
    if (!reader->summed()) {
        pBar->setValue(reader->spansSummed());
        // The zero-delay timer lets paints and input run between spans, and guarded reports a
        // failure in any later step.
        QTimer::singleShot(0, this, [this, reader] { dialogs::guarded([this, &reader] { sumSpans(reader); }); });
        return;
    }
    const GroupStatementReader::Totals &t = reader->totals();
    Label1->setText(trtext::formatShort(t.total));
    Label2->setText(trtext::formatCurrency(t.revenue));
    Label7->setText(trtext::formatCurrency(t.profit));
    pBar->setValue(pBar->maximum());
}

} // namespace products
