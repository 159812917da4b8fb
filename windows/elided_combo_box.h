#pragma once

#include <QComboBox>

namespace velmoran {

// A choice that gives way on a narrow screen: no wider than a dozen characters at the least,
// the chosen text cut short with an ellipsis where the room ends; the list shows every choice
// whole.
class ElidedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmoran
