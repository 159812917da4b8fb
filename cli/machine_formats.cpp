#include "machine_formats.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <QStringList>

#include "chain_record.h"
#include "chain_formats.h"

namespace velmoran::cli {

using namespace format;

namespace {

QString JsonPerThrow(const records::BattleRecord& r, const mMain::MeanEstimate& estimate, double exact)
{
    return JsonMean(r.tallies.lngIterations > 0 ? std::optional{estimate} : std::nullopt, exact);
}

struct CsvColumn {
    const char* name;
    std::optional<QString> (*value)(const records::BattleRecord&);
};

// A simulated figure: nothing without a simulation.
std::optional<QString> Simulated(const records::BattleRecord& r, const std::optional<QString>& value)
{
    return r.tallies.lngIterations > 0 ? value : std::nullopt;
}

using R = const records::BattleRecord&;
const CsvColumn kCsvColumns[] = {
    {"attacker_dice", [](R r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.lngAttackerDice}); }},
    {"defender_dice", [](R r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.lngDefenderDice}); }},
    {"defender_advantage", [](R r) -> std::optional<QString> { return Bool(r.settings.blnDefAdvantage()); }},
    {"iterations", [](R r) -> std::optional<QString> { return Whole(r.tallies.lngIterations); }},
    {"seed", [](R r) -> std::optional<QString> { return Whole(r.seed); }},
    {"partial", [](R r) -> std::optional<QString> { return Bool(r.partial); }},
    {"attacker_losses", [](R r) { return Simulated(r, Whole(r.tallies.lngAttackerLosses)); }},
    {"defender_losses", [](R r) { return Simulated(r, Whole(r.tallies.lngDefenderLosses)); }},
    {"a_per_d", [](R r) { return Number(r.statistics.attackerPerDefender); }},
    {"a_per_d_95_low", [](R r) { return Low(r.statistics.attackerPerDefender95); }},
    {"a_per_d_95_high", [](R r) { return High(r.statistics.attackerPerDefender95); }},
    {"d_per_a", [](R r) { return Number(r.statistics.defenderPerAttacker); }},
    {"d_per_a_95_low", [](R r) { return Low(r.statistics.defenderPerAttacker95); }},
    {"d_per_a_95_high", [](R r) { return High(r.statistics.defenderPerAttacker95); }},
    {"exact_a_per_d", [](R r) { return Number(r.exact.AttackerPerDefender()); }},
    {"exact_d_per_a", [](R r) { return Number(r.exact.DefenderPerAttacker()); }},
    {"attacker_losses_per_throw_mean", [](R r) { return Simulated(r, Number(r.statistics.attackerPerThrow.mean)); }},
    {"attacker_losses_per_throw_low", [](R r) { return Low(r.statistics.attackerPerThrow.ci95); }},
    {"attacker_losses_per_throw_high", [](R r) { return High(r.statistics.attackerPerThrow.ci95); }},
    {"attacker_losses_per_throw_exact", [](R r) { return Number(r.exact.attackerLosses); }},
    {"defender_losses_per_throw_mean", [](R r) { return Simulated(r, Number(r.statistics.defenderPerThrow.mean)); }},
    {"defender_losses_per_throw_low", [](R r) { return Low(r.statistics.defenderPerThrow.ci95); }},
    {"defender_losses_per_throw_high", [](R r) { return High(r.statistics.defenderPerThrow.ci95); }},
    {"defender_losses_per_throw_exact", [](R r) { return Number(r.exact.defenderLosses); }},
    {"attacker_faces", [](R r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.attackerFaces}); }},
    {"defender_faces", [](R r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.defenderFaces}); }},
    {"attacker_bonus", [](R r) -> std::optional<QString> { return BonusName(r.settings.attackerBonus); }},
    {"defender_bonus", [](R r) -> std::optional<QString> { return BonusName(r.settings.defenderBonus); }},
    {"ties", [](R r) -> std::optional<QString> { return TiesName(r.settings.ties); }},
    {"defender_choice", [](R r) -> std::optional<QString> { return ChoiceName(r.settings.defenderChoice); }},
};

// A CSV line written straight into bytes: a sweep writes millions of them.
class CsvLine {
public:
    void Add(const std::optional<double>& value)
    {
        Separate();
        if (value && std::isfinite(*value))
            Put(*value);
    }
    void Add(std::int64_t value) { Separate(), Put(value); }
    void Add(std::uint64_t value) { Separate(), Put(value); }
    void Add(bool value) { Separate(), text_ += value ? "true" : "false"; }
    void Add(const QString& word) { Separate(), text_ += word.toStdString(); }  // plain ASCII words
    void Low(const std::optional<mMain::Interval>& i) { Add(i ? std::optional{i->low} : std::nullopt); }
    void High(const std::optional<mMain::Interval>& i) { Add(i ? std::optional{i->high} : std::nullopt); }
    void Mean(const std::optional<mMain::MeanEstimate>& e) { Add(e ? std::optional{e->mean} : std::nullopt); }
    void Low(const std::optional<mMain::MeanEstimate>& e) { Low(e ? e->ci95 : std::nullopt); }
    void High(const std::optional<mMain::MeanEstimate>& e) { High(e ? e->ci95 : std::nullopt); }
    QString Text() const { return QString::fromLatin1(text_.data(), qsizetype(text_.size())) + kCsvLineEnd; }

private:
    void Separate()
    {
        if (!text_.empty() || started_)
            text_ += ',';
        started_ = true;
    }
    template <typename T>
    void Put(T value)
    {
        std::array<char, 32> digits;
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        text_.append(digits.data(), written.ptr);
    }

    std::string text_;
    bool started_ = false;
};

using W = const records::WholeBattleRecord&;
struct WholeCsvColumn {
    const char* name;
    void (*value)(W, CsvLine&);
};

std::optional<double> Exact(W r, double mMain::BattleOdds::*figure)
{
    return r.exact ? std::optional{(*r.exact).*figure} : std::nullopt;
}
using Odds = mMain::BattleOdds;
const WholeCsvColumn kWholeCsvColumns[] = {
    {"attacker_armies", [](W r, CsvLine& l) { l.Add(std::int64_t{r.settings.attackerArmies}); }},
    {"defender_armies", [](W r, CsvLine& l) { l.Add(std::int64_t{r.settings.defenderArmies}); }},
    {"attacker_dice", [](W r, CsvLine& l) { l.Add(std::int64_t{r.settings.dice.lngAttackerDice}); }},
    {"defender_dice", [](W r, CsvLine& l) { l.Add(std::int64_t{r.settings.dice.lngDefenderDice}); }},
    {"defender_advantage", [](W r, CsvLine& l) { l.Add(r.settings.dice.blnDefAdvantage()); }},
    {"stop_at", [](W r, CsvLine& l) { l.Add(std::int64_t{r.settings.stopAt}); }},
    {"iterations", [](W r, CsvLine& l) { l.Add(std::int64_t{r.tallies.battles}); }},
    {"seed", [](W r, CsvLine& l) { l.Add(std::uint64_t{r.seed}); }},
    {"partial", [](W r, CsvLine& l) { l.Add(r.partial); }},
    {"attacker_wins_share", [](W r, CsvLine& l) { l.Add(r.statistics.attackerWins); }},
    {"attacker_wins_low", [](W r, CsvLine& l) { l.Low(r.statistics.attackerWins95); }},
    {"attacker_wins_high", [](W r, CsvLine& l) { l.High(r.statistics.attackerWins95); }},
    {"attacker_wins_exact", [](W r, CsvLine& l) { l.Add(Exact(r, &Odds::attackerWins)); }},
    {"attacker_left_mean", [](W r, CsvLine& l) { l.Mean(r.statistics.attackerLeft); }},
    {"attacker_left_low", [](W r, CsvLine& l) { l.Low(r.statistics.attackerLeft); }},
    {"attacker_left_high", [](W r, CsvLine& l) { l.High(r.statistics.attackerLeft); }},
    {"attacker_left_exact", [](W r, CsvLine& l) { l.Add(Exact(r, &Odds::attackerLeft)); }},
    {"defender_left_mean", [](W r, CsvLine& l) { l.Mean(r.statistics.defenderLeft); }},
    {"defender_left_low", [](W r, CsvLine& l) { l.Low(r.statistics.defenderLeft); }},
    {"defender_left_high", [](W r, CsvLine& l) { l.High(r.statistics.defenderLeft); }},
    {"defender_left_exact", [](W r, CsvLine& l) { l.Add(Exact(r, &Odds::defenderLeft)); }},
    {"throws_mean", [](W r, CsvLine& l) { l.Mean(r.statistics.throws); }},
    {"throws_low", [](W r, CsvLine& l) { l.Low(r.statistics.throws); }},
    {"throws_high", [](W r, CsvLine& l) { l.High(r.statistics.throws); }},
    {"throws_exact", [](W r, CsvLine& l) { l.Add(Exact(r, &Odds::throws)); }},
    {"attacker_faces", [](W r, CsvLine& l) { l.Add(std::int64_t{r.settings.dice.attackerFaces}); }},
    {"defender_faces", [](W r, CsvLine& l) { l.Add(std::int64_t{r.settings.dice.defenderFaces}); }},
    {"attacker_bonus", [](W r, CsvLine& l) { l.Add(BonusName(r.settings.dice.attackerBonus)); }},
    {"defender_bonus", [](W r, CsvLine& l) { l.Add(BonusName(r.settings.dice.defenderBonus)); }},
    {"ties", [](W r, CsvLine& l) { l.Add(TiesName(r.settings.dice.ties)); }},
    {"defender_choice", [](W r, CsvLine& l) { l.Add(ChoiceName(r.settings.dice.defenderChoice)); }},
};

}  // namespace

QString JsonLine(const records::BattleRecord& r)
{
    JsonObject object;
    object.Add("attacker_dice", Whole(std::int64_t{r.settings.lngAttackerDice}))
        .Add("defender_dice", Whole(std::int64_t{r.settings.lngDefenderDice}))
        .Add("defender_advantage", Bool(r.settings.blnDefAdvantage()))
        .AddRules(r.settings)
        .Add("iterations", Whole(r.tallies.lngIterations))
        .Add("seed", Whole(r.seed))
        .Add("partial", Bool(r.partial))
        .Add("attacker_losses", JsonNumber(Simulated(r, Whole(r.tallies.lngAttackerLosses))))
        .Add("defender_losses", JsonNumber(Simulated(r, Whole(r.tallies.lngDefenderLosses))))
        .Add("a_per_d", JsonNumber(Number(r.statistics.attackerPerDefender)))
        .Add("d_per_a", JsonNumber(Number(r.statistics.defenderPerAttacker)))
        .Add("a_per_d_95", JsonInterval(r.statistics.attackerPerDefender95))
        .Add("d_per_a_95", JsonInterval(r.statistics.defenderPerAttacker95))
        .Add("exact_a_per_d", JsonNumber(Number(r.exact.AttackerPerDefender())))
        .Add("exact_d_per_a", JsonNumber(Number(r.exact.DefenderPerAttacker())))
        .Add("attacker_losses_per_throw", JsonPerThrow(r, r.statistics.attackerPerThrow, r.exact.attackerLosses))
        .Add("defender_losses_per_throw", JsonPerThrow(r, r.statistics.defenderPerThrow, r.exact.defenderLosses));
    if (records::HasOutcomes(r.settings)) {
        QStringList outcomes;
        for (const records::OutcomeShare& outcome : records::Outcomes(r)) {
            outcomes << JsonObject()
                            .Add("attacker_losses", Whole(std::int64_t{outcome.attackerLosses}))
                            .Add("defender_losses", Whole(std::int64_t{outcome.defenderLosses}))
                            .Add("share", JsonNumber(Number(outcome.share)))
                            .Add("ci95", JsonInterval(outcome.ci95))
                            .Add("exact", JsonNumber(Number(outcome.exact)))
                            .Text();
        }
        object.Add("outcomes", QLatin1Char('[') + outcomes.join(QLatin1Char(',')) + QLatin1Char(']'));
    }
    return object.Text() + QLatin1Char('\n');
}

QString CsvHeader()
{
    QStringList names;
    for (const CsvColumn& column : kCsvColumns)
        names << QLatin1String(column.name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}

QString CsvRow(const records::BattleRecord& record)
{
    QStringList fields;
    for (const CsvColumn& column : kCsvColumns)
        fields << column.value(record).value_or(QString());
    return fields.join(QLatin1Char(',')) + kCsvLineEnd;
}

}  // namespace velmoran::cli

namespace velmoran::cli {

QString JsonLine(const records::WholeBattleRecord& r)
{
    JsonObject object;
    object.Add("attacker_armies", Whole(std::int64_t{r.settings.attackerArmies}))
        .Add("defender_armies", Whole(std::int64_t{r.settings.defenderArmies}))
        .Add("attacker_dice", Whole(std::int64_t{r.settings.dice.lngAttackerDice}))
        .Add("defender_dice", Whole(std::int64_t{r.settings.dice.lngDefenderDice}))
        .Add("defender_advantage", Bool(r.settings.dice.blnDefAdvantage()))
        .AddRules(r.settings.dice)
        .Add("stop_at", Whole(std::int64_t{r.settings.stopAt}))
        .Add("iterations", Whole(r.tallies.battles))
        .Add("seed", Whole(r.seed))
        .Add("partial", Bool(r.partial))
        .Add("attacker_wins", QStringLiteral("{\"share\":%1,\"ci95\":%2,\"exact\":%3}")
                                  .arg(JsonNumber(Number(r.statistics.attackerWins)),
                                       JsonInterval(r.statistics.attackerWins95),
                                       JsonNumber(Number(Exact(r, &mMain::BattleOdds::attackerWins)))))
        .Add("attacker_left", JsonMean(r.statistics.attackerLeft, Exact(r, &mMain::BattleOdds::attackerLeft)))
        .Add("defender_left", JsonMean(r.statistics.defenderLeft, Exact(r, &mMain::BattleOdds::defenderLeft)))
        .Add("throws", JsonMean(r.statistics.throws, Exact(r, &mMain::BattleOdds::throws)));
    if (r.listsEnds) {
        QStringList ends;
        for (const records::EndShare& end : r.ends) {
            ends << JsonObject()
                        .Add("attacker_left", Whole(std::int64_t{end.attackerLeft}))
                        .Add("defender_left", Whole(std::int64_t{end.defenderLeft}))
                        .Add("share", JsonNumber(Number(end.share)))
                        .Add("exact", JsonNumber(Number(end.exact)))
                        .Text();
        }
        object.Add("ends", QLatin1Char('[') + ends.join(QLatin1Char(',')) + QLatin1Char(']'));
        object.Add("at_least", JsonAtLeast(r.atLeast));
    }
    if (r.goal)
        AddGoal(object, *r.goal);
    return object.Text() + QLatin1Char('\n');
}

QString WholeBattleCsvHeader()
{
    QStringList names;
    for (const WholeCsvColumn& column : kWholeCsvColumns)
        names << QLatin1String(column.name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}

QString CsvRow(const records::WholeBattleRecord& record)
{
    CsvLine line;
    for (const WholeCsvColumn& column : kWholeCsvColumns)
        column.value(record, line);
    return line.Text();
}

}  // namespace velmoran::cli
