/*
 * Computes the sales screen's widget rectangles from the width W, the height H and the bottom
 * strip's height C, storing each by name in a ScreenGeometry. Most widgets are placed against
 * others by reading back their rounded rectangles, so the order of place calls matters. A widget
 * read before its own place call still gives its earlier rectangle. Sizes are percentages of the
 * work-area width A and the panel height R. Font sizes and panel figures come back in
 * LayoutFigures, and quickButtonRect tiles a quick-button page.
 */
#include "SalesScreenLayout.h"

#include <cmath>

namespace sales {

// nearbyint follows the current rounding mode: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value)
{
    // the default rounding direction is to nearest, ties to even
    return int(std::nearbyint(value));
}

void ScreenGeometry::place(const QString &name, double l, double t, double w, double h)
{
    // Each coordinate is rounded on its own, so round(l) + round(w) can differ from round(l + w)
    // by one pixel.
    m_rects.insert(name, QRect(roundHalfEven(l), roundHalfEven(t), roundHalfEven(w), roundHalfEven(h)));
}

LayoutFigures layOutSalesScreen(ScreenGeometry &g, int W, int H, int C)
{
    LayoutFigures f;
    // -- quick-button panels and the bottom strip --------------------------
    const int P = g.right(QStringLiteral("Image12")) + 4;
    for (const char *panel : {"sayfaQova", "sayfaQova2"})
        g.place(QLatin1String(panel), P, 0, W - P, H - C - 4);
    // R and A are read back from the rounded panel. With W=1366, H=768, C=40 and P=900, the panel
    // is 466 by 724, so A=900 and R=724.
    const double R = g.height(QStringLiteral("sayfaQova"));
    const double A = W - g.width(QStringLiteral("sayfaQova"));
    f.panelLeft = P;
    f.panelHeight = int(R);
    f.workWidth = int(A);
    // Tab height is 8.22% of R, so R=724 gives 59.51 and rounds to 60. The tab font is 1366 * 11 /
    // 1000 = 15.03, so 15 points.
    f.tabHeight = roundHalfEven(R * 8.22 / 100);
    f.tabFontPoints = roundHalfEven(W * 11.0 / 1000);
    f.tabIcons = W >= 1201;

    // The strip starts right under the panels, at the top y = R.
    const int strip = int(R);
    g.place(QStringLiteral("sSpeedButton2"), W - g.width(QStringLiteral("sSpeedButton2")), strip,
            g.width(QStringLiteral("sSpeedButton2")), C);
    QString toTheRight = QStringLiteral("sSpeedButton2");
    // Each button is right-aligned against the one placed before it, starting from sSpeedButton2
    // at the right edge.
    for (const char *name : {"sSpeedButton1", "sSpeedButton3", "hizlimenu1", "hizlimenu2"}) {
        const QString n = QLatin1String(name);
        // the two panel switches share one place, left of "MENÜLER"
        const QString anchor = n == QLatin1String("hizlimenu2") ? QStringLiteral("sSpeedButton3") : toTheRight;
        g.place(n, g.left(anchor) - g.width(n), strip, g.width(n), C);
        toTheRight = n;
    }
    g.place(QStringLiteral("Label15"), g.left(QStringLiteral("Label15")), strip, g.width(QStringLiteral("Label15")),
            g.height(QStringLiteral("Label15")));
    const int dateHeight = g.height(QStringLiteral("Label14"));
    // Label14 sits offset right and down by its own height from Label15's new top.
    g.place(QStringLiteral("Label14"), g.left(QStringLiteral("Label14")) + dateHeight,
            g.top(QStringLiteral("Label15")) + dateHeight, g.width(QStringLiteral("Label14")), dateHeight);

    // -- the work area --------------------------------------------------------
    const auto a = [A](double percent) { return A * percent / 100; };
    const auto r = [R](double percent) { return R * percent / 100; };
    const auto S = [](const char *name) { return QLatin1String(name); };

    // BitBtn14 is placed further down, so Edit2 goes right of BitBtn14's earlier rectangle.
    g.place(S("Edit2"), g.right(S("BitBtn14")), g.top(S("Edit2")), a(8.31), r(6.66));
    int x = 0;
    for (const char *name : {"BitBtn3", "BitBtn10", "BitBtn9", "BitBtn8", "BitBtn7", "BitBtn6", "BitBtn5", "BitBtn4"}) {
        // Eight buttons run left to right from x=0, each 10.21% of A wide and as tall as Edit2's
        // new height.
        g.place(S(name), x, g.top(S(name)), a(10.21), g.height(S("Edit2")));
        x = g.right(S(name));
    }
    for (const char *name : {"BitBtn14", "BitBtn15", "BitBtn16"})
        g.place(S(name), g.right(S("BitBtn4")), g.top(S(name)), a(9.94), g.height(S("Edit2")));

    // seriNumarasi uses Label1's earlier rectangle, and Label1 is then aligned to seriNumarasi's
    // new top.
    g.place(S("seriNumarasi"), g.right(S("Label1")) + 6, g.bottom(S("BitBtn3")) + 3, a(45.91), r(7.34));
    g.place(S("Label1"), 2, g.top(S("seriNumarasi")) + 14, a(13.21), r(3.53));
    g.place(S("BitBtn17"), g.right(S("seriNumarasi")), g.height(S("BitBtn3")), a(7.08), r(7.75));
    // labelToplamTutar and Image1 get the same rectangle.
    for (const char *name : {"labelToplamTutar", "Image1"})
        g.place(S(name), g.right(S("BitBtn17")), g.height(S("BitBtn3")), a(33.92), r(17.55));

    // the scale's controls: Label9's own width is still the design's here
    const int kgWidth = g.width(S("Label9"));
    g.place(S("TeraziButon"), g.left(S("BitBtn14")) - roundHalfEven(a(3.4)), g.top(S("labelToplamTutar")),
            g.width(S("BitBtn14")) + g.width(S("Edit2")) + kgWidth, r(4.08));
    g.place(S("Label8"), g.left(S("TeraziButon")), g.top(S("labelToplamTutar")) + 3, a(17.57), r(3.4));
    g.place(S("Label9"), g.right(S("Label8")), g.top(S("labelToplamTutar")) + 5, a(3.4), r(2.58));

    g.place(S("BitBtn18"), g.left(S("BitBtn17")), g.bottom(S("seriNumarasi")), a(7.08), r(4.76));
    // BitBtn1 is placed right of urunAdi's earlier rectangle, since urunAdi moves on the next
    // line.
    g.place(S("BitBtn1"), g.right(S("urunAdi")), g.top(S("BitBtn18")), a(10.49), r(4.76));
    g.place(S("urunAdi"), g.left(S("seriNumarasi")) - 2, g.top(S("BitBtn1")) + 6, a(35.28), r(3.8));
    g.place(S("Label3"), 24, g.top(S("urunAdi")) + 2, a(9.26), r(3.53));
    g.place(S("BitBtn2"), g.left(S("BitBtn1")), g.bottom(S("BitBtn1")), a(10.49), r(4.76));
    g.place(S("BitBtn19"), g.left(S("BitBtn18")), g.top(S("BitBtn2")), a(7.08), r(4.76));
    g.place(S("comboMusteriAdi"), g.left(S("seriNumarasi")) - 2, g.top(S("BitBtn2")) + 2, a(35.28), r(3.8));
    g.place(S("Label2"), 24, g.top(S("comboMusteriAdi")) + 1, a(8.31), r(3.53));
    g.place(S("DBGrid1"), 0, g.bottom(S("BitBtn19")), a(67.02), r(41.9));

    QString above;
    for (const char *name : {"BitBtn27", "sil", "BitBtn29", "BitBtn30", "ButtonSil", "BitBtn12"}) {
        // Six buttons stack down the grid's right side, the first at the grid's top.
        g.place(S(name), g.right(S("DBGrid1")), above.isEmpty() ? g.top(S("DBGrid1")) : g.bottom(above), a(16.62),
                r(10.47));
        above = S(name);
    }
    // A second column right of BitBtn30 lines up with three rows of the first.
    g.place(S("beklemeBtn"), g.right(S("BitBtn30")), g.top(S("BitBtn30")), a(16.75), r(10.47));
    g.place(S("iadeBtn"), g.right(S("BitBtn30")), g.top(S("ButtonSil")), a(16.75), r(10.47));
    g.place(S("BitBtn11"), g.right(S("BitBtn30")), g.top(S("BitBtn12")), a(16.75), r(10.47));

    const int side = g.left(S("beklemeBtn"));
    g.place(S("Label4"), side, g.top(S("DBGrid1")), a(8.71), r(3.12));
    g.place(S("indirim"), side, g.bottom(S("Label4")), a(12.53), r(7.34));
    g.place(S("BitBtn20"), g.right(S("indirim")), g.bottom(S("Label4")), a(4.35), r(7.34));
    g.place(S("Label6"), side, g.top(S("sil")), a(14.71), r(3.12));
    g.place(S("alinanPara"), side, g.bottom(S("Label6")), a(12.53), r(7.34));
    g.place(S("BitBtn21"), g.right(S("alinanPara")), g.bottom(S("Label6")), a(4.35), r(7.34));
    g.place(S("Label5"), side, g.top(S("BitBtn29")), a(12.94), r(3.12));
    g.place(S("paraustu"), side, g.bottom(S("Label5")), a(16.75), r(7.34));

    g.place(S("BitBtnNakit"), 0, g.bottom(S("DBGrid1")), a(33.51), r(10.34));
    g.place(S("BitBtnBorc"), g.right(S("BitBtnNakit")), g.bottom(S("DBGrid1")), a(33.51), r(10.34));
    g.place(S("BitBtnKart"), 0, g.bottom(S("BitBtnNakit")), a(33.51), r(10.34));
    g.place(S("BitBtnbol"), g.left(S("BitBtnBorc")), g.bottom(S("BitBtnBorc")), a(33.51), r(10.34));

    // Six note images share the combined width of three widgets: 300 + 300 + 150 gives 125 each.
    const double noteWidth = (g.width(S("BitBtnNakit")) + g.width(S("BitBtnbol")) + g.width(S("BitBtn12"))) / 6.0;
    x = 0;
    for (const char *name : {"Image7", "Image6", "Image5", "Image4", "Image3", "Image2"}) {
        g.place(S(name), x, g.bottom(S("BitBtnKart")), noteWidth, r(7.8));
        x = g.right(S(name));
    }
    const struct { const char *field, *under; } changes[] = {
        {"sEdit5", "Image7"}, {"sEdit2", "Image6"}, {"sEdit3", "Image5"}, {"Edit5", "Image4"}};
    for (const auto &c : changes)
        g.place(S(c.field), g.left(S(c.under)), g.bottom(S("Image7")), g.width(S("Image7")) - 2, r(5.2));

    const struct { const char *name; double heightShare, widthPercent; } coins[] = {
        {"Image13", 1.0, 6.78}, {"Image14", 0.9, 6.1}, {"Image15", 0.8, 5.42}, {"Image16", 0.74, 5.02},
        {"Image17", 0.7, 4.74}};
    x = g.right(S("Edit5"));
    for (const auto &c : coins) {
        // Coins shrink left to right, from 100% to 70% of sEdit5's height, all top-aligned with
        // it.
        g.place(S(c.name), x, g.top(S("sEdit5")), a(c.widthPercent), g.height(S("sEdit5")) * c.heightShare);
        x = g.right(S(c.name));
    }
    // Image12 is placed last, under BitBtn11 and right of the smallest coin.
    g.place(S("Image12"), g.right(S("Image17")), g.bottom(S("BitBtn11")), g.width(S("BitBtn11")), r(13.6));

    // the unregistered codes lie over the quick buttons, level with the cart, never over its lines
    g.place(S("Memo1"), A + 2, g.top(S("DBGrid1")), g.width(S("Memo1")), g.height(S("Memo1")));
    g.place(S("BitBtn13"), A + 2, g.bottom(S("Memo1")), g.width(S("Memo1")), g.height(S("BitBtn13")));

    // the shares above add up to a little more than the work area: what would
    // run under the quick-button panel ends where the panel begins
    for (const QString &name : g.all().keys()) {
        const QRect rect = g.rect(name);
        // Only widgets that start above R and cross A are clipped, and the panels are left out.
        // With A=900, a widget at left 880 that is 40 wide becomes 20 wide.
        if (!name.startsWith(QLatin1String("sayfaQova")) && rect.top() < R && rect.left() < A && rect.left() + rect.width() > A)
            g.setRect(name, QRect(rect.left(), rect.top(), int(A) - rect.left(), rect.height()));
    }

    f.gridTitlePoints = roundHalfEven(W * 11.0 / 1000);
    f.gridCellPoints = roundHalfEven(W * 9.0 / 1000);
    // Width 1024 gets a fixed 10 points. Otherwise 1366 gives 11.12, rounded to 11, and 1920 gives
    // 15.63, rounded to 16.
    f.quickFontPoints = W == 1024 ? 10 : roundHalfEven(W * 25.0 / 3072);
    return f;
}

QRect quickButtonRect(int index, int panelWidth, int pageHeight)
{
    // A 466-wide panel gives 116.5 - 2 = 114.5, which rounds half-even to 114. With a 720-high
    // page, h is 90, so index 5 lands at column 1, row 1: (114, 90).
    const int w = roundHalfEven(panelWidth / 4.0 - 2);
    // eight rows inside the page: a share of (page height + 4) cut the last row by a few pixels
    const int h = pageHeight / 8;
    return QRect((index % 4) * w, (index / 4) * h, w, h);
}

} // namespace sales
