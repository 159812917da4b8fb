#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "batch_request.h"
#include "battle_sweep.h"

namespace velmoran::cli {

// Where the command line hands its battles to be drawn (--plot). The drawing needs Qt Gui,
// which the command line itself never loads: the pictures' module implements this.
class PictureSink {
public:
    virtual ~PictureSink() = default;

    // Before the run: nothing when the file can be written, else why not.
    virtual std::optional<QString> Check(const QString& file) = 0;

    // After the run: draws the battles that were done into the file; nothing when it was
    // written, else why not.
    virtual std::optional<QString> Draw(const QString& file, const BatchRequest& request, std::uint64_t seed,
                                        const std::vector<SweepRecord>& records, bool partial) = 0;
};

}  // namespace velmoran::cli
