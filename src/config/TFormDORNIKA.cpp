/*
 * Builds the settings window from the SettingRows table and keeps its edits in step with the
 * settings file. The constructor makes three tabs and the close button, FormCreate fills the theme
 * list and reads the file, and the built-in style sheet comes last. Every delete, the factory
 * reset and the theme write go through SettingsStore and end in report(), which reads every shown
 * value again before saying whether the file changed. Picking a theme only previews it on this
 * window; BitBtn1 stores it.
 */
#include "TFormDORNIKA.h"

#include "ConfigLook.h"

#include "platform/CloseFromInside.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"
#include "platform/SettingsNames.h"
#include "platform/Themes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace config {

namespace {

// Caption of the success and error messages; the delete questions use kQuestionTitle instead.
const QString kTitle = QStringLiteral("DORNIKA CONFIG");
const QString kDone = QStringLiteral("İşleminiz Başarılı bir şekilde gerçekleştirildi.");
const QString kQuestionTitle = QStringLiteral("SİL");

// left column rows, then the right column's, in design pixels
constexpr int RowTop = 16;
// Row n of a column has its top at RowTop + RowStep × n: the left column's fifteenth row (n = 14)
// sits at 16 + 32 × 14 = 464, and the right column's two rows at 16 and 48.
constexpr int RowStep = 32;
constexpr int RowHeight = 25;
struct Column {
    int labelLeft, labelWidth, editLeft, editWidth, buttonLeft;
};
// Left column: label 4..230, edits 232..453, Sil button 456..513 (57 wide). The right column
// starts at 522, and its button ends at 901, inside the 928-wide window.
constexpr Column LeftColumn{4, 226, 232, 221, 456};
constexpr Column RightColumn{522, 106, 632, 209, 844};
// the first of two edits in one row (the scale's state beside its port)
constexpr int StateEditWidth = 80;

} // namespace

// Stays on top: started while DORNIKA shows its full-screen sales screen,
// which stays on top itself, a plain window would open hidden behind it.
TFormDORNIKA::TFormDORNIKA(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormDORNIKA"));
    setWindowTitle(QStringLiteral("DORNIKA CONFİG"));
    setFixedSize(928, 564);
    setFont(look::font(16));

    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(sPageControl1);

    buildSettingsTab();
    buildResetTab();
    buildThemeTab();
    // at the tabs' right, over the window: a tab widget's corner would cut it to its own height
    kapat = new QPushButton(QStringLiteral("KAPAT"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    // the window only shows values: nothing typed is lost
    closefrominside::onEscape(this, [] { return false; });
    FormCreate();
    // last: controls made under a style sheet would keep the application's font
    setStyleSheet(look::builtIn());
    // sized under the look, within the tab row
    kapat->ensurePolished();
    const int tabRow = sPageControl1->tabBar()->sizeHint().height();
    // Two average character widths of room are added beside the text, and the height is at most
    // two pixels less than the tab row. The button is placed 4 pixels from the right edge and 1
    // from the top, then raised over the tab widget made before it.
    const QSize key(kapat->sizeHint().width() + 2 * kapat->fontMetrics().averageCharWidth(),
                    qMin(kapat->sizeHint().height(), tabRow - 2));
    kapat->setGeometry(width() - key.width() - 4, 1, key.width(), key.height());
    kapat->raise();
}

void TFormDORNIKA::buildSettingsTab()
{
    sTabSheet1 = new QWidget(sPageControl1);
    sTabSheet1->setObjectName(QStringLiteral("sTabSheet1"));
    sPageControl1->addTab(sTabSheet1, QStringLiteral("VERİ TABANI AYARLARI"));

    // Next row index for the left [0] and right [1] column, each counting from zero.
    int rowOf[2] = {0, 0};
    for (const SettingRow &row : settingRows()) {
        const Column &c = row.rightColumn ? RightColumn : LeftColumn;
        const int top = RowTop + RowStep * rowOf[row.rightColumn ? 1 : 0]++;

        auto *label = new QLabel(row.label, sTabSheet1);
        label->setGeometry(c.labelLeft, top, c.labelWidth, RowHeight);

        int left = c.editLeft;
        for (qsizetype i = 0; i < row.edits.size(); ++i) {
            const bool last = i == row.edits.size() - 1;
            // Every edit but the last is StateEditWidth wide, and the last fills to the column's
            // edit end. For example, the scale row's state edit takes 232..312 and its port
            // 316..453 (232 + 221 − 316 = 137 wide).
            const int width = last ? c.editLeft + c.editWidth - left : StateEditWidth;
            auto *edit = new QLineEdit(sTabSheet1);
            edit->setObjectName(QLatin1String(row.edits[i].name));
            edit->setGeometry(left, top, width, RowHeight);
            left += width + 4;
        }

        auto *button = new QPushButton(QStringLiteral("Sil"), sTabSheet1);
        button->setObjectName(QLatin1String(row.button));
        button->setGeometry(c.buttonLeft, top, 57, RowHeight);
        // The database row asks first, and every other row deletes at once. The lambda holds a
        // reference into settingRows()'s static table, which outlives the window.
        if (row.asksFirst)
            connect(button, &QPushButton::clicked, this, &TFormDORNIKA::sBitBtn1Click);
        else
            connect(button, &QPushButton::clicked, this, [this, &row] { removeRow(row); });
    }
}

void TFormDORNIKA::buildResetTab()
{
    sTabSheet2 = new QWidget(sPageControl1);
    sTabSheet2->setObjectName(QStringLiteral("sTabSheet2"));
    sPageControl1->addTab(sTabSheet2, QStringLiteral("FABRİKA AYARLARINA DÖN"));

    sBitBtn11 = new QPushButton(QStringLiteral("FABRİKA AYARLARINA\nDÖN"), sTabSheet2);
    sBitBtn11->setObjectName(QStringLiteral("sBitBtn11"));
    sBitBtn11->setFixedSize(537, 137);
    sBitBtn11->setFont(look::font(45));
    connect(sBitBtn11, &QPushButton::clicked, this, &TFormDORNIKA::sBitBtn11Click);

    auto *centre = new QGridLayout(sTabSheet2);
    centre->addWidget(sBitBtn11, 0, 0, Qt::AlignCenter);
}

void TFormDORNIKA::buildThemeTab()
{
    sTabSheet3 = new QWidget(sPageControl1);
    sTabSheet3->setObjectName(QStringLiteral("sTabSheet3"));
    sPageControl1->addTab(sTabSheet3, QStringLiteral("TEMA AYARLARI"));

    Image1 = new QLabel(sTabSheet3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // Drawn once to fit 900×500; the label centres the pixmap and does not rescale it.
    Image1->setPixmap(look::themePicture(QSize(900, 500)));

    sLabel1 = new QLabel(QStringLiteral("TEMA SEÇ"), sTabSheet3);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    // The window's 16-pixel font, made bold.
    QFont bold = font();
    bold.setBold(true);
    sLabel1->setFont(bold);

    sComboBox1 = new QComboBox(sTabSheet3);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setFixedWidth(209);
    // only a change the user makes previews a theme, not the selection made at start
    connect(sComboBox1, &QComboBox::activated, this, &TFormDORNIKA::sComboBox1Change);

    BitBtn1 = new QToolButton(sTabSheet3);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Tüm Programa Uygula"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn1->setIconSize(QSize(48, 48));
    BitBtn1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    BitBtn1->setFixedSize(209, 113);
    connect(BitBtn1, &QToolButton::clicked, this, &TFormDORNIKA::BitBtn1Click);

    auto *controls = new QVBoxLayout;
    controls->addStretch(1);
    controls->addWidget(sLabel1);
    controls->addWidget(sComboBox1);
    controls->addSpacing(8);
    controls->addWidget(BitBtn1);
    controls->addStretch(1);

    // the picture lies behind the controls, both centred in the tab
    auto *page = new QGridLayout(sTabSheet3);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(Image1, 0, 0);
    // Image1 was made before the controls, so as siblings the controls are drawn over it; the
    // shared cell gives both the same centre.
    page->addLayout(controls, 0, 0, Qt::AlignCenter);
}

void TFormDORNIKA::FormCreate()
{
    sComboBox1->addItems(themes::available());
    if (sComboBox1->count() > 0)
        sComboBox1->setCurrentIndex(0);

    // The store is set up before showStored makes the first read.
    m_settings.create();
    showStored();
}

void TFormDORNIKA::showStored()
{
    const QHash<QString, QString> values = readAtStart(m_settings);
    for (const SettingRow &row : settingRows()) {
        for (const RowEdit &e : row.edits) {
            // Looked up by the objectName buildSettingsTab gave, among the first tab's children.
            auto *edit = sTabSheet1->findChild<QLineEdit *>(QLatin1String(e.name));
            edit->setText(shownText(e.setting, values.value(e.setting)));
        }
    }
}

void TFormDORNIKA::removeRow(const SettingRow &row)
{
    report(removeValues(m_settings, row.removes));
}

void TFormDORNIKA::sBitBtn1Click()
{
    const QString question =
        QStringLiteral("Veritabanını sildiğiniz takdirde Access veritabanına geçecektir.\r"
                       "Veritabanınıza herhangi bir müdahale yapmaz, sadece devre dışı bırakır.\r"
                       "Yine de kabul ediyor musunuz?");
    if (!dialogs::askYesNo(question, kQuestionTitle, this))
        return;
    // Only rows marked asksFirst are deleted here; in the table that is the database row, whose
    // removes hold the five database names.
    for (const SettingRow &row : settingRows()) {
        if (row.asksFirst)
            removeRow(row);
    }
}

void TFormDORNIKA::sBitBtn11Click()
{
    const QString question = QStringLiteral("Fabrika Ayarlarına döndüğünüz takdirde her şey silinecektir.\r"
                                            "Veritabanınıza müdahale edilmeyecektir.\r"
                                            "Yine de kabul ediyor musunuz?");
    if (!dialogs::askYesNo(question, kQuestionTitle, this))
        return;
    // One report for the whole reset: true only when every one of the twenty-one removes
    // succeeded, with the rest still tried after a failure.
    report(removeValues(m_settings, factoryResetValues()));
}

void TFormDORNIKA::sComboBox1Change()
{
    // a file that gives no theme leaves the tool in its own look
    const QString sheet = themes::styleSheet(sComboBox1->currentText());
    // The preview replaces the window's whole style sheet, and nothing is stored until BitBtn1.
    setStyleSheet(sheet.isEmpty() ? look::builtIn() : sheet);
}

void TFormDORNIKA::BitBtn1Click()
{
    // Stores the combo's current name as TEMA; report then rereads the file, so the TEMA edit
    // shows it.
    report(m_settings.write(setting::TEMA, sComboBox1->currentText()));
}

void TFormDORNIKA::report(bool done)
{
    // what the file holds now, whatever went
    showStored();
    if (done) {
        dialogs::message(kDone, kTitle, this);
        return;
    }
    // Names the settings file the store works on.
    dialogs::error(QStringLiteral("İşleminiz gerçekleştirilemedi: ayar dosyası değiştirilemedi.\r%1")
                       .arg(m_settings.filePath()),
                   kTitle, this);
}

void TFormDORNIKA::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show centres the window; a later show keeps wherever it was.
    if (!m_centred) {
        m_centred = true;
        screenscale::centreOnScreen(this);
    }
}

} // namespace config
