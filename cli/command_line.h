#pragma once

#include <QStringList>

namespace velmoran::cli {

class PictureSink;

// Exit codes of the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitInterrupted = 130;  // as a shell reports a program ended by SIGINT

// The command-line front end: help, version, or a batch run printed on standard output.
// Needs a QCoreApplication (named and versioned) and no display; returns the exit code. A
// picture (--plot) is drawn through the sink, which only the pictures' module provides.
int RunCommandLine(const QStringList& arguments, PictureSink* pictures = nullptr);

}  // namespace velmoran::cli
