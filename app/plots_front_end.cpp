// The command line with pictures (--plot): the same run and the same printed records, on a
// QGuiApplication so that QPainter can draw. A module of its own, which main loads only when a
// picture is asked for (see CMakeLists.txt): every other run starts on Qt Core alone.

#include <type_traits>
#include <variant>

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
#include "tree_pictures.h"
#include "translations.h"

namespace velmoran {

namespace {

// Draws a run's battles: one battle's outcomes or ends, or a sweep's heatmap. Of a sweep it keeps
// the heatmap alone, filled in as the battles come; of a battle alone, its record.
class RecordPictureSink final : public cli::PictureSink {
public:
    std::optional<QString> Check(const QString& file) override { return plots::CheckWritable(file); }

    void Begin(const cli::BatchRequest& request, std::uint64_t seed) override
    {
        if (request.Tree())
            return;  // its one record comes through AddTree
        // A battle alone stopped before it was done is drawn as a sweep of one, with nothing in it.
        alone_ = request.Battles() == 1;
        // The goal's rows come before its armies are known; the battles with them come after.
        if (request.goal && !request.attackerArmies)
            picture_ = GoalTablePicture(request);
        else if (request.WholeBattles())
            picture_ = WholeBattleSweepPicture(request, seed);
        else
            picture_ = SweepPicture(request, seed);
        request_ = request;
    }

    void Add(const records::SweepRecord& record) override
    {
        if (const auto* row = std::get_if<records::GoalRecord>(&record)) {
            AddToPicture(std::get<plots::GoalTable>(picture_), *row);
        } else if (alone_)
            picture_ = record;
        else if (auto* sweep = std::get_if<plots::ThrowSweep>(&picture_))
            AddToPicture(*sweep, std::get<records::BattleRecord>(record));
        else if (auto* wholeSweep = std::get_if<plots::WholeBattleSweep>(&picture_))
            AddToPicture(*wholeSweep, std::get<records::WholeBattleRecord>(record));
    }

    void AddTree(const records::TreeRecord& record) override { tree_ = record; }

    std::optional<QString> Draw(const QString& file, bool partial, const std::function<bool()>& stopped) override
    {
        if (tree_) {
            const plots::TreePicture picture = TreePicture(*tree_, partial);
            return plots::WritePicture(file, [&](QPainter& p) { plots::PaintTree(p, picture); }, stopped);
        }
        return std::visit(
            [&](auto& picture) -> std::optional<QString> {
                using Picture = std::decay_t<decltype(picture)>;
                if constexpr (std::is_same_v<Picture, plots::ThrowSweep>) {
                    picture.run.partial = partial;
                    return plots::WritePicture(
                        file, [&](QPainter& p) { plots::PaintThrowSweep(p, picture); }, stopped);
                } else if constexpr (std::is_same_v<Picture, plots::WholeBattleSweep>) {
                    picture.run.partial = partial;
                    return plots::WritePicture(
                        file, [&](QPainter& p) { plots::PaintWholeBattleSweep(p, picture); }, stopped);
                } else if constexpr (std::is_same_v<Picture, plots::GoalTable>) {
                    picture.partial = partial;
                    return plots::WritePicture(
                        file, [&](QPainter& p) { plots::PaintGoalTable(p, picture); }, stopped);
                } else {
                    return DrawAlone(file, picture, partial, stopped);
                }
            },
            picture_);
    }

private:
    static std::optional<QString> DrawAlone(const QString& file, const records::SweepRecord& record, bool partial,
                                            const plots::Stopped& stopped)
    {
        if (const auto* card = std::get_if<records::CardRecord>(&record)) {
            const plots::DefenderCardPicture picture = CardPicture(*card, partial);
            const plots::PictureCanvas canvas{plots::CardCanvas(picture),
                                              QPageSize(plots::CardPageMillimetres(picture), QPageSize::Millimeter)};
            return plots::WritePicture(
                file, [&](QPainter& p) { plots::PaintDefenderCard(p, picture, canvas.logical); }, stopped, canvas);
        }
        if (const auto* chain = std::get_if<records::ChainRecord>(&record)) {
            const plots::Chain picture = ChainPicture(*chain, partial);
            return plots::WritePicture(file, [&](QPainter& p) { plots::PaintChain(p, picture); }, stopped);
        }
        if (const auto* whole = std::get_if<records::WholeBattleRecord>(&record)) {
            const plots::WholeBattle picture = WholeBattlePicture(*whole, partial);
            return plots::WritePicture(file, [&](QPainter& p) { plots::PaintWholeBattle(p, picture); }, stopped);
        }
        const plots::ThrowOutcomes picture = OutcomesPicture(std::get<records::BattleRecord>(record), partial);
        return plots::WritePicture(file, [&](QPainter& p) { plots::PaintThrowOutcomes(p, picture); }, stopped);
    }

    bool alone_ = false;
    cli::BatchRequest request_;
    std::optional<records::TreeRecord> tree_;
    // A sweep's heatmap, a goal table, or a battle (or chain, or the defender's card) alone.
    std::variant<plots::ThrowSweep, plots::WholeBattleSweep, plots::GoalTable, records::SweepRecord> picture_;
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
