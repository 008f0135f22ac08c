// The log: where core says what it ignored, repaired or could not do.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sapper {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Lines go to standard error.
    Log();
    explicit Log(Sink sink);
    virtual ~Log() = default;

    void Info(std::string_view message) const;
    void Warn(std::string_view message) const;

private:
    Sink sink_;
};

// Keeps every line, so a test can say what was logged.
class MemoryLog : public Log {
public:
    MemoryLog();
    bool Contains(std::string_view fragment) const;

    std::vector<std::string> lines;
};

}  // namespace sapper
