// The output: its format, and the picture drawn beside it.

#include <algorithm>

#include "cli_text.h"
#include "command_options.h"
#include "run_settings.h"

namespace velmoran::cli {

namespace {

// The extensions the pictures are drawn in (plots/picture_file.cpp picks the format by them).
bool IsPictureFile(const QString& file)
{
    // The extension is matched without regard to case, and the name must be longer than four
    // characters, so a bare ".png" is refused.
    for (const char* extension : {".png", ".svg", ".pdf"})
        if (file.endsWith(QLatin1String(extension), Qt::CaseInsensitive) && file.size() > 4)
            return true;
    return false;
}

}  // namespace

std::optional<QString> ReadOutput(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    // Without --format the request keeps the format it already had; any word other than text, csv
    // or json is refused, with the option named.
    if (parser.isSet(o.format)) {
        const QString format = parser.value(o.format);
        if (format == QLatin1String("text"))
            request.format = OutputFormat::Text;
        else if (format == QLatin1String("csv"))
            request.format = OutputFormat::Csv;
        else if (format == QLatin1String("json"))
            request.format = OutputFormat::Json;
        else
            return NotAccepted(o, o.format, format);
    }
    if (parser.isSet(o.plot)) {
        const QString file = parser.value(o.plot);
        if (!IsPictureFile(file))
            return NotAccepted(o, o.plot, file);
        // The pairs of dice compared in a throw are the fewer of the two sides' dice: 5 against 3
        // dice make 3 pairs.
        const std::int32_t pairs = std::min(request.attacker.low, request.defender.low);
        // Only a lone single battle is held to this limit; whole battles and sweeps of several
        // battles are not. The dice read here were set by ReadBattle, which ParseCommandLine runs
        // before this reader.
        if (!request.WholeBattles() && request.Battles() == 1 && pairs > mMain::kMaxOutcomePairs) {
            return Error(CliText::tr("%1 draws the outcomes of a battle of at most %2 pairs of dice; %3 "
                                     "against %4 dice make %5 pairs.")
                             .arg(Named(o.plot))
                             .arg(mMain::kMaxOutcomePairs)
                             .arg(request.attacker.low)
                             .arg(request.defender.low)
                             .arg(pairs));
        }
        request.plot = file;
    }
    return std::nullopt;
}

}  // namespace velmoran::cli
