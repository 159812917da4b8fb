// The command line with pictures (--plot): the same run and the same printed records, on a
// QGuiApplication so that QPainter can draw. A module of its own, which main loads only when a
// picture is asked for (see CMakeLists.txt): every other run starts on Qt Core alone.

#include <QGuiApplication>
#include <QPainter>

#include "command_line.h"
#include "picture_file.h"
#include "picture_sink.h"
#include "pictures.h"
#include "plots_front_end.h"
#include "program_identity.h"
#include "chain_pictures.h"
#include "record_pictures.h"
#include "translations.h"

namespace velmoran {

namespace {

// Draws a run's battles: one battle's outcomes or ends, or a sweep's heatmap.
class RecordPictureSink final : public cli::PictureSink {
public:
    std::optional<QString> Check(const QString& file) override { return plots::CheckWritable(file); }

    std::optional<QString> Draw(const QString& file, const cli::BatchRequest& request, std::uint64_t seed,
                                const std::vector<cli::SweepRecord>& records, bool partial) override
    {
        const bool alone = request.Battles() == 1 && !records.empty();
        if (request.goal && (request.GoalTable() || (!records.empty() && std::holds_alternative<cli::GoalRecord>(records.front())))) {
            const plots::GoalTable picture = GoalTablePicture(request, records);
            return plots::WritePicture(file, [&](QPainter& p) { plots::PaintGoalTable(p, picture); });
        }
        if (request.Chain() && alone) {
            const plots::Chain picture = ChainPicture(std::get<cli::ChainRecord>(records.front()), partial);
            return plots::WritePicture(file, [&](QPainter& p) { plots::PaintChain(p, picture); });
        }
        if (request.WholeBattles()) {
            if (alone) {
                const plots::WholeBattle picture =
                    WholeBattlePicture(std::get<cli::WholeBattleRecord>(records.front()), partial);
                return plots::WritePicture(file, [&](QPainter& p) { plots::PaintWholeBattle(p, picture); });
            }
            const plots::WholeBattleSweep picture = WholeBattleSweepPicture(request, seed, records, partial);
            return plots::WritePicture(file, [&](QPainter& p) { plots::PaintWholeBattleSweep(p, picture); });
        }
        if (alone) {
            const plots::ThrowOutcomes picture =
                OutcomesPicture(std::get<cli::BattleRecord>(records.front()), partial);
            return plots::WritePicture(file, [&](QPainter& p) { plots::PaintThrowOutcomes(p, picture); });
        }
        const plots::ThrowSweep picture = SweepPicture(request, seed, records, partial);
        return plots::WritePicture(file, [&](QPainter& p) { plots::PaintThrowSweep(p, picture); });
    }
};

// The offscreen platform asks where the session's runtime folder is; over ssh or in CI there may
// be none, and Qt's note about it is nothing a user who asked for a picture needs to read.
QtMessageHandler qtHandler = nullptr;
void WithoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

}  // namespace

}  // namespace velmoran

extern "C" Q_DECL_EXPORT int VelmoranPicturesMain(int argc, char* argv[])
{
    // Pictures need no display: the offscreen platform, chosen before the application exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    velmoran::qtHandler = qInstallMessageHandler(velmoran::WithoutRuntimeFolderNote);
    QGuiApplication app(argc, argv);
    velmoran::InstallTranslations(app);
    QGuiApplication::setApplicationName(velmoran::ProgramTitle());
    QGuiApplication::setApplicationVersion(velmoran::ProgramVersion());
    velmoran::RecordPictureSink pictures;
    return velmoran::cli::RunCommandLine(QCoreApplication::arguments(), &pictures);
}
