#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QAbstractScrollArea>

#include "card_picture.h"

namespace velmoran {

// Shows the defender's card as a table at the window's font size: its heads stay on top while
// its rows scroll. A card of many rows shows those the attack most likely meets (at most
// kShownRows), and only the rows in view are painted. Greyed while it stands for an answer that
// no longer matches the inputs; resting the pointer on a cell tells its chances. Without a card
// it shows a line of text instead.
class CardView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr std::size_t kShownRows = 100;

    explicit CardView(QWidget* parent = nullptr);

    void SetCard(plots::DefenderCardPicture card);
    // No card: the message in its place (why there is none).
    void SetMessage(const QString& message);
    const std::optional<plots::DefenderCardPicture>& Card() const { return card_; }
    QString Message() const { return message_; }
    void SetGreyed(bool greyed);
    bool Greyed() const { return greyed_; }
    // The card's rows on show, by their place in the card, in its order.
    const std::vector<std::size_t>& ShownRows() const { return shown_; }
    // A cell's place in the viewport; empty where it is not on the card.
    QRect CellRect(std::size_t shownRow, int column) const;
    int RowHeight() const { return rowHeight_; }
    // What a cell says: the gain of the defender's best dice (with the dice, where it has more
    // than one choice); nothing where its most dice are best.
    QString CellText(std::size_t shownRow, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Measure();
    void UpdateScrollBars();
    int ContentWidth() const;
    int Columns() const;
    void PaintHeads(QPainter& painter) const;
    void PaintRow(QPainter& painter, std::size_t shownRow, int top) const;
    QString CellTip(const QPoint& at) const;

    std::optional<plots::DefenderCardPicture> card_;
    std::vector<std::size_t> shown_;
    QString message_;
    QString shownNote_;  // says which rows are shown, where not all
    bool greyed_ = false;
    // Measured once per card and font: the label columns, a cell, a row, the heads above the rows.
    std::vector<int> labelWidths_;
    int cellWidth_ = 0;
    int rowHeight_ = 0;
    int headHeight_ = 0;
    int decimals_ = 1;
};

}  // namespace velmoran
