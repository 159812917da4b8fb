#pragma once

#include <QString>
#include <QStringList>

#include "batch_request.h"

namespace velmoran::cli {

struct ParsedCommandLine {
    // Window: the whole-battle window, prefilled from the request (--window).
    enum class Action { Help, Version, Batch, Window, Error };
    Action action = Action::Error;
    BatchRequest request;  // for Batch and Window
    QString text;          // for Help the usage, for Error the one-line message
};

// Reads the arguments (the program's name first, Qt's window options already taken out): the
// one reading of them for every front end.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace velmoran::cli
