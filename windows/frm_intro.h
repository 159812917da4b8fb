#pragma once

#include <cstdint>
#include <optional>

#include <QDialog>
#include <QLocale>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velmoran {

// A dice count typed by the user: a whole number from 1 to mMain::kMaxDice, written in the
// locale's notation ("3.0" is 3 where the full stop is the decimal separator). Nothing for any
// other text.
std::optional<std::int32_t> DiceCountFromText(const QString& text, const QLocale& locale);

// The setup window: how many dice each side throws and who wins ties. Start hands the
// settings to a new results window; Close ends the program.
class frmIntro : public QDialog {
    Q_OBJECT

public:
    explicit frmIntro(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Validate();
    void Start();
    void CloseProgram();

    QLineEdit* txtAttacker_;
    QLineEdit* txtDefender_;
    QCheckBox* chkAdvantage_;
    QPushButton* cmdStart_;
    QPushButton* cmdClose_;
};

}  // namespace velmoran
