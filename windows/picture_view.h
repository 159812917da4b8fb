#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "pictures.h"

namespace velmoran {

// Shows one of the program's pictures, painted by plots/ in the widget's own size with its
// words at the widget's font size; greyed while it stands for an answer that no longer matches
// the inputs. Resting the pointer on a bar tells its figures. Without a picture it shows a
// line of text instead.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    void SetPicture(plots::Picture picture);
    // No picture: the message in its place (why there is none).
    void SetMessage(const QString& message);
    // Until a picture comes, the room it asks for is that of a chain's, or a battle's.
    void ExpectChain(bool chain);
    const std::optional<plots::Picture>& Picture() const { return picture_; }
    void SetGreyed(bool greyed);
    bool Greyed() const { return greyed_; }
    // The bars' places in the widget, as last painted, with what each tells.
    const std::vector<plots::BarSpot>& Spots() const { return spots_; }
    // The scale from the pictures' units to the widget's: its font's size over the pictures'.
    double TextScale() const;
    QSizeF LeastCanvas() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on a spot: its index in Spots().
    void SpotClicked(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<plots::Picture> picture_;
    QString message_;
    bool greyed_ = false;
    bool chain_ = false;
    std::vector<plots::BarSpot> spots_;
};

}  // namespace velmoran
