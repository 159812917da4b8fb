// How lucky an end was: a click on an end's row in the table or its bar in the picture tells,
// in a line under the tabs, how many battles go as badly or worse and as well or better.

#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>

#include "end_luck.h"
#include "ends_table.h"
#include "luck_words.h"
#include "picture_view.h"
#include "whole_battle_window.h"

namespace velmoran {

namespace {

// The answer to a click shown and in view, where the window scrolls (twice the scale, a small
// screen): once the line has its place.
void Reveal(QLabel* line, QScrollArea* scroll)
{
    line->setVisible(true);
    QTimer::singleShot(0, line, [line, scroll] { scroll->ensureWidgetVisible(line, 0, 0); });
}

}  // namespace

QLabel* WholeBattleWindow::BuildLuck()
{
    lblLuck_ = new QLabel;
    lblLuck_->setObjectName(QStringLiteral("lblLuck"));
    lblLuck_->setWordWrap(true);
    lblLuck_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblLuck_->setVisible(false);
    connect(tblEnds_, &QTableView::clicked, this, [this](const QModelIndex& index) { ShowLuckOfRow(index.row()); });
    connect(tblEnds_, &QTableView::activated, this, [this](const QModelIndex& index) { ShowLuckOfRow(index.row()); });
    connect(picture_, &PictureView::SpotClicked, this, &WholeBattleWindow::ShowLuckOfSpot);
    return lblLuck_;
}

void WholeBattleWindow::ClearLuck()
{
    lblLuck_->clear();
    lblLuck_->setVisible(false);
}

void WholeBattleWindow::ShowLuckOfRow(int row)
{
    if (const auto end = ends_->EndAt(row))
        ShowLuck(end->territories, end->attackerLeft, end->defenderLeft);
}

// The picture's spots: its title's, then a bar's each. A battle's bars are its ends, one by one
// unless gathered into groups; a chain's are its territories, then its wins by the armies left.
void WholeBattleWindow::ShowLuckOfSpot(int index)
{
    const auto& picture = picture_->Picture();
    const std::size_t spots = picture_->Spots().size();
    if (!picture || index < 1)
        return;
    const auto bar = std::size_t(index - 1);
    if (const auto* battle = std::get_if<plots::WholeBattle>(&*picture)) {
        if (spots == battle->ends.size() + 1)
            return ShowLuck(1, battle->ends[bar].attackerLeft, battle->ends[bar].defenderLeft);
    } else if (const auto* chain = std::get_if<plots::Chain>(&*picture)) {
        const std::size_t territories = chain->territories.size();
        if (bar < territories)
            return;  // the chance to take a territory is no end
        if (spots == territories + chain->armiesLeft.size() + 1)
            return ShowLuck(std::int32_t(territories), chain->armiesLeft[bar - territories].attackerLeft, 0);
    } else {
        return;
    }
    lblLuck_->setText(tr("This bar gathers several ends: click one of them in the table of the ends."));
    Reveal(lblLuck_, scroll_);
}

void WholeBattleWindow::ShowLuck(std::int32_t territories, std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    if (!answer_)
        return;
    std::optional<mMain::EndLuck> luck;
    std::int32_t of = 1;
    if (answer_->battle) {
        luck = mMain::BattleEndLuck(answer_->battle->ends, attackerLeft, defenderLeft);
    } else if (answer_->chain) {
        of = std::int32_t(answer_->question.chain.defenderArmies.size());
        luck = mMain::ChainEndLuck(answer_->chain->ends, territories, attackerLeft, defenderLeft);
    }
    if (!luck) {
        lblLuck_->setText(tr("There are no exact figures for this end."));
    } else {
        const LuckWords words =
            LuckInWords({territories, of, attackerLeft, defenderLeft}, luck->atMostAsGood, luck->atLeastAsGood, locale());
        lblLuck_->setText(QStringLiteral("%1 %2 %3").arg(words.end, words.worse, words.better));
    }
    Reveal(lblLuck_, scroll_);
}

}  // namespace velmoran
