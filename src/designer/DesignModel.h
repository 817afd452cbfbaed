#pragma once

#include "ItemRef.h"

#include "report/Design.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <functional>
#include <optional>

namespace designer {

// The design being edited, what is chosen in it, and the undo history. Every
// change is one undoable step on a copy of the design, taken only when the
// copy passes report::DesignCheck against the document's columns; otherwise
// the step is refused with the check's Turkish message and nothing changes.
class DesignModel : public QObject
{
    Q_OBJECT
public:
    static constexpr double Snap = 0.5;   // mm: what the mouse and the arrow keys move by

    // columns: the document's sources and their columns, by source name
    DesignModel(report::Design design, QHash<QString, QStringList> columns, QObject *parent = nullptr);
    ~DesignModel() override;

    const report::Design &design() const { return m_design; }
    const QHash<QString, QStringList> &columns() const { return m_columns; }
    QUndoStack &undoStack() { return m_undo; }
    // changed since it was opened or last saved
    bool isModified() const { return !m_undo.isClean(); }
    void markSaved() { m_undo.setClean(); }

    const ItemRef &selection() const { return m_selection; }
    void select(const ItemRef &ref);
    const report::Item *item(const ItemRef &ref) const;
    const report::Item *selectedItem() const { return item(m_selection); }
    // the band the selection is in (the page when nothing else is chosen)
    report::BandRef selectedBand() const { return m_selection.band; }

    // The step's fault, or an empty text when it was taken. selectAfter:
    // what is chosen once it is taken (by default the selection stays).
    QString apply(const QString &what, const std::function<void(report::Design &)> &edit,
                  std::optional<ItemRef> selectAfter = std::nullopt);

    QString setItem(const ItemRef &ref, const report::Item &item, const QString &what);
    QString setItemRect(const ItemRef &ref, const QRectF &rect);
    // where it covers no other item of the band (see FreePlace), the band
    // grown in the same step where it must; chooses the new item
    QString addItem(const report::BandRef &band, report::Item item);
    QString removeSelected();
    QString duplicateSelected();   // a little below and to the right, chosen
    QString setBandHeight(const report::BandRef &band, double height);
    QString setPage(const report::PageSetup &page);
    QString replaceDesign(const report::Design &design);   // a design file opened

    // Where an item may stand in its band: its box pushed back inside the
    // band's width and height, never further out than it stood (from); an
    // item larger than the band keeps its top-left corner at the band's.
    static QRectF keepInside(const QRectF &rect, const QSizeF &band, const QRectF &from);
    QSizeF bandSize(const report::BandRef &band) const;
    static double snap(double mm);

Q_SIGNALS:
    void designChanged();
    void selectionChanged();

private:
    class Step;
    void restore(const report::Design &design, const ItemRef &selection);

    report::Design m_design;
    QHash<QString, QStringList> m_columns;
    ItemRef m_selection;
    QUndoStack m_undo;
};

} // namespace designer
