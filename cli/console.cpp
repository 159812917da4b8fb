#include "console.h"

#include <cerrno>
#include <cstring>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace velmoran::cli {

QString OneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph) {
            line += c;
            continue;
        }
        switch (c.unicode()) {
        case '\n': line += QLatin1String("\\n"); break;
        case '\r': line += QLatin1String("\\r"); break;
        case '\t': line += QLatin1String("\\t"); break;
        default:
            line += c.unicode() < 0x80 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                       : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return line;
}

void ToStandardError(const QString& message)
{
    std::fputs((OneLine(message) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

bool IsTerminal(std::FILE* stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

StandardOutput::StandardOutput()
{
#ifdef Q_OS_WIN
    // The CSV's CRLF line ends must reach the file as written, not as CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#else
    // Other systems write bytes as they are given.
#endif
}

namespace {

// Enough for the system's writes to cost little beside the text itself.
constexpr qsizetype kWriteSize = 1 << 16;

}  // namespace

StandardOutput::Status StandardOutput::Write(const QString& text)
{
    const Status added = Add(text);
    return added == Status::Written ? Flush() : added;
}

StandardOutput::Status StandardOutput::Add(const QString& text)
{
    pending_ += text.toUtf8();
    if (pending_.size() < kWriteSize)
        return Status::Written;
    const Status status = Put(pending_.constData(), static_cast<std::size_t>(pending_.size()));
    pending_.clear();
    return status;
}

StandardOutput::Status StandardOutput::Flush()
{
    Status status = Put(pending_.constData(), static_cast<std::size_t>(pending_.size()));
    pending_.clear();
    if (status != Status::Written)
        return status;
    errno = 0;
    return std::fflush(stdout) == 0 ? Status::Written : Failure();
}

StandardOutput::Status StandardOutput::Put(const char* bytes, std::size_t size)
{
    errno = 0;
    if (size == 0 || std::fwrite(bytes, 1, size, stdout) == size)
        return Status::Written;
    return Failure();
}

StandardOutput::Status StandardOutput::Failure()
{
    const int error = errno;
    std::clearerr(stdout);
    // The reader closed the pipe (as head does once it has its lines): nothing is wrong, there
    // is only nobody left to write for. Where SIGPIPE keeps its default, the system has ended
    // the program quietly before this point.
    if (error == EPIPE)
        return Status::Closed;
    error_ = QString::fromLocal8Bit(std::strerror(error));
    return Status::Failed;
}

}  // namespace velmoran::cli
