#pragma once

#include <optional>

#include <QWidget>

#include "tree_picture.h"

namespace velmoran {

// The picture of a tree of territories, painted by plots/ on a canvas of the widget's size in
// the pictures' logical units (their words at the widget's font size); greyed while it stands
// for an answer that no longer matches the inputs; a line of text in place of a picture.
class TreePictureView : public QWidget {
    Q_OBJECT

public:
    explicit TreePictureView(QWidget* parent = nullptr);

    void SetPicture(plots::TreePicture picture);
    void SetMessage(const QString& message);
    void SetGreyed(bool greyed);
    const std::optional<plots::TreePicture>& Picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double TextScale() const;

    std::optional<plots::TreePicture> picture_;
    QString message_;
    bool greyed_ = false;
};

}  // namespace velmoran
