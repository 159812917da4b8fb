#pragma once

// The words and numbers of the defender's card, shared by its layout and its painting.

#include <vector>

#include <QFont>
#include <QString>
#include <QStringList>

#include "card_picture_data.h"

namespace velmoran::plots {

// The columns: one per pattern of the attacker's highest dice, labelled "6-5".
int CardColumnCount(const DefenderCardPicture& picture);
QString CardColumnHead(const DefenderCardPicture& picture, int column);
// What the columns are: "The attacker's two highest dice".
QString CardColumnsTitle(const DefenderCardPicture& picture);

// The rows' labels, a column each: the territory (in a chain), the defenders, the attacker
// armies the row is for and those it holds for.
QStringList CardLabelHeads(const DefenderCardPicture& picture);
QStringList CardRowLabels(const DefenderCardPicture& picture, const mMain::CardRow& row);
// Each label column's width in the label font, its head's or its widest label's.
std::vector<double> CardLabelWidths(const DefenderCardPicture& picture);

// A gain as written in its cell: percentage points with the card's decimals, "5.9", or "<0.1"
// below what they show; whole points from 10 on. A card whose gains are all below a point
// writes two decimals, one otherwise.
int CardGainDecimals(const DefenderCardPicture& picture);
QString CardGain(double gain, int decimals);

// The note under the card, and its font.
QString CardNote();
QFont CardNoteFont();

}  // namespace velmoran::plots
