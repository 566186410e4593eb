/*
 * Keeps one row of typed text per unit of the item and turns the rows into counts only when asked.
 * The same parsing marks a wrong row, blocks saving and yields the saved numbers, so the three
 * cannot disagree.
 */
#include "components/cart/editor/line_uoms_controller.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"

// Empty text counts as 0 and skips toInt, which would reject it. "2.5", "abc" and "-1" give no
// count.
std::optional<int> LineUOMsController::Row::count() const
{
    bool isWhole = true;
    const int count = text.isEmpty() ? 0 : text.toInt(&isWhole);
    return isWhole && count >= 0 ? std::optional(count) : std::nullopt;
}

LineUOMsController::LineUOMsController(const CartLine &line, Save save)
    : m_save(std::move(save)),
      m_units(this, {{"unit", &Row::unit},
                     {"countText", &Row::text},
                     {"error", [](const Row &row) { return row.count() ? QString() : valueOf("invalid_amount"); }}})
{
    auto rows = mapL(line.uoms, [&](const ItemUnitOfMeasurement &unit) {
        const auto stored = line.lineUOMsWithQty.find(unit.unitOfMeasurement);
        return Row{unit.unitOfMeasurement, unit.conversionFactor,
                   stored == line.lineUOMsWithQty.end() ? QString() : QString::number(stored->second)};
    });
    // The largest unit comes first; units of equal factor keep the item's order.
    std::ranges::stable_sort(rows, std::greater(), &Row::conversionFactor);
    m_units.reset(std::move(rows));
}

bool LineUOMsController::canSave() const
{
    return !m_isSaving && std::ranges::all_of(m_units.rows(), [](const Row &row) { return row.count().has_value(); });
}

void LineUOMsController::setCount(int row, const QString &text)
{
    if (!m_units.hasRow(row))
        return;
    Row edited = m_units.at(row);
    edited.text = text;
    m_units.replace(row, std::move(edited));
    emit changed();
}

void LineUOMsController::save()
{
    // Passing canSave also guarantees that every count dereferenced below has a value.
    if (!canSave() || isClosed())
        return;
    UnitCounts counted;
    for (const Row &row : m_units.rows()) {
        counted.counts[row.unit] = *row.count();
        // With factors 100, 10 and 1, counts of 2, 3 and 5 add up to 235.
        counted.total += *row.count() * row.conversionFactor;
    }
    counted.total = toPrecision(counted.total);
    start(handOver(std::move(counted)));
}

Task<> LineUOMsController::handOver(UnitCounts counted)
{
    const LoaderScope saving(m_isSaving);
    if (co_await m_save(std::move(counted)))
        accept();
}
