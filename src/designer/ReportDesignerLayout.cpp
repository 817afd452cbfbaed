// The designer's controls and their places.
#include "ReportDesigner.h"

#include "DesignModel.h"
#include "DesignTree.h"
#include "PageView.h"
#include "PropertyPanel.h"

#include "report/DocumentCatalogue.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace designer {

namespace {

// Makes every key in the designer: a named button that is never the window's default and that Tab
// reaches but a click does not focus. Focus therefore stays in the page or in the property box
// being edited.
QPushButton *key(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter in a typed value must not press a key of the window
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// A sunken vertical rule that splits the tool bar into the add keys, the copy and delete keys, and
// the undo keys.
QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// Builds every control before anything is wired: the tool bar, a three-pane splitter (tree, page,
// properties) and a bottom bar. m_model must already be set, because the tree, the page view and
// the property panel are all made over it. It fills the public pointers that the rest of the
// designer reaches.
void ReportDesigner::build()
{
    addTextButton = key(QStringLiteral("addTextButton"), QStringLiteral("Metin Ekle"), this);
    addLineButton = key(QStringLiteral("addLineButton"), QStringLiteral("Çizgi Ekle"), this);
    addPictureButton = key(QStringLiteral("addPictureButton"), QStringLiteral("Resim Ekle"), this);
    addBarcodeButton = key(QStringLiteral("addBarcodeButton"), QStringLiteral("Barkod Ekle"), this);
    fieldButton = key(QStringLiteral("fieldButton"), QStringLiteral("Alan Ekle"), this);
    duplicateButton = key(QStringLiteral("duplicateButton"), QStringLiteral("Çoğalt"), this);
    deleteButton = key(QStringLiteral("deleteButton"), QStringLiteral("Sil"), this);
    undoButton = key(QStringLiteral("undoButton"), QStringLiteral("Geri Al"), this);
    redoButton = key(QStringLiteral("redoButton"), QStringLiteral("Yinele"), this);
    openButton = key(QStringLiteral("openButton"), QStringLiteral("Dosya Aç..."), this);
    undoButton->setToolTip(QStringLiteral("Ctrl+Z"));
    redoButton->setToolTip(QStringLiteral("Ctrl+Y"));
    zoomBox = new QComboBox(this);
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    // Each zoom entry shows its percent as text and keeps the bare number as item data. For
    // example, the text "%150" carries 150.
    for (int percent : {50, 75, 100, 150, 200, 300, 400})
        zoomBox->addItem(QStringLiteral("%%1").arg(percent), percent);

    auto *tools = new QHBoxLayout;
    tools->setSpacing(6);
    for (QPushButton *b : {addTextButton, addLineButton, addPictureButton, addBarcodeButton, fieldButton})
        tools->addWidget(b);
    tools->addWidget(separator(this));
    tools->addWidget(duplicateButton);
    tools->addWidget(deleteButton);
    tools->addWidget(separator(this));
    tools->addWidget(undoButton);
    tools->addWidget(redoButton);
    tools->addStretch(1);

    tree = new DesignTree(*m_model, this);
    // The page view gets its parent from the scroll area's setWidget below, not here.
    pageView = new PageView(*m_model);
    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    m_pageArea->setWidget(pageView);
    // The page keeps its own size, centred across and aligned to the top, over a dark background
    // that marks the paper's edge.
    m_pageArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pageArea->setBackgroundRole(QPalette::Dark);
    properties = new PropertyPanel(*m_model);
    auto *propertyArea = new QScrollArea(this);
    propertyArea->setWidget(properties);
    propertyArea->setObjectName(QStringLiteral("propertyArea"));
    propertyArea->setWidgetResizable(true);
    // the panel's boxes are never cut at the side: the area is as wide as they need
    propertyArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For example, a panel needing 260 pixels, a 17-pixel scroll bar and a 1-pixel frame give a
    // minimum of 260 + 17 + 2 = 279.
    propertyArea->setMinimumWidth(properties->minimumSizeHint().width()
                                  + propertyArea->verticalScrollBar()->sizeHint().width() + 2 * propertyArea->frameWidth());

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(tree);
    split->addWidget(m_pageArea);
    split->addWidget(propertyArea);
    // Only the page pane takes extra width when the window grows; the tree and the properties keep
    // theirs.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setStretchFactor(2, 0);
    // The starting widths are 180 for the tree, 700 for the page and the property area's minimum.
    // No pane can then be dragged down to nothing.
    split->setSizes({180, 700, propertyArea->minimumWidth()});
    split->setChildrenCollapsible(false);

    note = new QLabel(m_kind.previewNote, this);
    note->setObjectName(QStringLiteral("previewNote"));
    note->setWordWrap(true);
    // The note line shows only for a document kind that has a preview note.
    note->setVisible(!m_kind.previewNote.isEmpty());
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("statusText"));
    previewButton = key(QStringLiteral("previewButton"), QStringLiteral("Önizleme"), this);
    saveButton = key(QStringLiteral("saveButton"), QStringLiteral("Kaydet"), this);
    okButton = key(QStringLiteral("okButton"), QStringLiteral("Tamam"), this);
    cancelButton = key(QStringLiteral("cancelButton"), QStringLiteral("İptal"), this);
    // the zoom and the file keys below the page: the bar above stays within 1024 pixels
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Yakınlık"), this));
    bottom->addWidget(zoomBox);
    auto *texts = new QVBoxLayout;
    texts->addWidget(note);
    texts->addWidget(status);
    // The note and status texts take the bar's spare width, stacked between the zoom box and the
    // keys.
    bottom->addLayout(texts, 1);
    for (QPushButton *b : {openButton, previewButton, saveButton, okButton, cancelButton}) {
        // Each of the five bottom keys is at least 100 pixels wide.
        b->setMinimumWidth(100);
        bottom->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(tools);
    // The splitter takes all spare height; the two bars keep their natural heights.
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
}

} // namespace designer
