#pragma once

#include <functional>
#include <optional>

#include <QString>

class QPainter;

namespace velmoran::plots {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file's extension names (.png, .svg, .pdf, in any case); nothing for others.
std::optional<PictureFormat> FormatOf(const QString& file);

// The size of a PNG, in pixels: sharp on a high-density screen.
inline constexpr int kPngWidth = 1600;
inline constexpr int kPngHeight = 1200;

using Painting = std::function<void(QPainter&)>;

// Paints the logical canvas into the file, in the format of its extension. The picture goes to
// a temporary file in the same folder that then replaces the file, so that a failed write
// leaves no half picture. Nothing on success, else why it failed.
std::optional<QString> WritePicture(const QString& file, const Painting& paint);

// Whether the file's folder takes a new file now (tried by creating and dropping the temporary
// file); nothing when it does, else why not.
std::optional<QString> CheckWritable(const QString& file);

}  // namespace velmoran::plots
