#include "picture_file.h"

#include <QBuffer>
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
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    if (!Encode(out, *format, paint)) {
        out.cancelWriting();
        return PlotText::tr("the picture could not be encoded");
    }
    if (!out.commit())
        return out.errorString();
    return std::nullopt;
}

}  // namespace velmoran::plots
