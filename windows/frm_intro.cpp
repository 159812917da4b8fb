#include "frm_intro.h"

#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form_layout.h"
#include "frm_compute.h"
#include "run_settings.h"
#include "window_extras.h"

namespace velmoran {

namespace {

//: The window's caption: a proper name, kept as it is.
constexpr FormRow kForm{QT_TRANSLATE_NOOP("velmoran::frmIntro", "Viza Zezededi"), 2172, 2652};

constexpr ControlRow kControls[] = {
    {ControlKind::Frame, "Frame1", nullptr, QT_TRANSLATE_NOOP("velmoran::frmIntro", "Attacker"), 0, 0, 2172, 612},
    {ControlKind::AutoSizeLabel, "Label1", "Frame1", QT_TRANSLATE_NOOP("velmoran::frmIntro", "&Number of dice:"), 120, 240, 1128, 192},
    {ControlKind::TextBox, "txtAttacker", "Frame1", "0", 1320, 240, 732, 288},
    {ControlKind::Frame, "Frame2", nullptr, QT_TRANSLATE_NOOP("velmoran::frmIntro", "Defender"), 0, 720, 2172, 972},
    {ControlKind::AutoSizeLabel, "Label2", "Frame2", QT_TRANSLATE_NOOP("velmoran::frmIntro", "N&umber of dice:"), 120, 240, 1128, 192},
    {ControlKind::TextBox, "txtDefender", "Frame2", "0", 1320, 240, 732, 288},
    {ControlKind::CheckBox, "chkAdvantage", "Frame2", QT_TRANSLATE_NOOP("velmoran::frmIntro", "&Defender's Advantage"), 120, 600, 1932, 252},
    {ControlKind::Button, "cmdStart", nullptr, QT_TRANSLATE_NOOP("velmoran::frmIntro", "&Start"), 0, 1800, 2172, 372},
    {ControlKind::Button, "cmdClose", nullptr, QT_TRANSLATE_NOOP("velmoran::frmIntro", "&Close"), 0, 2280, 2172, 372},
};

}  // namespace

std::optional<std::int32_t> DiceCountFromText(const QString& text, const QLocale& locale)
{
    // Read as a number first and then required to be whole, so that "3.0" is 3 and "2.5" is
    // refused. The upper bound is what a side can sort; counts beyond it are refused here
    // rather than left to fail later.
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !(value >= 1 && value <= mMain::kMaxDice) || value != std::floor(value))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

frmIntro::frmIntro(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);  // closing the window unloads it
    BuildForm(this, kForm, kControls);

    txtAttacker_ = Control<QLineEdit>(this, "txtAttacker");
    txtDefender_ = Control<QLineEdit>(this, "txtDefender");
    chkAdvantage_ = Control<QCheckBox>(this, "chkAdvantage");
    cmdStart_ = Control<QPushButton>(this, "cmdStart");
    cmdClose_ = Control<QPushButton>(this, "cmdClose");

    // A label's access key takes the focus to the text box beside it.
    auto* label1 = Control<QLabel>(this, "Label1");
    auto* label2 = Control<QLabel>(this, "Label2");
    label1->setBuddy(txtAttacker_);
    label2->setBuddy(txtDefender_);
    label1->adjustSize();  // the "&" is now an underline, not a character
    label2->adjustSize();
    txtAttacker_->setAccessibleName(label1->text().remove(QLatin1Char('&')));
    txtDefender_->setAccessibleName(label2->text().remove(QLatin1Char('&')));

    const QString diceToolTip = tr("A whole number of dice from 1 to %1").arg(mMain::kMaxDice);
    txtAttacker_->setToolTip(diceToolTip);
    txtDefender_->setToolTip(diceToolTip);
    cmdStart_->setToolTip(tr("Throws the dice 300000 times, one throw at a time. For whole battles, "
                             "choose Whole Battle\u2026 (Ctrl+B) from the window's context menu."));
    cmdStart_->setDefault(true);
    cmdStart_->setEnabled(false);
    txtAttacker_->setFocus();

    // Whole battles with the dice typed here, where they are accepted, and these ties.
    AddWholeBattleAction(this, [this] {
        WholeBattlePrefill prefill;
        prefill.attackerDice = DiceCountFromText(txtAttacker_->text(), locale());
        prefill.defenderDice = DiceCountFromText(txtDefender_->text(), locale());
        prefill.ties = chkAdvantage_->isChecked() ? mMain::TieRule::Defender : mMain::TieRule::Nobody;
        return prefill;
    });

    // Connected only now, so that the design text is not validated.
    connect(txtAttacker_, &QLineEdit::textChanged, this, &frmIntro::Validate);
    connect(txtDefender_, &QLineEdit::textChanged, this, &frmIntro::Validate);
    connect(cmdStart_, &QPushButton::clicked, this, &frmIntro::Start);
    connect(cmdClose_, &QPushButton::clicked, this, &frmIntro::CloseProgram);
}

void frmIntro::Validate()
{
    cmdStart_->setEnabled(DiceCountFromText(txtAttacker_->text(), locale()) &&
                          DiceCountFromText(txtDefender_->text(), locale()));
}

void frmIntro::Start()
{
    const auto attacker = DiceCountFromText(txtAttacker_->text(), locale());
    const auto defender = DiceCountFromText(txtDefender_->text(), locale());
    if (!attacker || !defender)
        return;  // Start is disabled then; nothing to do for a click that slipped through
    mMain::runSettings.lngAttackerDice = *attacker;
    mMain::runSettings.lngDefenderDice = *defender;
    mMain::runSettings.SetDefAdvantage(chkAdvantage_->isChecked());

    // The results window runs its first run inside Load. Until that run pauses or finishes this
    // window must be out of reach: a second Start or a Close would nest inside the run.
    setEnabled(false);
    hide();
    auto* results = new frmCompute;
    results->SetBack([] {
        auto* setup = new frmIntro;
        setup->show();
        setup->activateWindow();
    });
    results->Load();
    close();
}

void frmIntro::CloseProgram()
{
    close();
    QCoreApplication::exit(0);
}

void frmIntro::keyPressEvent(QKeyEvent* event)
{
    if (!PressCancelButtonOnEscape(event, cmdClose_))
        QDialog::keyPressEvent(event);
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    // The title-bar button only unloads this window; it is not the Close button.
    event->accept();
}

}  // namespace velmoran
