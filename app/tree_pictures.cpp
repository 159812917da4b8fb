/*
 * Builds a tree's picture from its record: the simulated share each territory was taken, the run's
 * setup, and, only when an exact result exists, the plan text split into trimmed non-empty lines,
 * all passed to plots::TreePictureOf.
 */
#include "tree_pictures.h"

#include <QLocale>

#include "tree_text.h"

namespace velmoran {

plots::TreePicture TreePicture(const records::TreeRecord& record, bool partial)
{
    std::vector<std::optional<double>> taken;
    for (const records::SimulatedShare& share : record.taken)
        taken.push_back(share.share);
    std::vector<QString> plan;
    if (record.exact) {
        const cli::TreeTextFormat text(QLocale::system());
        for (QString line : text.Plan(record.settings.tree, record.exact->likely, record.settings.leave).split(QLatin1Char('\n'),
                                                                                      Qt::SkipEmptyParts))
            plan.push_back(line.trimmed());
    }
    const plots::RunSetup run{record.tallies.attacks, record.seed, partial};
    return plots::TreePictureOf(record.settings, record.exact, taken, record.allTaken.share, run, std::move(plan));
}

}  // namespace velmoran
