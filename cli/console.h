#pragma once

#include <cstdio>

#include <QByteArray>
#include <QString>

namespace velmoran::cli {

// Whether the stream goes to a terminal (where a progress bar makes sense).
bool IsTerminal(std::FILE* stream);

// The text with its control characters and line breaks escaped as a C string writes them
// (\n, \t, \x1b, \u2028), so that a message quoting what a user typed stays on one line.
QString OneLine(const QString& text);

// Standard output, written and flushed record by record so that a reader sees each battle as
// soon as it is done; it tells a reader that went away apart from a failed write.
class StandardOutput {
public:
    enum class Status { Written, Closed, Failed };

    StandardOutput();
    Status Write(const QString& text);
    // Why the last write failed, for Status::Failed.
    QString ErrorText() const { return error_; }

private:
    QString error_;
};

}  // namespace velmoran::cli
