#include "picture_file.h"

#include <cerrno>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "chart_style.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

// Maps the logical canvas onto the whole device and paints.
void PaintOn(QPaintDevice& device, const Painting& paint)
{
    QPainter painter(&device);
    painter.setViewport(0, 0, device.width(), device.height());
    painter.setWindow(0, 0, int(kCanvasWidth), int(kCanvasHeight));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paint(painter);
}

// The picture's bytes: a PNG, an SVG or a one-page PDF of 8 × 6 inches.
bool Encode(QIODevice& out, PictureFormat format, const Painting& paint)
{
    switch (format) {
    case PictureFormat::Png: {
        QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        PaintOn(image, paint);
        // zlib's fastest levels: a chart's flat colours pack about as small, in half the time.
        return image.save(&out, "PNG", 80);
    }
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(QSize(int(kCanvasWidth), int(kCanvasHeight)));
        svg.setViewBox(QRectF(0, 0, kCanvasWidth, kCanvasHeight));
        svg.setTitle(QStringLiteral("VELMORAN"));
        PaintOn(svg, paint);
        return true;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QSizeF(8, 6), QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(200);
        pdf.setCreator(QStringLiteral("VELMORAN"));
        PaintOn(pdf, paint);
        return true;
    }
    }
    return false;
}

}  // namespace

std::optional<PictureFormat> FormatOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

std::optional<QString> CheckWritable(const QString& file)
{
    const QFileInfo target(file);
    if (target.exists() && !target.isFile()) {
        // A FIFO or a device is written into as it is; opening a FIFO now would wait for a reader.
        if (target.isDir())
            return qt_error_string(EISDIR);
        if (!target.isWritable())
            return qt_error_string(EACCES);
        return std::nullopt;
    }
    if (!target.exists() && !target.isSymLink()) {
        // The name itself must be one the file system takes (not too long, say).
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return probe.errorString();
        probe.remove();
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    out.cancelWriting();
    return std::nullopt;
}

std::optional<QString> WritePicture(const QString& file, const Painting& paint)
{
    const auto format = FormatOf(file);
    if (!format)
        return PlotText::tr("not a .png, .svg or .pdf file");
    // The whole picture is made in memory first: neither the SVG nor the PDF writer reports a
    // failed write, and the file is touched only once the picture is complete.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!Encode(buffer, *format, paint))
            return PlotText::tr("the picture could not be encoded");
    }
    const QFileInfo target(file);
    if (target.exists() && !target.isFile()) {
        // A FIFO or a device (also behind a symlink) is written into, as the shell's > does;
        // replacing it would put a regular file where the node was.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size())
            return out.errorString();
        out.close();
        if (out.error() != QFileDevice::NoError)
            return out.errorString();
        return std::nullopt;
    }
    // A regular file is replaced in one step, and only by the complete picture.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    if (out.write(bytes) != bytes.size()) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return reason;
    }
    if (!out.commit())
        return out.errorString();
    return std::nullopt;
}

}  // namespace velmoran::plots
