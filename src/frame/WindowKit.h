#pragma once

#include "frame/ListColours.h"

#include "db/GridModel.h"

#include <QAnyStringView>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QDateEdit;
class QLineEdit;
class QTableView;

namespace db {
class DataSet;
}

// What the working windows build alike. A control's objectName is its
// member's name, so tests and other windows find it by that name.
namespace frame::kit {

// -- named controls --------------------------------------------------------

template <class T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// an existing control named (also by a name made at run time)
template <class T>
T *named(T *w, QAnyStringView name)
{
    w->setObjectName(name);
    return w;
}

inline QPushButton *namedButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = named<QPushButton>(parent, name);
    b->setText(text);
    return b;
}

inline QLabel *namedLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = named<QLabel>(parent, name);
    l->setText(text);
    return l;
}

// a named key at least minHeight high (and minWidth wide)
QPushButton *sizedButton(QWidget *parent, const char *name, const QString &text, int minHeight, int minWidth = 0);

// A control named and put at its place in a window laid out by hand (the
// design's coordinates), in the given font where one is given.
template <class T>
T *placed(T *w, QAnyStringView name, const QRect &at)
{
    w->setObjectName(name);
    w->setGeometry(at);
    return w;
}

template <class T>
T *placed(T *w, QAnyStringView name, const QRect &at, const QFont &font)
{
    placed(w, name, at);
    w->setFont(font);
    return w;
}

// the tab order of these controls, in this order
void setTabChain(std::initializer_list<QWidget *> controls);

// a date box "dd.MM.yyyy" with a calendar
QDateEdit *makeDateBox(const char *name, QWidget *parent);

// a receipt-number box: digits only, typed or pasted; nine of them always fit the key
QLineEdit *makeReceiptNoBox(const char *name, QWidget *parent);

// the control in a box with this caption
QWidget *titledBox(const char *caption, QWidget *inside, QWidget *parent);

// -- showing ----------------------------------------------------------------

// Shows a window the user just asked for, in front and taking the keyboard.
void showInFront(QWidget *window);

// Keeps a window above another without making it the other's child: a child
// window would be disabled with its parent, and the windows opened over the
// sales screen disable it while they stay usable themselves.
void keepAbove(QWidget *window, QWidget *over);

// -- list grids -------------------------------------------------------------

void setListWindowBackground(QWidget *window);

// a grid column (the display override left unset)
db::GridModel::GridColumn gridColumn(const QString &field, const QString &title,
                                     db::GridModel::Format format = db::GridModel::Format::Text,
                                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool editable = false);

// A read-only grid of whole rows, one selected at a time, its columns
// sharing the width evenly, none narrower than its title.
QTableView *makeListGrid(const char *name, db::GridModel *model, QWidget *parent);

// Puts the model on the grid with these column widths (pixels) in the lists'
// colours (centred bold titles, alternating rows) and lets the model write an
// edited row when the grid's current row moves on.
void setUpListGrid(QTableView *grid, db::GridModel *model, const QList<int> &widths);

// how wide a column must be for its title, set in bold, to show whole
int titleWidth(const QTableView *grid, int column);

// The grid's first columns share its width by these fractions, none below
// its title: what a title needs beyond its share comes off the others.
void shareColumnWidths(QTableView *grid, const QList<double> &shares);

// after a new search: the first row becomes current
void moveToFirstRow(QTableView *grid);

// The mouse wheel moves the grid's current row by the desktop's lines per
// notch (up when turned away from the user), and the grid scrolls after it as usual.
void moveRowWithWheel(QTableView *grid);

// the grid's current row on the data set's (none while the list is empty)
void selectDataSetRow(QTableView *grid, db::DataSet &dataSet);

// The data set follows the row the user selects in the grid, and
// afterScroll (if any) runs once it moved; a row it is already on changes nothing.
void followGridSelection(QTableView *grid, db::DataSet &dataSet, QObject *context,
                         std::function<void()> afterScroll = {});

// Puts the data set on the grid's current row (its own current row when the
// grid has none), for a handler about to act on it; false when the list is empty.
bool followGridRow(db::DataSet &dataSet, const QTableView *grid);

// -- the screen-width shift -------------------------------------------------

// How far a large window's controls move right and down on a screen, as
// fractions (per thousand): right by the width on screens wider than 1281
// pixels, at 1280 and at 1024; down by the height (or by the width) by `tall`
// on screens at least tallFrom high and by `low` on those at most lowUpTo.
struct ControlShift {
    int wide = 0, at1280 = 0, at1024 = 0;
    int tall = 0, low = 0;
    bool downByWidth = false;
    int tallFrom = 770;
    int lowUpTo = 769;
};

// the shift on a screen of this size
QPoint controlShift(const ControlShift &shift, const QSize &screen);

// The margins that centre the controls by that shift inside a window of the
// given size, never squeezing them below minContent.
QMargins shiftedMargins(const ControlShift &shift, const QSize &screen, const QSize &window, const QSize &minContent);

// the same for the primary screen
QMargins shiftedMargins(const ControlShift &shift, const QSize &window, const QSize &minContent);

// the font made larger by points, whether it is sized in points or in pixels
// (the main window's frame may give its children pixel-sized fonts)
QFont largerFont(QFont font, int points);

} // namespace frame::kit
