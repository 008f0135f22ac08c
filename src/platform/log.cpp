// Log lines, to standard error or to a sink.
#include "platform/log.h"

#include <iostream>

namespace sapper {

// Prefixes each message with its level and hands the whole line to one sink, which is standard
// error, the caller's function or a list in memory.
Log::Log() : sink_([](std::string_view line) { std::cerr << line << '\n'; }) {}

Log::Log(Sink sink) : sink_(std::move(sink)) {}

void Log::Info(std::string_view message) const { sink_(std::string("info: ").append(message)); }

void Log::Warn(std::string_view message) const {
    sink_(std::string("warning: ").append(message));
}

// The base is built before lines exists, so the lambda may only use it later, when something is
// logged.
MemoryLog::MemoryLog() : Log([this](std::string_view line) { lines.emplace_back(line); }) {}

bool MemoryLog::Contains(std::string_view fragment) const {
    for (const auto& line : lines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace sapper
