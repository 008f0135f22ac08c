// Writes preferences forever and prints each step's number once the store has returned.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "kill_steps.h"
#include "store/sqlite_preferences.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    sapper::Log log;
    sapper::SqlitePreferences store(argv[1], log);
    for (int step = std::atoi(argv[2]);; ++step) {
        sapper::KillStep write = sapper::KillStepAt(step);
        if (write.value)
            store.Set(write.key, *write.value);
        else
            store.Delete(write.key);
        std::string line = std::to_string(step) + "\n";
        // A closed pipe means the test has gone; stop rather than write unseen.
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 1;
    }
}
