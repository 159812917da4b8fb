#include "text_table.h"

#include <algorithm>

namespace velmoran::cli {

// Cells padded to their column's width and joined with two blanks; trailing blanks dropped.
// A cell wider than its column takes its room from the blanks after it, down to one, so that
// the rest of the row gets back in line as soon as it can and the row keeps its length.
QString Row(const QStringList& cells, const std::vector<int>& widths, const std::vector<Align>& aligns)
{
    QString line;
    int end = 0;  // where the current column ends when all is in line
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int width = widths[static_cast<std::size_t>(i)];
        if (i > 0)
            end += 2;
        end += width;
        const int room = end - int(line.size()) - (i > 0 ? 1 : 0);  // keeping at least one blank
        const QString& cell = cells[i];
        if (i > 0)
            line += QLatin1Char(' ');
        if (aligns[static_cast<std::size_t>(i)] == Align::Right) {
            line += cell.rightJustified(room);
        } else {
            // Two blanks before it, as before a right-aligned cell that fills its column.
            const int lead = i > 0 && room > width ? 1 : 0;
            line += QString(lead, QLatin1Char(' ')) + cell.leftJustified(room - lead);
        }
    }
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line + QLatin1Char('\n');
}

// A whole table: each column as wide as its widest cell.
QString Table(const QList<QStringList>& rows, const std::vector<Align>& aligns)
{
    std::vector<int> widths(aligns.size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[static_cast<std::size_t>(i)] = std::max(widths[static_cast<std::size_t>(i)], int(row[i].size()));
    QString text;
    for (const QStringList& row : rows)
        text += Row(row, widths, aligns);
    return text;
}

// Indented by two blanks, as the tables inside a block are.
QString Indented(const QString& table)
{
    QString text;
    for (const QString& line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += QLatin1String("  ") + line + QLatin1Char('\n');
    return text;
}

}  // namespace velmoran::cli
