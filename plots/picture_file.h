#pragma once

#include <functional>
#include <optional>

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include "chart_style.h"

class QPainter;

namespace velmoran::plots {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file's extension names (.png, .svg, .pdf, in any case); nothing for others.
std::optional<PictureFormat> FormatOf(const QString& file);

// The size of a PNG, in pixels: sharp on a high-density screen.
inline constexpr int kPngWidth = 1600;
inline constexpr int kPngHeight = 1200;

// The logical canvas a picture is painted on (a PNG has as many pixels), and the PDF's page: the
// pictures' usual 1600 × 1200 on 8 × 6 inches, or another shape, such as an A4 page's.
struct PictureCanvas {
    QSizeF logical{kCanvasWidth, kCanvasHeight};
    QPageSize page{QSizeF(8, 6), QPageSize::Inch};
};

using Painting = std::function<void(QPainter&)>;
// Asked while a FIFO waits for a reader to come, or to take more: true gives up the wait.
using Stopped = std::function<bool()>;

// Paints the logical canvas into the file, in the format of its extension. The picture is made
// in memory, then goes to a temporary file in the same folder that replaces the file, so that a
// failed write leaves the old file as it was. A FIFO or a device is written into instead, as
// the shell's > does, waiting for a reader only while `stopped` says false (a reader that leaves
// early is a failed write). Nothing on success, or when the wait was given up; else why it
// failed (the system's reason).
std::optional<QString> WritePicture(const QString& file, const Painting& paint, const Stopped& stopped = {},
                                    const PictureCanvas& canvas = {});

// Whether the file can be written now: a new name is tried by creating and dropping it, the
// folder by creating and dropping the temporary file; a FIFO or a device must be writable.
// Nothing when it can, else why not.
std::optional<QString> CheckWritable(const QString& file);

}  // namespace velmoran::plots
