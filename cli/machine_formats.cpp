/*
 * Turns battle records into CSV rows for programs. Each kind of record has a table of columns,
 * each a header name and a function that gives its field, and the header and the rows both walk
 * that same table, so names and fields always line up in the same order. Single battles build each
 * field as an optional QString through the format helpers and join the fields with commas, a
 * missing figure becoming an empty field. Whole battles, printed in sweeps of many rows, write
 * their fields through CsvLine straight into a byte string, with numbers written by std::to_chars.
 */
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

// One column of the single-battle table: its header name, and a function that gives the field, or
// nothing when the figure does not exist.
struct CsvColumn {
    const char* name;
    std::optional<QString> (*value)(const records::BattleRecord&);
};

// A simulated figure: nothing without a simulation.
std::optional<QString> Simulated(const records::BattleRecord& r, const std::optional<QString>& value)
{
    // Without any throws run (-n 0) the loss tallies would read 0, so those fields are printed
    // empty instead.
    return r.tallies.lngIterations > 0 ? value : std::nullopt;
}

using R = const records::BattleRecord&;
// The order of this table is the order of the CSV columns; a column added here appears in
// CsvHeader and CsvRow alike. Exact figures come from r.exact and simulated ones from
// r.statistics, so one row carries both side by side.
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
    // A double that is missing, infinite or NaN leaves an empty field, yet its comma is still
    // written so that the later columns keep their places.
    void Add(const std::optional<double>& value)
    {
        Separate();
        if (value && std::isfinite(*value))
            Put(*value);
    }
    // Whole numbers also go through to_chars, which writes plain digits whatever the system's
    // locale is.
    void Add(std::int64_t value) { Separate(), Put(value); }
    void Add(std::uint64_t value) { Separate(), Put(value); }
    void Add(bool value) { Separate(), text_ += value ? "true" : "false"; }
    // The word passes through UTF-8 here and Text() reads the bytes back as Latin-1; the two agree
    // only for ASCII.
    void Add(const QString& word) { Separate(), text_ += word.toStdString(); }  // plain ASCII words
    void Low(const std::optional<mMain::Interval>& i) { Add(i ? std::optional{i->low} : std::nullopt); }
    void High(const std::optional<mMain::Interval>& i) { Add(i ? std::optional{i->high} : std::nullopt); }
    void Mean(const std::optional<mMain::MeanEstimate>& e) { Add(e ? std::optional{e->mean} : std::nullopt); }
    void Low(const std::optional<mMain::MeanEstimate>& e) { Low(e ? e->ci95 : std::nullopt); }
    void High(const std::optional<mMain::MeanEstimate>& e) { High(e ? e->ci95 : std::nullopt); }
    // Each line ends with kCsvLineEnd, as the header does.
    QString Text() const { return QString::fromLatin1(text_.data(), qsizetype(text_.size())) + kCsvLineEnd; }

private:
    // started_ rather than text_ tells whether a field came before: when the first field is empty,
    // text_ is still empty at the second, and the row would lose a comma; an empty first field
    // followed by 5 gives ",5".
    void Separate()
    {
        if (!text_.empty() || started_)
            text_ += ',';
        started_ = true;
    }
    template <typename T>
    void Put(T value)
    {
        // 32 bytes hold any 64-bit integer with its sign; for a double, to_chars without a
        // precision writes the shortest text that reads back as the same value.
        std::array<char, 32> digits;
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        text_.append(digits.data(), written.ptr);
    }

    std::string text_;
    bool started_ = false;
};

using W = const records::WholeBattleRecord&;
// One column of the whole-battle table: its name and a function that adds its one field to the
// line, empty where the figure is missing.
struct WholeCsvColumn {
    const char* name;
    void (*value)(W, CsvLine&);
};

// The member pointer picks one figure of the exact odds, for example &Odds::throws; a record
// without exact odds gives nothing, which becomes an empty field.
std::optional<double> Exact(W r, double mMain::BattleOdds::*figure)
{
    return r.exact ? std::optional{(*r.exact).*figure} : std::nullopt;
}
using Odds = mMain::BattleOdds;
// Each figure comes as its simulated share or mean, the low and high ends of its 95 % interval,
// then its exact value; Mean, Low and High leave the field empty when the estimate is missing.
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

// The names are joined in the table's order and end with the same line end as each row.
QString CsvHeader()
{
    QStringList names;
    for (const CsvColumn& column : kCsvColumns)
        names << QLatin1String(column.name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}

// A field's function gives nothing for a figure that does not exist, and value_or turns that into
// an empty field between its commas.
QString CsvRow(const records::BattleRecord& record)
{
    QStringList fields;
    for (const CsvColumn& column : kCsvColumns)
        fields << column.value(record).value_or(QString());
    return fields.join(QLatin1Char(',')) + kCsvLineEnd;
}

QString WholeBattleCsvHeader()
{
    QStringList names;
    for (const WholeCsvColumn& column : kWholeCsvColumns)
        names << QLatin1String(column.name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}

// CsvLine places the commas itself, so each column's function only adds its own field.
QString CsvRow(const records::WholeBattleRecord& record)
{
    CsvLine line;
    for (const WholeCsvColumn& column : kWholeCsvColumns)
        column.value(record, line);
    return line.Text();
}

}  // namespace velmoran::cli
