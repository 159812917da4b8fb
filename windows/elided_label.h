#pragma once

#include <QLabel>

namespace velmoran {

// A line of text that never widens its window: cut short with an ellipsis where the room ends,
// the whole line in its tool tip. Its height is kept while it is empty, so nothing below it
// moves when a line comes or goes.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetLine(const QString& line);
    const QString& Line() const { return line_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString line_;
};

}  // namespace velmoran
