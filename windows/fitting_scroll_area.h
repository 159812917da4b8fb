#pragma once

#include <QScrollArea>

namespace velmoran {

// A scroll area as tall and wide as what it holds, while the screen has the room: the window
// opens showing everything, and scrolls only where the screen is too small. Its scroll bar's
// room is kept free while the bar is hidden, so that nothing moves sideways when it comes.
class FittingScrollArea final : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReserveBar();
};

}  // namespace velmoran
