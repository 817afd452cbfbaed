/*
 * Shows one form whose rows suit what the model has chosen (the page, a band or an item) and
 * writes entered values back to the model. fill() copies the model into the boxes whenever the
 * selection or the design changes, with m_filling set so the change signals those copies raise
 * commit nothing. commitPage, commitBand and commitItem each read the boxes, build a changed copy
 * and hand it to the model. A problem string the model returns is shown as a warning and the form
 * is refilled, so the boxes show the design as it still stands.
 */
#include "PropertyPanel.h"

#include "DesignModel.h"

#include "frame/WindowKit.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace designer {

namespace {

// Suggestions only: the family box is editable, so any other name can be typed.
const QStringList Families = {QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                              QStringLiteral("Tahoma"), QStringLiteral("Verdana")};
// The first entry is empty, for a text item shown without a format.
const QStringList Formats = {QString(), QStringLiteral("%2.2n"), QStringLiteral("%2.0n"), QStringLiteral("dd.mm.yyyy"),
                             QStringLiteral("hh:nn"), QStringLiteral("dd.mm.yyyy hh:nn")};

using frame::kit::named;

} // namespace

PropertyPanel::PropertyPanel(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("propertyPanel"));
    build();
    connect(&m_model, &DesignModel::selectionChanged, this, &PropertyPanel::fill);
    connect(&m_model, &DesignModel::designChanged, this, &PropertyPanel::fill);
    // Run once here so the rows and values match the model before any signal arrives.
    fill();
}

// Every millimetre box is made alike: two decimals, a step of the model's snap, the Turkish locale
// (a comma as the decimal separator) and a value taken only once it is entered.
QDoubleSpinBox *PropertyPanel::length(const QString &name)
{
    auto *spin = named(new QDoubleSpinBox(this), name);
    // wide bounds: a value out of the design's range is told by the check, not cut quietly
    spin->setRange(-99999, 99999);
    spin->setDecimals(2);
    spin->setSingleStep(DesignModel::Snap);
    spin->setSuffix(QStringLiteral(" mm"));
    spin->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    spin->setKeyboardTracking(false);   // taken on Enter or on leaving the box
    return spin;
}

void PropertyPanel::build()
{
    title = named(new QLabel(this), QStringLiteral("propertyTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);

    pageWidth = length(QStringLiteral("pageWidth"));
    pageHeight = length(QStringLiteral("pageHeight"));
    marginLeft = length(QStringLiteral("marginLeft"));
    marginTop = length(QStringLiteral("marginTop"));
    marginRight = length(QStringLiteral("marginRight"));
    marginBottom = length(QStringLiteral("marginBottom"));
    bandHeight = length(QStringLiteral("bandHeight"));
    itemX = length(QStringLiteral("itemX"));
    itemY = length(QStringLiteral("itemY"));
    itemWidth = length(QStringLiteral("itemWidth"));
    itemHeight = length(QStringLiteral("itemHeight"));
    itemText = named(new QLineEdit(this), QStringLiteral("itemText"));
    itemText->setToolTip(QStringLiteral("Köşeli ayraç içinde alan ve sistem metinleri: [Date], [Time], [Page#], [Line#]"));
    itemFormat = named(new QComboBox(this), QStringLiteral("itemFormat"));
    itemFormat->setEditable(true);
    itemFormat->addItems(Formats);
    itemFormat->setToolTip(QStringLiteral("%2.2n: 1.234,50   dd.mm.yyyy: tarih   hh:nn: saat"));
    fontFamily = named(new QComboBox(this), QStringLiteral("fontFamily"));
    fontFamily->setEditable(true);
    fontFamily->addItems(Families);
    fontSize = named(new QDoubleSpinBox(this), QStringLiteral("fontSize"));
    // The font size gets the same wide bounds, locale and entry-only tracking as the length boxes,
    // at one decimal, in points.
    fontSize->setRange(-999, 9999);
    fontSize->setDecimals(1);
    fontSize->setSingleStep(1);
    fontSize->setSuffix(QStringLiteral(" pt"));
    fontSize->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    fontSize->setKeyboardTracking(false);
    fontBold = named(new QCheckBox(QStringLiteral("Kalın"), this), QStringLiteral("fontBold"));
    alignment = named(new QComboBox(this), QStringLiteral("alignment"));
    alignment->addItems({QStringLiteral("Sola"), QStringLiteral("Ortaya"), QStringLiteral("Sağa")});
    // The four frame boxes sit in this one widget so showRows can hide or show them as a single
    // row.
    m_frameRow = new QWidget(this);
    // two by two: the panel stays narrow beside the page
    auto *frames = new QGridLayout(m_frameRow);
    frames->setContentsMargins(0, 0, 0, 0);
    frameLeft = named(new QCheckBox(QStringLiteral("Sol"), m_frameRow), QStringLiteral("frameLeft"));
    frameTop = named(new QCheckBox(QStringLiteral("Üst"), m_frameRow), QStringLiteral("frameTop"));
    frameRight = named(new QCheckBox(QStringLiteral("Sağ"), m_frameRow), QStringLiteral("frameRight"));
    frameBottom = named(new QCheckBox(QStringLiteral("Alt"), m_frameRow), QStringLiteral("frameBottom"));
    frames->addWidget(frameLeft, 0, 0);
    frames->addWidget(frameTop, 0, 1);
    frames->addWidget(frameRight, 1, 0);
    frames->addWidget(frameBottom, 1, 1);
    // a long font name or format widens no box past the panel
    for (QComboBox *box : {itemFormat, fontFamily, alignment}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
    }
    lineWidth = length(QStringLiteral("lineWidth"));
    // Steps by 0.1 mm instead of the snap.
    lineWidth->setSingleStep(0.1);
    showText = named(new QCheckBox(QStringLiteral("Barkodun altında yazsın"), this), QStringLiteral("showText"));
    pictureButton = named(new QPushButton(QStringLiteral("Resim Seç..."), this), QStringLiteral("pictureButton"));
    // Enter after a typed position must not open the file dialog
    pictureButton->setAutoDefault(false);

    // The rows are added once, in this order; showRows later only hides or shows them, found by
    // their field widget.
    m_form = new QFormLayout(this);
    m_form->setContentsMargins(8, 8, 8, 8);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->addRow(title);
    m_form->addRow(QStringLiteral("Sayfa Genişliği"), pageWidth);
    m_form->addRow(QStringLiteral("Sayfa Yüksekliği"), pageHeight);
    m_form->addRow(QStringLiteral("Sol Kenar"), marginLeft);
    m_form->addRow(QStringLiteral("Üst Kenar"), marginTop);
    m_form->addRow(QStringLiteral("Sağ Kenar"), marginRight);
    m_form->addRow(QStringLiteral("Alt Kenar"), marginBottom);
    m_form->addRow(QStringLiteral("Bant Yüksekliği"), bandHeight);
    m_form->addRow(QStringLiteral("Soldan (X)"), itemX);
    m_form->addRow(QStringLiteral("Üstten (Y)"), itemY);
    m_form->addRow(QStringLiteral("Genişlik"), itemWidth);
    m_form->addRow(QStringLiteral("Yükseklik"), itemHeight);
    m_form->addRow(QStringLiteral("Metin"), itemText);
    m_form->addRow(QStringLiteral("Biçim"), itemFormat);
    m_form->addRow(QStringLiteral("Yazı Tipi"), fontFamily);
    m_form->addRow(QStringLiteral("Boyut"), fontSize);
    m_form->addRow(QString(), fontBold);
    m_form->addRow(QStringLiteral("Hizalama"), alignment);
    m_form->addRow(QStringLiteral("Çerçeve"), m_frameRow);
    m_form->addRow(QStringLiteral("Çizgi Kalınlığı"), lineWidth);
    m_form->addRow(QString(), showText);
    m_form->addRow(QString(), pictureButton);

    // valueChanged also fires on every setValue from fill, which is why each commit first returns
    // while m_filling is set.
    for (QDoubleSpinBox *spin : {pageWidth, pageHeight, marginLeft, marginTop, marginRight, marginBottom})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &PropertyPanel::commitPage);
    connect(bandHeight, &QDoubleSpinBox::valueChanged, this, &PropertyPanel::commitBand);
    for (QDoubleSpinBox *spin : {itemX, itemY, itemWidth, itemHeight, fontSize, lineWidth})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &PropertyPanel::commitItem);
    connect(itemText, &QLineEdit::editingFinished, this, &PropertyPanel::commitItem);
    // An editable combo commits both when an entry is picked and when text typed into its line
    // edit is finished.
    connect(itemFormat, &QComboBox::activated, this, &PropertyPanel::commitItem);
    connect(itemFormat->lineEdit(), &QLineEdit::editingFinished, this, &PropertyPanel::commitItem);
    connect(fontFamily, &QComboBox::activated, this, &PropertyPanel::commitItem);
    connect(fontFamily->lineEdit(), &QLineEdit::editingFinished, this, &PropertyPanel::commitItem);
    connect(alignment, &QComboBox::activated, this, &PropertyPanel::commitItem);
    // clicked rather than toggled, so setChecked in fill emits nothing here.
    for (QCheckBox *box : {fontBold, frameLeft, frameTop, frameRight, frameBottom, showText})
        connect(box, &QCheckBox::clicked, this, &PropertyPanel::commitItem);
    connect(pictureButton, &QPushButton::clicked, this, &PropertyPanel::pictureRequested);
}

void PropertyPanel::showRows()
{
    // Three modes: an item; the page when no item is chosen and the Page band is; a band when no
    // item and any other band is chosen.
    const report::Item *item = m_model.selectedItem();
    const bool page = !item && m_model.selection().band.kind == report::BandKind::Page;
    const bool band = !item && !page;
    // Text is a placeholder for the no-item case only: every kind flag below also needs item, so
    // with no item all item rows are hidden.
    const auto kind = item ? item->kind : report::ItemKind::Text;
    const bool text = item && kind == report::ItemKind::Text;
    const bool barcode = item && kind == report::ItemKind::Barcode;
    const bool picture = item && kind == report::ItemKind::Picture;
    const bool line = item && kind == report::ItemKind::Line;
    // Each pair is a row's field and whether it shows; a Line item, for example, shows only X, Y,
    // width, height and line width.
    const QList<std::pair<QWidget *, bool>> rows = {
        {pageWidth, page}, {pageHeight, page}, {marginLeft, page}, {marginTop, page}, {marginRight, page},
        {marginBottom, page}, {bandHeight, band}, {itemX, item}, {itemY, item}, {itemWidth, item},
        {itemHeight, item}, {itemText, text || barcode}, {itemFormat, text}, {fontFamily, text || barcode},
        {fontSize, text || barcode}, {fontBold, text || barcode}, {alignment, text}, {m_frameRow, text || picture},
        {lineWidth, text || picture || line}, {showText, barcode}, {pictureButton, picture}};
    for (const auto &[widget, visible] : rows)
        m_form->setRowVisible(widget, visible);
}

void PropertyPanel::fill()
{
    // Set before any setValue, so the commits reached through the boxes' signals return at once.
    m_filling = true;
    showRows();
    const report::Design &d = m_model.design();
    const ItemRef &chosen = m_model.selection();
    // Only the boxes of the current mode are set; boxes of the hidden rows keep old values, and
    // the commit for the current mode does not read them.
    if (const report::Item *item = m_model.selectedItem()) {
        title->setText(report::bandTitle(chosen.band) + QStringLiteral(" › ") + report::itemTitle(*item, chosen.index));
        itemX->setValue(item->rect.x());
        itemY->setValue(item->rect.y());
        itemWidth->setValue(item->rect.width());
        itemHeight->setValue(item->rect.height());
        itemText->setText(item->text);
        // Back to the start so a long text shows its beginning.
        itemText->setCursorPosition(0);
        itemFormat->setEditText(item->format);
        fontFamily->setEditText(item->font.family);
        fontSize->setValue(item->font.size);
        fontBold->setChecked(item->font.bold);
        // The combo's index is the HAlign value cast to int, here and in commitItem, so its three
        // entries must stay in the enum's order.
        alignment->setCurrentIndex(int(item->align));
        frameLeft->setChecked(item->frame.sides & report::FrameLeft);
        frameTop->setChecked(item->frame.sides & report::FrameTop);
        frameRight->setChecked(item->frame.sides & report::FrameRight);
        frameBottom->setChecked(item->frame.sides & report::FrameBottom);
        // One box serves two fields: a line's own width, or the frame width of any other kind.
        lineWidth->setValue(item->kind == report::ItemKind::Line ? item->lineWidth : item->frame.width);
        showText->setChecked(item->showText);
    } else if (chosen.band.kind == report::BandKind::Page) {
        title->setText(d.page.endless ? QStringLiteral("Sayfa (rulo: boyu içeriği kadar)") : QStringLiteral("Sayfa"));
        pageWidth->setValue(d.page.width);
        pageHeight->setValue(d.page.height);
        marginLeft->setValue(d.page.margins.left);
        marginTop->setValue(d.page.margins.top);
        marginRight->setValue(d.page.margins.right);
        marginBottom->setValue(d.page.margins.bottom);
    } else {
        title->setText(report::bandTitle(chosen.band));
        bandHeight->setValue(report::bandHeight(d, chosen.band));
    }
    m_filling = false;
}

void PropertyPanel::tell(const QString &problem)
{
    // An empty string means the model took the change.
    if (problem.isEmpty())
        return;
    dialogs::warning(problem, {}, window());
    // Puts the model's values back in place of what was typed and refused.
    fill();
}

void PropertyPanel::commit()
{
    // Only item values are taken here; with no item chosen nothing happens.
    if (m_model.selectedItem())
        commitItem();
}

void PropertyPanel::commitPage()
{
    if (m_filling)
        return;
    // Starts from the current page so fields the panel has no box for are kept as they are.
    report::PageSetup page = m_model.design().page;
    page.width = pageWidth->value();
    page.height = pageHeight->value();
    // Left, top, right, bottom: the same order fill reads them in.
    page.margins = {marginLeft->value(), marginTop->value(), marginRight->value(), marginBottom->value()};
    tell(m_model.setPage(page));
}

void PropertyPanel::commitBand()
{
    if (m_filling)
        return;
    // The band is taken from the model's selection, not kept by the panel.
    tell(m_model.setBandHeight(m_model.selection().band, bandHeight->value()));
}

namespace {

// The box's value; the item's own where the box shows it only rounded (a
// type of 13 pixels is 9,75 pt, shown 9,8): an item merely chosen is not changed.
double typedOr(const QDoubleSpinBox *box, double own)
{
    // rounded as the box rounds what it is given
    return box->value() == QString::number(own, 'f', box->decimals()).toDouble() ? own : box->value();
}

} // namespace

void PropertyPanel::commitItem()
{
    const report::Item *current = m_model.selectedItem();
    // The m_filling test comes first because fill's own setValue calls reach this slot too.
    if (m_filling || !current)
        return;
    // A copy of the chosen item, so fields this kind has no row for are kept unchanged.
    report::Item item = *current;
    const QRectF &r = current->rect;
    // typedOr keeps the precise value when the box only shows it rounded: an X of 10.004 mm shows
    // 10.00, the box holds 10, which equals the rounded 10.004, so 10.004 stays and choosing an
    // item changes nothing.
    item.rect = QRectF(typedOr(itemX, r.x()), typedOr(itemY, r.y()), typedOr(itemWidth, r.width()),
                       typedOr(itemHeight, r.height()));
    if (item.kind == report::ItemKind::Text || item.kind == report::ItemKind::Barcode) {
        item.text = itemText->text();
        item.font.family = fontFamily->currentText().trimmed();
        item.font.size = typedOr(fontSize, current->font.size);
        item.font.bold = fontBold->isChecked();
    }
    if (item.kind == report::ItemKind::Text) {
        item.format = itemFormat->currentText().trimmed();
        item.align = report::HAlign(alignment->currentIndex());
    }
    if (item.kind == report::ItemKind::Text || item.kind == report::ItemKind::Picture) {
        // The sides are rebuilt from the four boxes as an OR of the Frame bits; an unticked box
        // adds 0.
        item.frame.sides = (frameLeft->isChecked() ? report::FrameLeft : 0) | (frameTop->isChecked() ? report::FrameTop : 0)
                           | (frameRight->isChecked() ? report::FrameRight : 0)
                           | (frameBottom->isChecked() ? report::FrameBottom : 0);
        item.frame.width = typedOr(lineWidth, current->frame.width);
    }
    if (item.kind == report::ItemKind::Line)
        item.lineWidth = typedOr(lineWidth, current->lineWidth);
    if (item.kind == report::ItemKind::Barcode)
        item.showText = showText->isChecked();
    // The whole edited item goes to the model as one change, with its label for the undo stack.
    tell(m_model.setItem(m_model.selection(), item, QStringLiteral("Özellik")));
}

} // namespace designer
