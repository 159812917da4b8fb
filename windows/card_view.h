#pragma once

#include <optional>

#include <QWidget>

#include "card_picture.h"

namespace velmoran {

// Shows the defender's card as --advice --plot prints it: the card's page scaled to the widget,
// greyed while it stands for an answer that no longer matches the inputs. Resting the pointer on
// a cell tells its chances. Without a card it shows a line of text instead.
class CardView : public QWidget {
    Q_OBJECT

public:
    explicit CardView(QWidget* parent = nullptr);

    void SetCard(plots::DefenderCardPicture card);
    // No card: the message in its place (why there is none).
    void SetMessage(const QString& message);
    const std::optional<plots::DefenderCardPicture>& Card() const { return card_; }
    QString Message() const { return message_; }
    void SetGreyed(bool greyed);
    bool Greyed() const { return greyed_; }
    // Where the card's page lies in the widget, and its scale from the card's canvas.
    QRectF PageRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString CellTip(const QPointF& at) const;

    std::optional<plots::DefenderCardPicture> card_;
    QString message_;
    bool greyed_ = false;
};

}  // namespace velmoran
