/*
 * Keeps the edited design, the current selection and an undo stack together. Every edit goes
 * through apply, which runs the edit on a copy and refuses it when report::DesignCheck finds a
 * problem. Otherwise apply pushes a Step, whose redo installs the copy. Undo and redo both end in
 * restore, which replaces the design, re-checks the selection against it and emits designChanged
 * and selectionChanged. Because the setters only build a lambda over the copy, the live design is
 * only ever replaced whole.
 */
#include "DesignModel.h"

#include "FreePlace.h"

#include "report/DesignCheck.h"

#include <QSignalBlocker>
#include <QUndoCommand>
#include <cmath>

namespace designer {

// One change: the designs before and after, with what was chosen in each.
class DesignModel::Step : public QUndoCommand
{
public:
    // The before state is read from the model here, so a Step must be built while the model still
    // holds the old design; the after state is moved in.
    Step(DesignModel &model, const QString &text, report::Design after, ItemRef selectAfter)
        : QUndoCommand(text), m_model(model), m_before(model.m_design), m_after(std::move(after)),
          m_selectBefore(model.m_selection), m_selectAfter(selectAfter)
    {
    }

    // QUndoStack::push calls redo at once, so this line is what first puts an applied edit into
    // effect, not only a later redo.
    void redo() override { m_model.restore(m_after, m_selectAfter); }
    void undo() override { m_model.restore(m_before, m_selectBefore); }

private:
    DesignModel &m_model;
    report::Design m_before, m_after;
    ItemRef m_selectBefore, m_selectAfter;
};

DesignModel::DesignModel(report::Design design, QHash<QString, QStringList> columns, QObject *parent)
    : QObject(parent), m_design(std::move(design)), m_columns(std::move(columns))
{
}

DesignModel::~DesignModel()
{
    // the steps refer to the model; they go before it does, quietly, since the
    // window listening to the stack may already be half destroyed
    const QSignalBlocker quiet(&m_undo);
    m_undo.clear();
}

void DesignModel::select(const ItemRef &ref)
{
    // The choice is clamped: a band the design lacks falls back to the default ItemRef. An index
    // past the band's end becomes the band itself. For example, with 3 items in the band, index 5
    // becomes -1 and the band is kept.
    ItemRef chosen = ref;
    const QList<report::Item> *items = report::bandItems(m_design, ref.band);
    if (!items)
        chosen = ItemRef{};
    else if (ref.index >= items->size())
        chosen.index = -1;
    // No signal when the clamped choice is already the current one, so repeated clicks on the same
    // thing do not refresh listeners.
    if (chosen == m_selection)
        return;
    m_selection = chosen;
    emit selectionChanged();
}

const report::Item *DesignModel::item(const ItemRef &ref) const
{
    const QList<report::Item> *items = report::bandItems(m_design, ref.band);
    // The returned pointer points into m_design, so it goes stale once any step replaces the
    // design.
    if (!items || ref.index < 0 || ref.index >= items->size())
        return nullptr;
    return &items->at(ref.index);
}

void DesignModel::restore(const report::Design &design, const ItemRef &selection)
{
    m_design = design;
    const ItemRef before = m_selection;
    // Blanking first makes select clamp the restored choice against the new design and compare it
    // with the empty choice rather than the old one.
    m_selection = ItemRef{};
    select(selection);
    // designChanged goes out after the selection is set, so listeners that rebuild on it already
    // see the restored choice.
    emit designChanged();
    if (m_selection == before)
        emit selectionChanged();   // the chosen item's values may have changed
}

QString DesignModel::apply(const QString &what, const std::function<void(report::Design &)> &edit,
                           std::optional<ItemRef> selectAfter)
{
    // The edit runs on a copy. If it fails the check, m_design and the undo stack are untouched.
    report::Design after = m_design;
    edit(after);
    // An edit that changes nothing adds no empty undo step, and it reports success the same way a
    // taken step does.
    if (after == m_design)
        return {};
    if (const QString problem = report::DesignCheck::problem(after, m_columns); !problem.isEmpty())
        return problem;
    // push hands the Step to the stack, which owns it, and runs its redo, which installs the copy
    // through restore.
    m_undo.push(new Step(*this, what, std::move(after), selectAfter.value_or(m_selection)));
    return {};
}

QString DesignModel::setItem(const ItemRef &ref, const report::Item &item, const QString &what)
{
    // A ref that names no item is dropped quietly, with the same empty text as a success.
    if (!this->item(ref))
        return {};
    // The lambda takes ref and item by reference, which holds because apply calls it before
    // returning. bandItems cannot be null on the copy, because item() found the same band in
    // m_design.
    return apply(what, [&](report::Design &d) { (*report::bandItems(d, ref.band))[ref.index] = item; });
}

QString DesignModel::setItemRect(const ItemRef &ref, const QRectF &rect)
{
    const report::Item *current = item(ref);
    if (!current)
        return {};
    report::Item moved = *current;
    moved.rect = rect;
    // The undo text depends only on the size. A 20×10 box that becomes 25×10 is labelled as a
    // resize; a box that keeps its size is labelled as a move.
    const bool sized = rect.size() != current->rect.size();
    return setItem(ref, moved, sized ? QStringLiteral("Boyutlandır") : QStringLiteral("Taşı"));
}

QString DesignModel::addItem(const report::BandRef &band, report::Item item)
{
    const QList<report::Item> *items = report::bandItems(m_design, band);
    if (!items)
        return {};
    // A growTo of 0 keeps FreePlace from growing the page band. Other bands may grow up to
    // report::DesignCheck::tallestBand for the page setup.
    const double growTo = band.kind == report::BandKind::Page ? 0 : report::DesignCheck::tallestBand(m_design.page);
    const FreePlace place = FreePlace::find(*items, item.rect.size(), bandSize(band), growTo);
    // An empty from rect lets nothing stand past the edge. In a band 190 wide, a 50-wide item
    // placed at x 170 gets last = max(140, 0) = 140, so it moves to x 140.
    item.rect = keepInside(QRectF(place.at, item.rect.size()), QSizeF(bandSize(band).width(), place.bandHeight), QRectF());
    // The new item's index is the band's count before the append, which is exactly where append
    // puts it.
    const ItemRef added{band, int(items->size())};
    return apply(
        QStringLiteral("Ekle"),
        [&](report::Design &d) {
            // The band's height is set in the same step as the append, so one undo removes the
            // item and shrinks the band back.
            if (report::Band *grown = report::bandOf(d, band))
                grown->height = place.bandHeight;
            report::bandItems(d, band)->append(item);
        },
        added);
}

QString DesignModel::removeSelected()
{
    const ItemRef ref = m_selection;
    if (!item(ref))
        return {};
    // After removal, the band itself is chosen, because the old index now names another item or
    // none.
    return apply(QStringLiteral("Sil"), [&](report::Design &d) { report::bandItems(d, ref.band)->removeAt(ref.index); },
                 ItemRef{ref.band, -1});
}

QString DesignModel::duplicateSelected()
{
    const ItemRef ref = m_selection;
    const report::Item *original = item(ref);
    if (!original)
        return {};
    report::Item copy = *original;
    copy.name.clear();
    // The copy is moved 2 mm right and down, but never further out than the original. In a band
    // 190×30, a 40×10 original at (150, 20) gives last x = max(150, 150) = 150 and last y =
    // max(20, 20) = 20, so that copy lands exactly on the original.
    copy.rect = keepInside(copy.rect.translated(2, 2), bandSize(ref.band), copy.rect);
    const ItemRef added{ref.band, int(report::bandItems(m_design, ref.band)->size())};
    return apply(QStringLiteral("Çoğalt"), [&](report::Design &d) { report::bandItems(d, ref.band)->append(copy); },
                 added);
}

QString DesignModel::setBandHeight(const report::BandRef &band, double height)
{
    return apply(QStringLiteral("Bant yüksekliği"), [&](report::Design &d) {
        // A band the copy lacks leaves the copy equal to the design, so apply takes no step.
        if (report::Band *b = report::bandOf(d, band))
            b->height = height;
    });
}

QString DesignModel::setPage(const report::PageSetup &page)
{
    return apply(QStringLiteral("Sayfa"), [&](report::Design &d) { d.page = page; });
}

QString DesignModel::replaceDesign(const report::Design &design)
{
    // Opening a file is an undoable step like any other, and it clears the selection.
    return apply(QStringLiteral("Dosya aç"), [&](report::Design &d) { d = design; }, ItemRef{});
}

QSizeF DesignModel::bandSize(const report::BandRef &band) const
{
    return QSizeF(m_design.page.printableWidth(), report::bandHeight(m_design, band));
}

// Rounds to the nearest grid step. For example, 12.3 gives 24.6 steps, which rounds to 25 steps,
// or 12.5 mm; 12.2 gives 24.4 steps, which rounds to 24 steps, or 12.0 mm.
double DesignModel::snap(double mm) { return std::round(mm / Snap) * Snap; }

QRectF DesignModel::keepInside(const QRectF &rect, const QSizeF &band, const QRectF &from)
{
    auto fit = [](double at, double size, double room, double was) {
        // The furthest start allowed is room minus size, but never less than where the box was
        // (taken as at least 0). With room 30, size 40 and was 0, last is max(-10, 0) = 0, so the
        // box is pinned at 0. With was 5, it may stay at 5 or move back toward 0.
        const double last = qMax(room - size, qMax(was, 0.0));
        return qBound(0.0, at, qMax(0.0, last));
    };
    QRectF r = rect;
    r.moveTo(fit(rect.x(), rect.width(), band.width(), from.x()), fit(rect.y(), rect.height(), band.height(), from.y()));
    return r;
}

} // namespace designer
