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

// A message on standard error: one line, whatever a quoted value or file name holds.
void ToStandardError(const QString& message);

// Standard output. Records added while more are ready share the system's writes, and Flush
// hands them on before the program waits, so a reader (a terminal, head) sees each battle as
// soon as it is done without a write per record. It tells a reader that went away apart from
// a failed write.
class StandardOutput {
public:
    enum class Status { Written, Closed, Failed };

    StandardOutput();
    // Add, then Flush.
    Status Write(const QString& text);
    // The text kept for the next write, which happens once enough has gathered.
    Status Add(const QString& text);
    Status Flush();
    // Why the last write failed, for Status::Failed.
    QString ErrorText() const { return error_; }

private:
    Status Put(const char* bytes, std::size_t size);
    Status Failure();

    QByteArray pending_;
    QString error_;
};

}  // namespace velmoran::cli
