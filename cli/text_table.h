#pragma once

// Tables for people: columns padded and joined with two blanks.

#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

namespace velmoran::cli {

enum class Align { Left, Right };

// Cells padded to their column's width and joined with two blanks; trailing blanks dropped.
// A cell wider than its column takes its room from the blanks after it, down to one.
QString Row(const QStringList& cells, const std::vector<int>& widths, const std::vector<Align>& aligns);

// A whole table: each column as wide as its widest cell.
QString Table(const QList<QStringList>& rows, const std::vector<Align>& aligns);

// Indented by two blanks, as the tables inside a block are.
QString Indented(const QString& table);

// End states listed one by one from this share on; the rest are summed.
inline constexpr double kListedShare = 0.001;

}  // namespace velmoran::cli
