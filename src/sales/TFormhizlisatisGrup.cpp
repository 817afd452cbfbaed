/*
 * A window for editing the captions of the quick-sale pages, with one line edit per page across
 * two panels of quick::PagesPerPanel pages each. At creation the edits are filled from
 * quick::pageNames. "Kaydet" writes every edit back through quick::savePageNames, and pushes the
 * saved pages' captions into the open sales screen, if there is one. The window sizes itself from
 * its natural size, registers a WorkingWindow and releases it on close, and is deleted when it
 * closes.
 */
#include "TFormhizlisatisGrup.h"

#include "QuickButtons.h"
#include "QuickPanel.h"
#include "SalesScreen.h"
#include "TFormUrunSatis.h"

#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QPushButton>

namespace sales {

namespace {

// Makes a bold label at the given point size, for the title and the two panel headings.
QLabel *heading(const QString &text, int points, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFormhizlisatisGrup::TFormhizlisatisGrup(frame::MainWindowServices &main, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), m_main(main)
{
    setObjectName(QStringLiteral("FormhizlisatisGrup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Hızlı Satış Grupları"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(10);
    grid->addWidget(heading(QStringLiteral("Hızlı Satış Grup Adı"), 14, this), 0, 0, 1, 4, Qt::AlignHCenter);
    // Edits are appended panel by panel, so index i belongs to panel i / PagesPerPanel, page i %
    // PagesPerPanel. BitBtn1Click relies on this order when it maps a saved index back to a tab.
    for (int panel = 0; panel < 2; ++panel) {
        grid->addWidget(heading(panel == 0 ? QStringLiteral("HIZLI BUTON-1") : QStringLiteral("HIZLI BUTON-2"), 11, this), 1,
                        panel * 2, 1, 2, Qt::AlignHCenter);
        for (int page = 0; page < quick::PagesPerPanel; ++page) {
            auto *edit = new QLineEdit(this);
            // Names run Edit1, Edit2, … in creation order, so the second panel's first edit is
            // EditPagesPerPanel+1.
            edit->setObjectName(QStringLiteral("Edit%1").arg(edits.size() + 1));
            edit->setMinimumWidth(160);
            edits << edit;
            // Rows 0 and 1 hold the headings, so each page takes row page + 2. Each panel takes
            // two columns: its labels in panel * 2 and its edits in panel * 2 + 1.
            grid->addWidget(new QLabel(QStringLiteral("HIZLI SATIŞ GRUP %1 :").arg(page + 1), this), page + 2, panel * 2);
            grid->addWidget(edit, page + 2, panel * 2 + 1);
        }
    }
    BitBtn1 = new QPushButton(QStringLiteral("Kaydet"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumSize(110, 36);
    // a close key of its own: without a window manager there is no title bar
    auto *close = new QPushButton(QStringLiteral("KAPAT"), this);
    close->setObjectName(QStringLiteral("Kapat"));
    close->setMinimumSize(110, 36);
    auto *keys = new QHBoxLayout;
    keys->addStretch(1);
    keys->addWidget(BitBtn1);
    keys->addWidget(close);
    // The keys sit in the row after the last page and span all four columns.
    grid->addLayout(keys, quick::PagesPerPanel + 2, 0, 1, 4);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormhizlisatisGrup::BitBtn1Click);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    FormCreate();
}

TFormhizlisatisGrup *TFormhizlisatisGrup::open(frame::MainWindowServices &main)
{
    auto *window = new TFormhizlisatisGrup(main, main.mainWidget());
    window->show();
    return window;
}

// Measures the natural size before scaling and then resizes from it, so the screen factor is
// applied only once. The window is then centred and registered as a working window.
void TFormhizlisatisGrup::FormCreate()
{
    adjustSize();
    const QSize natural = size();
    screenscale::scaleToScreen(this, 1024);
    // the layout already grew the window with its children: scaled once, from its natural size
    resize(natural * screenscale::factor(1024, screen()));
    screenscale::centreOnScreen(this);
    m_duties = new frame::WorkingWindow(this, m_main, {true, false, false, QString(), {}});
    db::Connection &c = m_main.shop().connection();
    quick::createSecondPanelRows(c);
    const QList<std::optional<QString>> names = quick::pageNames(c);
    // Stops at the shorter list: edits beyond the names stay empty, and a name that is nullopt is
    // shown as an empty text.
    for (int i = 0; i < edits.size() && i < names.size(); ++i)
        edits[i]->setText(names[i].value_or(QString()));
}

void TFormhizlisatisGrup::BitBtn1Click()
{
    QStringList names;
    for (QLineEdit *e : edits)
        names << e->text();
    // Only the indexes returned as saved are pushed to the sales screen; names keeps the same
    // order as edits.
    const QList<int> saved = quick::savePageNames(m_main.shop().connection(), names);
    // the sales screen shows the new names at once
    if (TFormUrunSatis *screen = salesScreen()) {
        // Worked example with k pages per panel: a saved index of 1 sets tab 1 of sayfaQova, while
        // index k + 1 sets tab 1 of sayfaQova2.
        for (int i : saved)
            (i < quick::PagesPerPanel ? screen->sayfaQova : screen->sayfaQova2)
                ->setTabText(i % quick::PagesPerPanel, quick::pageCaption(i, names[i]));
    }
    dialogs::message(QStringLiteral("İşleminiz Başarılı Bir Şekilde Kaydedilmiştir."), QString(), this);
}

void TFormhizlisatisGrup::keyPressEvent(QKeyEvent *event)
{
    // no key preview: Esc reaches the window only while none of its controls has the focus
    if (event->key() == Qt::Key_Escape && (!focusWidget() || focusWidget() == this)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormhizlisatisGrup::closeEvent(QCloseEvent *event)
{
    // Hands back the WorkingWindow before the close is accepted; the window itself is then deleted
    // because of WA_DeleteOnClose.
    m_duties->release();
    event->accept();
}

} // namespace sales
