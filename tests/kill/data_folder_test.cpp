// sapper-cli runs sharing one data folder, or on a full disk: one run holds the folder and a
// second is refused, two started together never set each other's store aside, and a full disk
// keeps the stored values and says so once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "store/data_folder.h"
#include "store/sqlite_preferences.h"
#include "store/temp_folder.h"

namespace sapper {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInUse = "is in use by another run of the game";
constexpr const char* kCannotSave = "progress cannot be saved right now";

// A sapper-cli run reading its script from a pipe the test writes to.
class CliRun {
  public:
    explicit CliRun(const fs::path& data, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        // A refused run may be gone before its script is sent; that must not end the test.
        signal(SIGPIPE, SIG_IGN);
        int input[2], output[2], errors[2];
        if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(errors[1], STDERR_FILENO);
            for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]})
                close(fd);
            if (fileSizeLimit) {
                // Past the limit a write fails as on a full disk instead of ending the run.
                signal(SIGXFSZ, SIG_IGN);
                rlimit limit{*fileSizeLimit, *fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            execl(SAPPER_CLI, SAPPER_CLI, "--data", data.c_str(), "--seed", "1", "--now",
                  "2026-03-01T10:00:00", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        close(errors[1]);
        in_ = input[1];
        out_ = output[0];
        err_ = errors[0];
    }
    ~CliRun() { Wait(); }

    void Send(const std::string& lines) {
        [[maybe_unused]] ssize_t n = write(in_, lines.data(), lines.size());
    }
    // The next line the run prints, or none when it ends first.
    std::optional<std::string> Line() {
        for (;;) {
            if (auto end = out.find('\n'); end != std::string::npos) {
                std::string line = out.substr(0, end);
                out.erase(0, end + 1);
                return line;
            }
            if (!ReadSome(out_, out)) return std::nullopt;
        }
    }
    // Ends its script, drains what it printed, and returns its exit status.
    int Wait() {
        if (pid_ <= 0) return -1;
        close(in_);
        std::string rest;
        while (ReadSome(out_, rest)) {
        }
        out += rest;
        while (ReadSome(err_, err)) {
        }
        close(out_);
        close(err_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exit_;
    }

    std::string out;
    std::string err;

  private:
    static bool ReadSome(int fd, std::string& into) {
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return false;
        into.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    int exit_ = -1;
};

std::optional<PrefValue> Stored(const fs::path& data, const std::string& key) {
    const Log quiet([](std::string_view) {});
    return SqlitePreferences(data / kPreferencesFileName, quiet).Find(key);
}

int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++count;
    return count;
}

bool AnythingAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

TEST(DataFolder, ASecondRunIsRefusedWhileTheFirstHoldsTheFolder) {
    TempFolder data;
    CliRun first(data.path());
    first.Send("pref set coins int 500\npref get coins\n");
    ASSERT_EQ(first.Line(), "500");

    // Winning a game in the second run would write back coins from its own stale reading.
    CliRun second(data.path());
    second.Send("pref set coins int 1\npref get coins\nquit\n");
    EXPECT_EQ(second.Wait(), 3);
    EXPECT_EQ(second.out, "");
    EXPECT_NE(second.err.find(kInUse), std::string::npos) << second.err;

    first.Send("pref set coins int 600\nrestart\npref get coins\nquit\n");
    EXPECT_EQ(first.Line(), "600");
    EXPECT_EQ(first.Wait(), 0) << first.err;
    EXPECT_EQ(Stored(data.path(), "coins"), PrefValue(600));

    // Once the first has ended the folder is free again.
    CliRun third(data.path());
    third.Send("pref get coins\n");
    EXPECT_EQ(third.Line(), "600");
    EXPECT_EQ(third.Wait(), 0) << third.err;
}

TEST(DataFolder, TwoRunsStartedTogetherOnAnEmptyFolderNeverSetAStoreAside) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder data;
        std::vector<std::unique_ptr<CliRun>> runs;
        for (int i = 0; i < 2; ++i) runs.push_back(std::make_unique<CliRun>(data.path()));
        for (int i = 0; i < 2; ++i) {
            const std::string key = "run" + std::to_string(i);
            runs[i]->Send("pref set " + key + " int 1\nwait 1\npref get " + key + "\nquit\n");
        }
        int held = 0;
        for (int i = 0; i < 2; ++i) {
            const int status = runs[i]->Wait();
            ASSERT_TRUE(status == 0 || status == 3) << status << runs[i]->err;
            const auto stored = Stored(data.path(), "run" + std::to_string(i));
            if (status == 0) {
                ++held;
                EXPECT_EQ(runs[i]->out, "1\n");
                EXPECT_EQ(stored, PrefValue(1)) << "an acknowledged write is not in the store";
            } else {
                EXPECT_EQ(runs[i]->out, "");
                EXPECT_EQ(stored, std::nullopt) << "a refused run wrote";
            }
        }
        EXPECT_GE(held, 1);
        EXPECT_FALSE(AnythingAside(data.path()));
    }
}

TEST(DataFolder, AFullDiskKeepsTheStoredValuesAndSaysSoOnce) {
    TempFolder data;
    {
        CliRun setUp(data.path());
        setUp.Send("pref set coins int 777\nquit\n");
        ASSERT_EQ(setUp.Wait(), 0) << setUp.err;
    }
    CliRun full(data.path(), 0);
    full.Send("print state\ninvoke GameUI.NewStandardGame easy\ntap 4 4\nwait 5\nquit\n");
    EXPECT_EQ(full.Wait(), 0) << full.err;
    EXPECT_NE(full.out.find("coins=777\n"), std::string::npos) << full.out;
    EXPECT_EQ(Count(full.err, kCannotSave), 1) << full.err;
    EXPECT_FALSE(AnythingAside(data.path()));

    CliRun after(data.path());
    after.Send("pref get coins\n");
    EXPECT_EQ(after.Line(), "777");
    EXPECT_EQ(after.Wait(), 0) << after.err;
}

}  // namespace
}  // namespace sapper
