#pragma once

#include <QStringList>

namespace velmoran::cli {

// Exit codes of the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitInterrupted = 130;  // as a shell reports a program ended by SIGINT

// The command-line front end: help, version, or a batch run printed on standard output.
// Needs a QCoreApplication (named and versioned) and no display; returns the exit code.
int RunCommandLine(const QStringList& arguments);

}  // namespace velmoran::cli
