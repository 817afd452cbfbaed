// The handlers of the staff window's three areas; the window's pages are built
// in TFormInsanKaynaklari.cpp.
#include "TFormInsanKaynaklari.h"

#include "StaffDocuments.h"
#include "StaffPayments.h"
#include "StaffRegister.h"
#include "StaffReports.h"

#include "core/Error.h"
#include "frame/WindowKit.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace staff {

using frame::kit::followGridRow;

namespace {

// Clears both ways a box can hold a value: index -1 drops the chosen item, and clearEditText
// removes text typed into an editable box.
void clearBox(QComboBox *box)
{
    box->setCurrentIndex(-1);
    box->clearEditText();
}

// "Delete" on a list: the current row after the Yes/No question titled "DORNIKA"
bool askDelete(db::DataSet &dataSet, const QTableView *grid, const QString &question, QWidget *parent)
{
    // When followGridRow fails, the question is never shown and the caller deletes nothing.
    if (!followGridRow(dataSet, grid))
        return false;
    return dialogs::askYesNo(question, QStringLiteral("DORNIKA"), parent);
}

// The same column is searched and sorted by. For example, typing "ay" into Edit21 lists the rows
// whose AdiSoyadi contains "ay", ordered by AdiSoyadi.
void search(db::DataSet &dataSet, const QString &column, const QString &text)
{
    // an emptied box lists every row, those without a name too
    if (text.isEmpty())
        dataSet.clearSearch();
    else
        dataSet.setSearch({column, db::Match::Contains, text});
    // The order is set on every call, including when the box is emptied, so the list stays sorted
    // by the searched column either way.
    dataSet.setOrder(column);
}

void printList(StaffReport &report, QWidget *parent)
{
    // prepare runs before preview, so a failed prepare shows no preview. An Error from either step
    // ends in an error box rather than leaving the handler.
    try {
        report.prepare();
        report.preview(parent);
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, parent);
    }
}

} // namespace

// -- staff ----------------------------------------------------------------------

void TFormInsanKaynaklari::BitBtn1Click()
{
    // Each entry field is copied into one StaffMember. The register stamps it with today() as its
    // record date.
    StaffMember m;
    m.adiSoyadi = Edit1->text();
    m.tel1 = Edit2->text();
    m.tel2 = Edit3->text();
    m.mail = Edit4->text();
    m.cinsiyet = ComboBox1->currentText();
    m.dogumTarihi = DateTimePicker5->date();
    m.adres = Memo1->toPlainText();
    m.tcNo = Edit6->text();
    m.adres2 = Memo2->toPlainText();
    m.vergiNo = Edit7->text();
    m.calismaSaatleri = Edit8->text();
    m.odemeAraligi = ComboBox2->currentText();
    m.baslamaTarihi = DateTimePicker6->date();
    m.sgkNo = Edit5->text();
    StaffRegister(qPersonel.connection()).save(m, today());
    // The list is re-read and the payment and document name boxes are refilled, so the new member
    // can be picked there at once.
    qPersonel.refresh();
    fillStaffNames();
    dialogs::information(QStringLiteral("Personel Başarıyla Kaydedildi."), {}, this);
    // The entry page is cleared only after a save and the message box.
    BitBtn7Click();
}

void TFormInsanKaynaklari::BitBtn7Click()
{
    // clearBox is used for ComboBox1 and ComboBox2 so that typed text goes as well as a chosen
    // item.
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        edit->clear();
    Memo1->clear();
    Memo2->clear();
    clearBox(ComboBox1);
    clearBox(ComboBox2);
    DateTimePicker1->setDate(today());
    DateTimePicker2->setDate(today());
}

void TFormInsanKaynaklari::Edit21Change() { search(qPersonel, QStringLiteral("AdiSoyadi"), Edit21->text()); }

void TFormInsanKaynaklari::BitBtn2Click()
{
    // The start-date filter goes through setFilter, separate from the name search's setSearch.
    // BitBtn10Click lifts it with clearFilter and leaves the search as it is.
    qPersonel.setFilter(db::daysBetween(QStringLiteral("BaslamaTarihi"), DateTimePicker1->date(), DateTimePicker2->date()));
}

void TFormInsanKaynaklari::BitBtn10Click() { qPersonel.clearFilter(); }

void TFormInsanKaynaklari::BitBtn3Click()
{
    // The report is built over qPersonel, the data set behind the staff list.
    StaffReport report = StaffReport::staffList(qPersonel);
    printList(report, this);
}

void TFormInsanKaynaklari::d1Click()
{
    if (!askDelete(qPersonel, DBGrid1, QStringLiteral("Seçilen Personeli silmek istediğinizden emin misiniz? ?"), this))
        return;
    qPersonel.remove(); // the member's payments and documents stay
    // The deleted member's name is dropped from the payment and document boxes.
    fillStaffNames();
}

// -- payments ---------------------------------------------------------------------

void TFormInsanKaynaklari::BitBtn8Click()
{
    StaffPayment p;
    p.personelAdi = ComboBox3->currentText();
    // The member's number is looked up from the name box, next to the name taken from the same
    // box.
    p.personelNo = chosenStaffNo(ComboBox3);
    p.odemeTuru = ComboBox4->currentText();
    p.odenenTarih = DateTimePicker7->date();
    p.hesapNo = Edit41->text();
    p.toplamTutar = Edit9->text();
    p.vergi = Edit10->text();
    p.netOdenen = Edit11->text();
    p.note = Memo3->toPlainText();
    // save returns a refusal text or nothing. On a refusal the entries stay as typed so the user
    // can correct them, and the list is neither re-read nor cleared.
    if (const auto refused = StaffPayments(qOdemeler.connection()).save(p, today())) {
        dialogs::warning(*refused, {}, this);
        fillStaffNames(); // a member deleted meanwhile is no longer offered
        return;
    }
    // Only a saved payment re-reads the list and clears the entry page.
    qOdemeler.refresh();
    dialogs::information(StaffPayments::savedMessage(), {}, this);
    BitBtn4Click();
}

void TFormInsanKaynaklari::BitBtn4Click()
{
    clearBox(ComboBox3);
    clearBox(ComboBox4);
    for (QLineEdit *edit : {Edit41, Edit9, Edit10, Edit11})
        edit->clear();
    Memo3->clear();
    DateTimePicker7->setDate(today());
}

// The payment list is re-read on every change of the name box.
void TFormInsanKaynaklari::ComboBox3Change() { qOdemeler.refresh(); }

void TFormInsanKaynaklari::Edit9Change()
{
    // When the rule yields nothing, Edit11 keeps whatever it showed.
    if (const auto net = StaffPayments::netAfterTotalChange(Edit9->text(), Edit10->text()))
        Edit11->setText(*net);
}

void TFormInsanKaynaklari::Edit10Change()
{
    // A change of the deduction uses its own rule over the same two texts. An empty result
    // likewise leaves the net untouched.
    if (const auto net = StaffPayments::netAfterDeductionChange(Edit9->text(), Edit10->text()))
        Edit11->setText(*net);
}

void TFormInsanKaynaklari::Edit42Change() { search(qOdemeler, QStringLiteral("PersonelAdi"), Edit42->text()); }

void TFormInsanKaynaklari::BitBtn5Click()
{
    // The filter is on OdenenTarih, the payment date, and BitBtn9Click lifts it.
    qOdemeler.setFilter(db::daysBetween(QStringLiteral("OdenenTarih"), DateTimePicker3->date(), DateTimePicker4->date()));
}

void TFormInsanKaynaklari::BitBtn9Click() { qOdemeler.clearFilter(); }

void TFormInsanKaynaklari::BitBtn6Click()
{
    StaffReport report = StaffReport::paymentList(qOdemeler);
    printList(report, this);
}

void TFormInsanKaynaklari::MenuItem2Click()
{
    // Unlike a staff deletion, no name boxes are refilled, since payments are not offered
    // anywhere.
    if (askDelete(qOdemeler, DBGrid2,
                  QStringLiteral("Seçilen Personel Ödemesini silmek istediğinizden emin misiniz? ?"), this))
        qOdemeler.remove();
}

// -- documents --------------------------------------------------------------------

QString TFormInsanKaynaklari::chooseDocumentFile()
{
    // The dialog is made once and kept in OpenDialog1, so each later choice reuses the same dialog
    // object.
    if (!OpenDialog1) {
        OpenDialog1 = platform::openFileDialog(this, QStringLiteral("Belge Seç"), {QStringLiteral("Tüm Dosyalar (*)")});
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    }
    // A cancelled dialog or an empty selection gives an empty string, which sLabelFX3Click treats
    // as no choice.
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return QString();
    return OpenDialog1->selectedFiles().constFirst();
}

void TFormInsanKaynaklari::sLabelFX3Click()
{
    // The checks run cheapest first: a member, then the name alone, then the file, then the name
    // with the file's extension. Any refusal leaves the earlier choice unchanged.
    if (ComboBox5->currentText().isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Personel Seçiniz"), {}, this);
        return;
    }
    const QString name = Edit12->text();
    if (const auto refused = StaffDocuments::nameRefusal(name)) {
        dialogs::information(*refused, {}, this);
        return;
    }
    const QString chosen = chooseDocumentFile();
    if (chosen.isEmpty())
        return;
    // with the chosen file's extension the name may grow too long
    if (const auto refused = StaffDocuments::nameRefusal(name, chosen)) {
        dialogs::information(*refused, {}, this);
        return;
    }
    // copied at "KAYDET", with its row: a user who stops here leaves no file behind
    m_chosenPath = chosen;
    // Edit14 only shows the path. The save uses m_chosenPath.
    Edit14->setText(chosen);
}

void TFormInsanKaynaklari::BitBtn11Click()
{
    // Checked again because Edit12 may have been edited since the file was chosen.
    if (const auto refused = StaffDocuments::nameRefusal(Edit12->text(), m_chosenPath)) {
        dialogs::information(*refused, {}, this);
        return;
    }
    // before the copy: a document of a member deleted since leaves no file behind
    const QString calisanNo = chosenStaffNo(ComboBox5);
    // With no number found for the box's text, the existence check is skipped.
    if (!calisanNo.isEmpty() && !StaffRegister(qPersonel.connection()).exists(calisanNo)) {
        dialogs::warning(StaffRegister::goneMessage(), {}, this);
        fillStaffNames();
        return;
    }
    StaffDocuments docs = documents();
    QString copyPath;
    // Without a chosen file the row is saved with an empty copy path and no copy is made.
    if (!m_chosenPath.isEmpty()) {
        // under the name the document is saved by, which may have changed since the choice
        copyPath = docs.copyPath(Edit12->text(), m_chosenPath);
        // another saved document's copy is replaced only when the user says so
        if (QFileInfo::exists(copyPath) && docs.isStoredCopy(copyPath)
            && !dialogs::askYesNo(StaffDocuments::replaceQuestion(), QStringLiteral("DORNIKA"), this))
            return;
        // A failed copy stops before any row is written.
        if (!docs.copy(m_chosenPath, copyPath)) {
            dialogs::warning(StaffDocuments::copyFailedMessage(), {}, this);
            return;
        }
    }
    StaffDocument d;
    d.calisanAdi = ComboBox5->currentText();
    d.calisanNo = calisanNo;
    d.dosyaAdi = Edit12->text();
    d.dosyaAciklamasi = Memo4->toPlainText();
    d.dosyaTarihi = DateTimePicker8->date();
    // The row keeps both the stored copy's path and the path the user chose.
    d.dosyaKonumu = copyPath;
    d.dosyaKonumu2 = m_chosenPath;
    docs.save(d);
    qDosyalar.refresh();
    dialogs::information(StaffDocuments::savedMessage(), {}, this);
    // The entry page is cleared, which also forgets m_chosenPath.
    BitBtn12Click();
}

void TFormInsanKaynaklari::BitBtn12Click()
{
    clearBox(ComboBox5);
    Edit12->clear();
    Edit14->clear();
    Memo4->clear();
    m_chosenPath.clear();
    DateTimePicker8->setDate(today());
}

void TFormInsanKaynaklari::Edit13Change() { search(qDosyalar, QStringLiteral("CalisanAdi"), Edit13->text()); }

void TFormInsanKaynaklari::Edit15Change() { search(qDosyalar, QStringLiteral("DosyaAdi"), Edit15->text()); }

void TFormInsanKaynaklari::BitBtn15Click()
{
    qDosyalar.setFilter(db::daysBetween(QStringLiteral("DosyaTarihi"), DateTimePicker9->date(), DateTimePicker10->date()));
}

void TFormInsanKaynaklari::BitBtn14Click() { qDosyalar.clearFilter(); }

void TFormInsanKaynaklari::DBGrid3DblClick()
{
    // The stored copy at DosyaKonumu is opened, not the originally chosen file.
    if (followGridRow(qDosyalar, DBGrid3))
        documents().open(qDosyalar.text(QStringLiteral("DosyaKonumu")));
}

void TFormInsanKaynaklari::N1Click()
{
    if (!askDelete(qDosyalar, DBGrid3, QStringLiteral("Seçilen kaydı silmek istediğinizden emin misiniz??"), this))
        return;
    // removeFile returns the message that is shown, whatever the outcome for the file.
    dialogs::information(documents().removeFile(qDosyalar.text(QStringLiteral("DosyaKonumu"))), {}, this);
    qDosyalar.remove(); // the row goes whatever became of its file
}

} // namespace staff
