#pragma once

#include <QStringList>

#include "exit_codes.h"

namespace velmoran::cli {

class PictureSink;

// The command-line front end: help, version, or a batch run printed on standard output.
// Needs a QCoreApplication (named and versioned) and no display; returns the exit code. A
// picture (--plot) is drawn through the sink, which only the pictures' module provides.
int RunCommandLine(const QStringList& arguments, PictureSink* pictures = nullptr);

}  // namespace velmoran::cli
