// Every tool that writes a file, into places where the write fails: a file
// size limit (as a full disk does it, mid-file), a folder that is a regular
// file, a missing folder. Each must exit non-zero with the reason in its
// message and leave no file that looks whole: the destination is absent or
// still what it was, and no temporary file is left.
#include "tool_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <random>
#include <string>

using namespace tool_run;

namespace {

// Small enough that every output below is cut off by it.
constexpr long limit = 2048;

struct Writer {
    const char* tool;
    std::string before, after;   // arguments around the destination
    bool makes_folders;          // creates the folders above what it writes
    std::string written;         // what lands at the destination "D" given
};

struct Case {
    std::string destination;     // given to the tool
    long file_limit;
    const char* reason;
};

}  // namespace

TEST(FailingWrites, NonZeroWithTheReasonAndNoFileThatLooksWhole) {
    const fs::path dir = scratch("writes");
    std::ofstream(dir / "file") << "a regular file";
    // pack_payload's and elf_trim's inputs.
    std::string random(3000, 0);
    std::mt19937 noise(7);
    for (char& c : random) c = static_cast<char>(noise());
    std::ofstream(dir / "in", std::ios::binary) << random;
    fs::copy_file(tool("elf_trim"), dir / "elf");
    const std::string elf = file_text(dir / "elf");

    const Writer writers[] = {
        {"render_frame", "--size 64x36 --out", "25", true, "/frame_025.000.png"},
        {"render_frame", "--source", "", false, ""},
        {"render_song", "--from 1 --to 1.1", "", false, ""},
        {"contact_sheet", "--frame 64x36 --tile 64x36 --from 24 --to 25", "", false, ""},
        {"capture", "--size 64x36 --fps 10 --to 1", "", true, ""},
        {"pack_payload", "in", "", false, ""},
        {"elf_trim", "elf", "", false, ""},
    };
    const Case cases[] = {
        {"old", limit, "File too large"},
        {"file/new", 0, "Not a directory"},
        {"missing/new", 0, "No such file or directory"},
    };
    for (const Writer& w : writers)
        for (const Case& c : cases) {
            if (w.makes_folders && c.destination == "missing/new") continue;   // it would succeed
            const std::string given = c.destination + (std::string(w.tool) == "capture" ? ".mp4" : "");
            const fs::path written = dir / (given + w.written);
            if (c.file_limit) {   // an earlier file, which must stay as it was
                fs::create_directories(written.parent_path());
                std::ofstream(written) << "old";
            }
            const std::string command =
                "cd " + quoted(dir) + " && " + tool(w.tool) + " " + w.before + " " + given + " " + w.after;
            const Result r = run(command, c.file_limit);
            EXPECT_NE(r.status, 0) << command;
            EXPECT_NE(r.status, -1) << command;   // not killed
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << command << "\n" << r.err;
            if (std::string(w.tool) != "capture") {   // whose first lines are ffmpeg's
                EXPECT_EQ(r.err.rfind(std::string(w.tool) + ": ", 0), 0u) << r.err;
            }
            EXPECT_EQ(fs::exists(written) ? file_text(written) : "", c.file_limit ? "old" : "") << command;
            EXPECT_EQ(temporaries(written.parent_path()), 0) << command;
            fs::remove_all(dir / "old");
            fs::remove_all(dir / "old.mp4");
        }

    // elf_trim's input, rewritten in place, stays whole when the write fails.
    const Result r = run("cd " + quoted(dir) + " && " + tool("elf_trim") + " elf", limit);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "elf_trim: cannot write elf: File too large\n");
    EXPECT_EQ(file_text(dir / "elf"), elf);
    EXPECT_EQ(temporaries(dir), 0);
}

TEST(FailingWrites, AnInterruptLeavesTheEarlierFile) {
    const fs::path dir = scratch("interrupted"), out = dir / "c.png";
    std::ofstream(out) << "old";
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string sheet = tool("contact_sheet"), path = out.string();
        execl(sheet.c_str(), sheet.c_str(), "--frame", "64x36", "--tile", "64x36", "--every", "0.05", path.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    EXPECT_TRUE(wait_for_temporary(dir));
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    EXPECT_EQ(file_text(out), "old");
    EXPECT_EQ(temporaries(dir), 0);
}
