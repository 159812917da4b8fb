#pragma once

#include <optional>

#include <QWidget>

#include "pictures.h"

namespace velmoran {

// Shows one of the program's pictures, painted by plots/ to fit the widget whatever its size;
// greyed while it stands for an answer that no longer matches the inputs.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    void SetPicture(plots::Picture picture);
    const std::optional<plots::Picture>& Picture() const { return picture_; }
    void SetGreyed(bool greyed);
    bool Greyed() const { return greyed_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<plots::Picture> picture_;
    bool greyed_ = false;
};

}  // namespace velmoran
