/*
 * Builds the about dialog and the frame the help window reuses: a fixed-size, stay-on-top dialog
 * with a caption, a content column and a centred "Tamam" button. The public constructor fills the
 * content with the logo, name, version and slogan, scales the dialog to the screen and records
 * itself in a file-level pointer that AboutBox() returns. The destructor clears that pointer only
 * while it still names this instance. Each show centres the dialog again.
 */
#include "TAboutBox.h"

#include "ShellPictures.h"

#include "platform/ScreenScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {
TAboutBox *g_aboutBox = nullptr;
constexpr int DesignWidth = 1335;
}

TAboutBox *AboutBox() { return g_aboutBox; }

TAboutBox::TAboutBox(QWidget *parent, const QString &caption, QSize clientSize) : QDialog(parent)
{
    buildFrame(caption, clientSize);
}

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    buildFrame(QStringLiteral("DORNIKA"), QSize(306, 316));

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setPixmap(shellpictures::render(QStringLiteral("logo"), QSize(120, 120)));

    ProductName = new QLabel(QStringLiteral("DORNIKA"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setAlignment(Qt::AlignCenter);
    QFont big = font();
    big.setPixelSize(26);
    big.setBold(true);
    ProductName->setFont(big);

    Version = new QLabel(QStringLiteral("Sürüm %1").arg(QStringLiteral(DORNIKA_VERSION)), this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setAlignment(Qt::AlignCenter);

    Comments = new QLabel(QStringLiteral("Satıştan stoğa, cariden faturaya: dükkânınız tek programda."), this);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setAlignment(Qt::AlignCenter);
    Comments->setWordWrap(true);
    QFont slogan = font();
    slogan.setItalic(true);
    Comments->setFont(slogan);

    content()->addWidget(ProgramIcon);
    content()->addWidget(ProductName);
    content()->addWidget(Version);
    content()->addSpacing(8);
    content()->addWidget(Comments);
    content()->addStretch(1);
    screenscale::scaleToScreen(this, DesignWidth);
    // Registering comes last, so AboutBox() never returns a box still being built.
    g_aboutBox = this;
}

TAboutBox::~TAboutBox()
{
    // A later about box may have replaced the pointer; clearing it only when it still names this
    // one keeps that newer box reachable.
    if (g_aboutBox == this)
        g_aboutBox = nullptr;
}

void TAboutBox::buildFrame(const QString &caption, QSize clientSize)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(12);
    setFont(f);

    // The content layout gets stretch 1 above the button row, so extra height goes to the content
    // and the button stays at the bottom.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    m_content = new QVBoxLayout;
    column->addLayout(m_content, 1);

    OKButton = new QPushButton(QStringLiteral("Tamam"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setMinimumSize(90, 30);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // Equal stretches on both sides centre the button.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(OKButton);
    row->addStretch(1);
    column->addLayout(row);
}

void TAboutBox::OKButtonClick() { close(); }

void TAboutBox::showEvent(QShowEvent *event)
{
    // Centring on every show places the dialog again each time it is reopened, not only the first
    // time.
    screenscale::centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace shell
