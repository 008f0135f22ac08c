// Running a script of commands against a session: the command table and its exit codes.
#pragma once

#include <istream>
#include <ostream>

namespace sapper::cli {

class Session;

inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectFailed = 1;
inline constexpr int kExitBadScript = 2;

// Runs every line until `quit`, the end of the script, a failed expect or a bad line. Only what
// a command is asked to print goes to out; messages naming the line go to err. The end of the
// script is not a quit: nothing is saved, as when the process is killed.
int RunScript(std::istream& script, Session& session, std::ostream& out, std::ostream& err);

}  // namespace sapper::cli
