#include "frm_compute.h"

#include <cmath>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "form_layout.h"
#include "program_info.h"
#include "run_settings.h"
#include "window_extras.h"

namespace velmoran {

namespace {

constexpr FormRow kForm{QT_TRANSLATE_NOOP("velmoran::frmCompute", "Computing..."), 2172, 3132};

// The settings lines are written at load; their texts here are placeholders never shown.
constexpr ControlRow kControls[] = {
    {ControlKind::AutoSizeLabel, "Label1", nullptr, QT_TRANSLATE_NOOP("velmoran::frmCompute", "Attacker losses:"), 0, 0, 1140, 192},
    {ControlKind::AutoSizeLabel, "Label2", nullptr, QT_TRANSLATE_NOOP("velmoran::frmCompute", "Defender losses:"), 0, 240, 1224, 192},
    {ControlKind::AutoSizeLabel, "lblAttacker", nullptr, "0", 1320, 0, 84, 192},
    {ControlKind::AutoSizeLabel, "lblDefender", nullptr, "0", 1320, 240, 84, 192},
    {ControlKind::Button, "cmdPauseResume", nullptr, QT_TRANSLATE_NOOP("velmoran::frmCompute", "&Pause"), 0, 2280, 2172, 372},
    {ControlKind::Button, "cmdClose", nullptr, QT_TRANSLATE_NOOP("velmoran::frmCompute", "&Back"), 0, 2760, 2172, 372},
    {ControlKind::AutoSizeLabel, "Label3", nullptr, QT_TRANSLATE_NOOP("velmoran::frmCompute", "Total iterations:"), 0, 600, 1092, 192},
    {ControlKind::AutoSizeLabel, "lblTotal", nullptr, "0", 1320, 600, 84, 192},
    {ControlKind::AutoSizeLabel, "lblAttackerDice", nullptr, "Attacker dice: 0", 0, 1440, 1092, 192},
    {ControlKind::AutoSizeLabel, "lblDefenderDice", nullptr, "Defender dice: 0", 0, 1680, 1176, 192},
    {ControlKind::AutoSizeLabel, "lblDefAdv", nullptr, "No def.'s advantage", 0, 1920, 1452, 192},
    {ControlKind::AutoSizeLabel, "Label4", nullptr, QT_TRANSLATE_NOOP("velmoran::frmCompute", "D per A:"), 0, 1080, 576, 192},
    {ControlKind::AutoSizeLabel, "lblDA", nullptr, "0", 720, 1080, 84, 192},
    {ControlKind::AutoSizeLabel, "Label5", nullptr, QT_TRANSLATE_NOOP("velmoran::frmCompute", "A per D:"), 0, 840, 576, 192},
    {ControlKind::AutoSizeLabel, "lblAD", nullptr, "0", 720, 840, 84, 192},
};

enum class LineColour { WindowText, Grey, White };

// Drawn separators, in twips. A grey line with a white one just below reads as an etched groove.
struct LineRow {
    int x1, y1, x2, y2;
    LineColour colour;
};

constexpr LineRow kLines[] = {
    {0, 480, 2160, 480, LineColour::WindowText},  // Line1
    {0, 1320, 2160, 1320, LineColour::Grey},      // Line2
    {0, 1332, 2160, 1332, LineColour::White},     // Line3
    {0, 2160, 2160, 2160, LineColour::Grey},      // Line4
    {0, 2172, 2160, 2172, LineColour::White},     // Line5
};

QString ZeroText() { return QStringLiteral("0"); }

// Numbers as the user's locale writes them, but never with digit grouping.
QLocale NumberLocale(const QLocale& locale)
{
    QLocale result = locale;
    result.setNumberOptions(result.numberOptions() | QLocale::OmitGroupSeparator);
    return result;
}

// A figure with a fixed number of decimals; one too large for them (the exact limit of a ratio
// whose divisor is all but 0) in exponent form.
QString Decimal(const QLocale& locale, double value, int decimals)
{
    return std::abs(value) < 1e12 ? locale.toString(value, 'f', decimals) : locale.toString(value, 'g', 6);
}

}  // namespace

frmCompute::frmCompute(mMain::RandomSource& random, QWidget* parent) : QDialog(parent), random_(random)
{
    setAttribute(Qt::WA_DeleteOnClose);  // closing the window unloads it, run state and all
    BuildForm(this, kForm, kControls);

    cmdPauseResume_ = Control<QPushButton>(this, "cmdPauseResume");
    cmdClose_ = Control<QPushButton>(this, "cmdClose");
    lblAttacker_ = Control<QLabel>(this, "lblAttacker");
    lblDefender_ = Control<QLabel>(this, "lblDefender");
    lblTotal_ = Control<QLabel>(this, "lblTotal");
    lblAD_ = Control<QLabel>(this, "lblAD");
    lblDA_ = Control<QLabel>(this, "lblDA");
    lblAttackerDice_ = Control<QLabel>(this, "lblAttackerDice");
    lblDefenderDice_ = Control<QLabel>(this, "lblDefenderDice");
    lblDefAdv_ = Control<QLabel>(this, "lblDefAdv");

    cmdPauseResume_->setDefault(true);
    cmdClose_->setEnabled(false);
    cmdPauseResume_->setFocus();

    // Ctrl+C, or Copy in the window's context menu, copies the figures as plain text.
    auto* copy = new QAction(tr("&Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &frmCompute::CopyFigures);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Whole battles with this battle's dice as the most each side throws, and its ties.
    AddWholeBattleAction(this, [this] {
        WholeBattlePrefill prefill;
        if (model_) {
            prefill.attackerDice = model_->Settings().lngAttackerDice;
            prefill.defenderDice = model_->Settings().lngDefenderDice;
            prefill.ties = model_->Settings().ties;
        }
        return prefill;
    });
    if (Extras().saveOutcomes) {
        auto* savePicture = new QAction(tr("Save &Picture\u2026"), this);
        savePicture->setObjectName(QStringLiteral("actSavePicture"));
        connect(savePicture, &QAction::triggered, this, &frmCompute::SavePicture);
        addAction(savePicture);
    }

    connect(cmdPauseResume_, &QPushButton::clicked, this, &frmCompute::PauseResume);
    connect(cmdClose_, &QPushButton::clicked, this, &frmCompute::Back);
}

void frmCompute::Load()
{
    const mMain::RunSettings& settings = mMain::runSettings;
    const QLocale locale = NumberLocale(this->locale());
    SetAutoSizeText(lblAttackerDice_, tr("Attacker dice: %1").arg(locale.toString(settings.lngAttackerDice)));
    SetAutoSizeText(lblDefenderDice_, tr("Defender dice: %1").arg(locale.toString(settings.lngDefenderDice)));
    SetAutoSizeText(lblDefAdv_, settings.blnDefAdvantage() ? tr("Def's advantage") : tr("No def's advantage"));
    ShowFigures({{ZeroText(), {}}, {ZeroText(), {}}, {ZeroText(), {}}, {ZeroText(), {}}, {ZeroText(), {}}});

    exact_ = mMain::ExactLossesPerThrow(settings);
    model_.emplace(settings, static_cast<mMain::RunView&>(*this), random_);  // zero tallies, fresh dice arrays
    show();
    activateWindow();
    throttle_.Restart();
    WhileRunning([this] { model_->Start(); });
}

void frmCompute::PauseResume()
{
    if (!model_)
        return;
    if (!model_->IsRunning())
        throttle_.Restart();
    WhileRunning([this] { model_->PauseResume(); });
}

template <class Run>
void frmCompute::WhileRunning(Run&& run)
{
    ++runsOnStack_;
    run();
    if (--runsOnStack_ == 0 && unloadWhenIdle_)
        close();
}

void frmCompute::Back()
{
    if (openSetup_)
        openSetup_();
    // Back can be reached while paused inside a run's event handling (a pause and a Back in one
    // batch of events); the loop below must then unwind before this window goes.
    if (runsOnStack_ > 0)
        UnloadOnceIdle();
    else
        close();
}

void frmCompute::UnloadOnceIdle()
{
    // Out of use at once; the window itself goes a moment later, when the loop has returned,
    // and it is closed while still shown so that the program ends if it was the last one.
    unloadWhenIdle_ = true;
    setEnabled(false);
}

void frmCompute::closeEvent(QCloseEvent* event)
{
    if (runsOnStack_ == 0) {
        event->accept();
        return;
    }
    // Closed while a run loop of this window is on the stack: stop the run now, and unload once
    // the loop has returned, as after a pause.
    event->ignore();
    if (model_)
        model_->Pause();
    UnloadOnceIdle();
}

void frmCompute::keyPressEvent(QKeyEvent* event)
{
    if (!PressCancelButtonOnEscape(event, cmdClose_))
        QDialog::keyPressEvent(event);
}

void frmCompute::YieldToEvents()
{
    // Handing over to the event pump costs far more than an iteration, so it happens about once
    // a millisecond rather than after every one.
    if (throttle_.Due())
        QCoreApplication::processEvents();
}

void frmCompute::ShowDone()
{
    QMessageBox box(QMessageBox::Information, ProgramTitle(), tr("Done!"), QMessageBox::Ok, this);
    box.exec();
}

void frmCompute::ShowState()
{
    cmdPauseResume_->setText(model_->ToggleCaption() == mMain::RunModel::kPauseCaption ? tr("&Pause") : tr("&Resume"));
    cmdClose_->setEnabled(model_->BackEnabled());
    if (model_->IsRunning())
        return;  // the results stay as they were at the last pause

    shownTallies_ = model_->Tallies();
    ShowFigures(Summary());
}

void frmCompute::SavePicture()
{
    // The bars of the figures on show: nothing before the first pause.
    if (model_ && shownTallies_)
        Extras().saveOutcomes(model_->Settings(), *shownTallies_, this);
}

frmCompute::Figures frmCompute::Summary() const
{
    const QLocale locale = NumberLocale(this->locale());
    const auto count = [&](std::int64_t value) { return locale.toString(static_cast<qlonglong>(value)); };
    const auto ratio = [&](std::optional<double> value) {
        return value ? locale.toString(*value) : tr("n/a");  // the divisor is still 0
    };
    const mMain::RunTallies& tallies = model_->Tallies();
    const mMain::RunStatistics statistics = mMain::Summarise(model_->Settings(), tallies);
    return {
        {count(tallies.lngAttackerLosses), LossDetails(statistics.attackerPerThrow, exact_.attackerLosses)},
        {count(tallies.lngDefenderLosses), LossDetails(statistics.defenderPerThrow, exact_.defenderLosses)},
        {count(tallies.lngIterations),
         tr("%1 of %2 throws done").arg(count(tallies.lngIterations), count(mMain::RunModel::kIterationLimit))},
        {ratio(model_->AttackerPerDefender()),
         RatioDetails(statistics.attackerPerDefender95, exact_.AttackerPerDefender())},
        {ratio(model_->DefenderPerAttacker()),
         RatioDetails(statistics.defenderPerAttacker95, exact_.DefenderPerAttacker())},
    };
}

QString frmCompute::LossDetails(const mMain::MeanEstimate& perThrow, double exact) const
{
    const QLocale locale = NumberLocale(this->locale());
    const QString mean = Decimal(locale, perThrow.mean, 4);
    const QString expected = Decimal(locale, exact, 6);
    if (!perThrow.ci95)
        return tr("%1 per throw (no 95 % interval before two throws); exact %2").arg(mean, expected);
    return tr("%1 per throw (95 %: %2 to %3); exact %4")
        .arg(mean, Decimal(locale, perThrow.ci95->low, 4), Decimal(locale, perThrow.ci95->high, 4), expected);
}

QString frmCompute::RatioDetails(const std::optional<mMain::Interval>& ci95, const std::optional<double>& exact) const
{
    const QLocale locale = NumberLocale(this->locale());
    QString interval = tr("no 95 % interval");
    if (ci95) {
        // A divisor that cannot be told apart from 0 leaves the ratio without a high end.
        const QString high = ci95->Bounded() ? Decimal(locale, ci95->high, 4) : QStringLiteral("\u221E");
        interval = tr("95 %: %1 to %2").arg(Decimal(locale, ci95->low, 4), high);
    }
    const QString limit = exact ? tr("exact limit %1").arg(Decimal(locale, *exact, 6)) : tr("no exact limit");
    return tr("%1; %2").arg(interval, limit);
}

void frmCompute::ShowFigures(const Figures& figures)
{
    shown_ = figures;
    const struct {
        QLabel* label;
        const Figure& figure;
        QString name;
    } rows[] = {
        {lblAttacker_, figures.attackerLosses, tr("Attacker losses %1")},
        {lblDefender_, figures.defenderLosses, tr("Defender losses %1")},
        {lblTotal_, figures.iterations, tr("Total iterations %1")},
        {lblAD_, figures.attackerPerDefender, tr("A per D %1")},
        {lblDA_, figures.defenderPerAttacker, tr("D per A %1")},
    };
    for (const auto& [label, figure, name] : rows) {
        SetAutoSizeText(label, figure.shown);
        // A screen reader reads a label's accessible name, which hides the label's text once
        // set, and Qt gives a label no other way to tell what its figure is: the name carries
        // both. The tool tip is read as its description.
        label->setAccessibleName(name.arg(figure.shown));
        label->setToolTip(figure.details.isEmpty() ? tr("The figures come at the first pause.") : figure.details);
    }
}

void frmCompute::CopyFigures()
{
    QStringList lines{lblAttackerDice_->text(), lblDefenderDice_->text(), lblDefAdv_->text()};
    const std::pair<const char*, const Figure*> rows[] = {
        {"Label1", &shown_.attackerLosses}, {"Label2", &shown_.defenderLosses}, {"Label3", &shown_.iterations},
        {"Label5", &shown_.attackerPerDefender}, {"Label4", &shown_.defenderPerAttacker}};
    for (const auto& [caption, figure] : rows) {
        const QString line = tr("%1 %2").arg(Control<QLabel>(this, caption)->text(), figure->shown);
        lines << (figure->details.isEmpty() ? line : tr("%1; %2").arg(line, figure->details));
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void frmCompute::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const LineRow& line : kLines) {
        QColor colour;
        switch (line.colour) {
        case LineColour::WindowText: colour = palette().color(QPalette::WindowText); break;
        case LineColour::Grey: colour = QColor(128, 128, 128); break;
        case LineColour::White: colour = QColor(255, 255, 255); break;
        }
        painter.setPen(QPen(colour, 1));
        painter.drawLine(Px(line.x1), Px(line.y1), Px(line.x2), Px(line.y2));
    }
}

}  // namespace velmoran
