#pragma once

namespace velmoran::cli {

// Exit codes of the command line. A run ended by a signal exits as a shell reports such a
// program: 128 and the signal's number (Interruption::ExitCode).
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

}  // namespace velmoran::cli
