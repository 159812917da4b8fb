#include "picture_file.h"

#include <cerrno>

#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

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
void PaintOn(QPaintDevice& device, const QSizeF& canvas, const Painting& paint)
{
    QPainter painter(&device);
    painter.setViewport(0, 0, device.width(), device.height());
    painter.setWindow(0, 0, int(canvas.width()), int(canvas.height()));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paint(painter);
}

// The picture's bytes: a PNG, an SVG or a one-page PDF of the canvas's page.
bool Encode(QIODevice& out, PictureFormat format, const Painting& paint, const PictureCanvas& canvas)
{
    const QSize pixels = canvas.logical.toSize();
    switch (format) {
    case PictureFormat::Png: {
        // As sharp as the logical canvas: the usual pictures' 1600 × 1200 (kPngWidth, kPngHeight).
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        PaintOn(image, canvas.logical, paint);
        // zlib's fastest levels: a chart's flat colours pack about as small, in half the time.
        return image.save(&out, "PNG", 80);
    }
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(pixels);
        svg.setViewBox(QRectF(QPointF(0, 0), QSizeF(pixels)));
        svg.setTitle(QStringLiteral("VELMORAN"));
        PaintOn(svg, canvas.logical, paint);
        return true;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&out);
        pdf.setPageSize(canvas.page);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(200);
        pdf.setCreator(QStringLiteral("VELMORAN"));
        PaintOn(pdf, canvas.logical, paint);
        return true;
    }
    }
    return false;
}

#ifdef Q_OS_UNIX
// The system's reason for the last failed call.
QString SystemReason() { return qt_error_string(errno); }

// Into a FIFO or a device, as the shell's > does. Opened without blocking, so that `stopped` is
// asked every few hundredths of a second while no reader comes, and written as the reader takes
// it. SIGPIPE is ignored while writing: a reader that leaves early is a failed write with its
// reason rather than the end of the program.
std::optional<QString> WriteIntoNode(const QString& file, const QByteArray& bytes, const Stopped& stopped)
{
    constexpr int kWaitMs = 50;
    const bool canStop = bool(stopped);
    const QByteArray path = QFile::encodeName(file);
    int descriptor = -1;
    while ((descriptor = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if (errno == EINTR)
            continue;
        if (errno != ENXIO)  // ENXIO: a FIFO that nobody reads yet
            return SystemReason();
        if (canStop && stopped())
            return std::nullopt;
        ::poll(nullptr, 0, kWaitMs);
    }
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &before);
    std::optional<QString> problem;
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(descriptor, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n > 0) {
            written += n;
        } else if (n < 0 && errno == EAGAIN) {
            // Once stopped, a reader that takes nothing for a while is waited for no longer.
            pollfd ready{descriptor, POLLOUT, 0};
            if (::poll(&ready, 1, kWaitMs) == 0 && canStop && stopped())
                break;
        } else if (!(n < 0 && errno == EINTR)) {
            problem = n < 0 ? SystemReason() : qt_error_string(EIO);
            break;
        }
    }
    ::sigaction(SIGPIPE, &before, nullptr);
    if (::close(descriptor) != 0 && errno != EINTR && !problem)
        problem = SystemReason();
    return problem;
}
#endif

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

std::optional<QString> WritePicture(const QString& file, const Painting& paint, const Stopped& stopped,
                                    const PictureCanvas& canvas)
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
        if (!Encode(buffer, *format, paint, canvas))
            return PlotText::tr("the picture could not be encoded");
    }
    const QFileInfo target(file);
    if (target.exists() && !target.isFile()) {
        // A FIFO or a device (also behind a symlink) is written into, as the shell's > does;
        // replacing it would put a regular file where the node was.
#ifdef Q_OS_UNIX
        return WriteIntoNode(file, bytes, stopped);
#else
        Q_UNUSED(stopped);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size())
            return out.errorString();
        out.close();
        if (out.error() != QFileDevice::NoError)
            return out.errorString();
        return std::nullopt;
#endif
    }
    // A regular file is replaced in one step, and only by the complete picture. Unbuffered, each
    // write reaches the system at once: a write that fails part way is seen here, and the next
    // one tells why (a buffered one would fail only within commit(), which does not notice).
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return out.errorString();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = out.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return reason;
        }
        written += n;
    }
    if (!out.commit())
        return out.errorString();
    return std::nullopt;
}

}  // namespace velmoran::plots
