#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "batch_request.h"
#include "sweep_record.h"
#include "tree_record.h"

namespace velmoran::cli {

// Where the command line hands its battles to be drawn (--plot). The drawing needs Qt Gui,
// which the command line itself never loads: the pictures' module implements this.
class PictureSink {
public:
    virtual ~PictureSink() = default;

    // Before the run: nothing when the file can be written, else why not.
    virtual std::optional<QString> Check(const QString& file) = 0;

    // Before the run: the run whose battles come.
    virtual void Begin(const BatchRequest& request, std::uint64_t seed) = 0;

    // Each battle as it is done, in order: the sink keeps only what its picture needs of it (one
    // value a cell of a sweep), so a sweep of any size is drawn in bounded memory.
    virtual void Add(const records::SweepRecord& record) = 0;
    // A tree of territories, the run's only record.
    virtual void AddTree(const records::TreeRecord&) {}

    // After the run: draws the battles added into the file; nothing when it was written, else
    // why not. A FIFO waits for a reader only while `stopped` says false; nothing is said then.
    virtual std::optional<QString> Draw(const QString& file, bool partial, const std::function<bool()>& stopped) = 0;
};

}  // namespace velmoran::cli
