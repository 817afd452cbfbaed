/*
 * Shows the document's sources, sorted case-insensitively, each with its columns, and then a fixed
 * group of system texts. Each column or system row stores the text to insert under ReferenceRole.
 * Title rows store nothing, so reference() is empty for them, and neither the OK key nor a double
 * click closes the dialog on one. choose runs the dialog modally and returns the chosen text, or
 * an empty text when the dialog is cancelled.
 */
#include "FieldPicker.h"

#include "report/DesignBuilder.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace designer {

namespace {

constexpr int ReferenceRole = Qt::UserRole;

const struct {
    const char *caption;
    const char *text;
} SystemTexts[] = {
    {"Tarih", "[Date]"}, {"Saat", "[Time]"}, {"Sayfa No", "[Page#]"}, {"Satır No", "[Line#]"},
};

} // namespace

QString FieldPicker::fieldReference(const QString &source, const QString &column)
{
    // Column rows store this text, so it is what the dialog returns for them.
    return report::fieldText(source, column);
}

FieldPicker::FieldPicker(const QHash<QString, QStringList> &columns, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FieldPicker"));
    setWindowTitle(QStringLiteral("Alan Ekle"));
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("fieldList"));
    list->setHeaderHidden(true);
    QStringList sources = columns.keys();
    sources.sort(Qt::CaseInsensitive);
    for (const QString &source : std::as_const(sources)) {
        auto *top = new QTreeWidgetItem(list, {source});
        for (const QString &column : columns.value(source)) {
            auto *row = new QTreeWidgetItem(top, {column});
            row->setData(0, ReferenceRole, fieldReference(source, column));
        }
    }
    auto *system = new QTreeWidgetItem(list, {QStringLiteral("Sistem")});
    for (const auto &s : SystemTexts) {
        // The row shows both the caption and the text, but only the bare text is stored as the
        // reference.
        auto *row = new QTreeWidgetItem(system, {QStringLiteral("%1  %2").arg(QString::fromUtf8(s.caption), QLatin1String(s.text))});
        row->setData(0, ReferenceRole, QString::fromLatin1(s.text));
    }
    list->expandAll();

    auto *keys = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    keys->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ekle"));
    keys->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
    // Accepting is refused while a title row is current, so the dialog stays open instead of
    // returning an empty text as a choice.
    connect(keys, &QDialogButtonBox::accepted, this, [this] {
        if (!reference().isEmpty())
            accept();
    });
    connect(keys, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!reference().isEmpty())
            accept();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(keys);
    resize(360, 480);
}

QString FieldPicker::reference() const
{
    const QTreeWidgetItem *current = list->currentItem();
    return current ? current->data(0, ReferenceRole).toString() : QString();
}

QString FieldPicker::choose(const QHash<QString, QStringList> &columns, QWidget *parent)
{
    FieldPicker picker(columns, parent);
    // The reference is read after exec returns but while picker is still alive, because the tree
    // belongs to the dialog.
    return picker.exec() == QDialog::Accepted ? picker.reference() : QString();
}

} // namespace designer
