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

StandardOutput::Status StandardOutput::Write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                             static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (written)
        return Status::Written;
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
