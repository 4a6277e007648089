// The tools among what a hostile or merely unlucky user puts around them:
// destinations that are links, devices, FIFOs or someone's planted file;
// two runs writing one file; signals and a file-size limit mid-file; a
// standard output that is full or closed; inputs that are devices, FIFOs,
// huge or not what they claim to be.
#include "tool_run.h"

#include <elf.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace tool_run;

namespace {

// A tool whose last argument is the file it writes, so any destination can be appended to
// "before".
struct Writer {
    const char* tool;
    std::string before;   // arguments before the destination
};

// The cheap writers; the others share their way of writing (tool_util).
const Writer writers[] = {
    {"render_song", "--to 0.01"},
    {"render_frame", "--source"},
    {"pack_payload", "in"},
    {"elf_trim", "elf"},
};

// The writers name "in" and "elf" relative to the folder they run in, so each new folder needs
// both. A copy of elf_trim itself serves as a real executable to trim.
void inputs_into(const fs::path& dir) {
    std::ofstream(dir / "in") << "some bytes to pack, some bytes to pack";
    fs::copy_file(tool("elf_trim"), dir / "elf");
}

// Follows links, so for a link it tells the target's mode. The mask keeps the nine permission bits
// with setuid, setgid and sticky, to compare with octal numbers such as 0604.
unsigned mode_of(const fs::path& p) { return static_cast<unsigned>(fs::status(p).permissions()) & 07777; }

// The braces make the whole command depend on the cd, so nothing runs in the wrong folder. They
// open no subshell, so an "exit" inside sets the status of the whole line. The shell needs a
// separator before the closing brace, and a newline will do even after a command that ends in "&".
std::string run_in(const fs::path& dir, const std::string& command) {
    return "cd " + quoted(dir) + " && { " + command + "\n}";
}

// Starts a tool with the given arguments; a signal named is ignored in it
// from the start, as nohup does.
pid_t start(const std::vector<std::string>& args, int ignored = 0) {
    // No shell stands between, so the pid is the tool's own and a signal sent to it reaches the
    // tool. The caller has to wait for it.
    const pid_t pid = fork();
    if (pid == 0) {
        // An ignored signal stays ignored across exec, whereas a handler would be reset to the
        // default.
        if (ignored) signal(ignored, SIG_IGN);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and the stdio buffers copied
        // from the test process, which exit would run and flush a second time; 127 is the shell's
        // status for a command not found.
        _exit(127);
    }
    return pid;
}

}  // namespace

// Runs each writer into each kind of destination and compares with the bytes the same command
// gives in a plain file. That works only while a tool's output does not depend on its destination
// or on the moment it runs.
TEST(ToolOutputs, WhateverTheDestinationIs) {
    struct Kind {
        const char* what;
        std::string setup;          // shell commands run in the folder first
        std::string destination;
        // Lets a case put shell code around the tool, such as a reader in the background; a bare
        // "%" runs the tool alone.
        std::string wrap;           // the command line around the tool's ("%" marks it)
        int status;
        // Looked for only when the status is not 0; a run that succeeds must leave standard error
        // empty.
        std::string message;        // part of standard error
        // Checks the folder, given the tool's result and what it writes.
        std::function<void(const fs::path&, const Result&, const std::string&)> check;
    };
    // 255 bytes is the longest name usual Linux file systems take. A temporary named after the
    // destination plus a suffix would not fit, so this case fails if the tools build its name that
    // way.
    const std::string long_name(255, 'n');
    const Kind kinds[] = {
        {"a new file", "", "new", "%", 0, "",
         [](const fs::path& d, const Result&, const std::string& want) { EXPECT_EQ(file_text(d / "new"), want); }},
        {"a file of its own mode", "echo old > kept && chmod 604 kept", "kept", "%", 0, "",
         [](const fs::path& d, const Result&, const std::string& want) {
             EXPECT_EQ(file_text(d / "kept"), want);
             // 0604 is not what a new file gets under a usual umask, so finding it shows the mode
             // was carried over.
             EXPECT_EQ(mode_of(d / "kept"), 0604u);
         }},
        {"a link into another folder", "mkdir other && echo old > other/real && chmod 640 other/real && "
                                       "ln -s other/real link", "link", "%", 0, "",
         [](const fs::path& d, const Result&, const std::string& want) {
             // The write has to go through the link: renaming a finished file onto "link" would
             // replace the link and leave other/real old.
             EXPECT_TRUE(fs::is_symlink(d / "link"));
             EXPECT_EQ(file_text(d / "other/real"), want);
             EXPECT_EQ(mode_of(d / "other/real"), 0640u);
             // The count after each case looks only in the case's own folder, so the folder of the
             // link's target is counted here.
             EXPECT_EQ(temporaries(d / "other"), 0);
         }},
        {"planted old-style temporaries", "echo bait > bait && ln -s bait victim.part && echo mine > mine.part",
         "victim", "%", 0, "",
         [](const fs::path& d, const Result&, const std::string& want) {
             // A tool that wrote by way of "victim.part" would follow the planted link and
             // overwrite bait. Both .part files belong to the user, so they must be neither used
             // nor tidied away.
             EXPECT_EQ(file_text(d / "victim"), want);
             EXPECT_FALSE(fs::is_symlink(d / "victim"));
             EXPECT_TRUE(fs::is_symlink(d / "victim.part"));
             EXPECT_EQ(file_text(d / "bait"), "bait\n");
             EXPECT_EQ(file_text(d / "mine.part"), "mine\n");
         }},
        {"a FIFO with a reader", "mkfifo fifo", "fifo", "(timeout 20 cat fifo > got) & % ; s=$?; wait; exit $s", 0, "",
         [](const fs::path& d, const Result&, const std::string& want) {
             // The wrapping saves the tool's status before "wait", which lets cat finish, so "got"
             // is complete here and the exit status is the tool's. The timeout frees the test if
             // the FIFO is never written.
             EXPECT_EQ(file_text(d / "got"), want);
             // A file renamed onto the FIFO would take its place and leave the reader waiting.
             EXPECT_TRUE(fs::is_fifo(d / "fifo"));
         }},
        {"a link to a full device", "ln -s /dev/full full", "full", "%", 1, ": No space left on device",
         [](const fs::path& d, const Result&, const std::string&) {
             // Each write to /dev/full fails for lack of space. The link must survive, and so must
             // the device: a tool run by root could otherwise swap it for a plain file.
             EXPECT_EQ(fs::read_symlink(d / "full"), "/dev/full");
             EXPECT_TRUE(fs::is_character_file("/dev/full"));
         }},
        {"a link to /dev/null", "ln -s /dev/null null", "null", "%", 0, "",
         [](const fs::path& d, const Result&, const std::string&) {
             EXPECT_TRUE(fs::is_symlink(d / "null"));
             EXPECT_TRUE(fs::is_character_file("/dev/null"));
         }},
        {"standard output by its name", "ln -s /proc/self/fd/1 stdout", "stdout", "%", 0, "",
         [](const fs::path& d, const Result& r, const std::string& want) {
             // /proc/self/fd/1 leads to the standard output of whoever opens it, here the tool, so
             // the file's bytes arrive in the captured output.
             EXPECT_EQ(r.out, want);
             EXPECT_TRUE(fs::is_symlink(d / "stdout"));
         }},
        {"a link to nothing", "ln -s missing nowhere", "nowhere", "%", 1, ": it is a symbolic link to nothing",
         [](const fs::path& d, const Result&, const std::string&) { EXPECT_FALSE(fs::exists(d / "missing")); }},
        {"a folder", "mkdir adir", "adir", "%", 1, ": Is a directory",
         [](const fs::path& d, const Result&, const std::string&) { EXPECT_TRUE(fs::is_empty(d / "adir")); }},
        {"a name as long as names go", "", long_name, "%", 0, "",
         [&](const fs::path& d, const Result&, const std::string& want) {
             EXPECT_EQ(file_text(d / long_name), want);
         }},
    };
    for (const Writer& w : writers) {
        // The setups use mkdir, mkfifo and ln, which fail on names already there, so scratch has
        // to give an empty folder each time it is called with the same name.
        const fs::path dir = scratch("destinations");
        inputs_into(dir);
        const std::string command = tool(w.tool) + " " + w.before + " ";
        // An ASSERT, since without a reference there is nothing to compare the later cases with.
        ASSERT_EQ(run(run_in(dir, command + "reference")).status, 0) << w.tool;
        const std::string want = file_text(dir / "reference");
        for (const Kind& k : kinds) {
            const fs::path d = scratch("destination");
            inputs_into(d);
            if (!k.setup.empty()) {
                ASSERT_EQ(run(run_in(d, k.setup)).status, 0) << k.setup;
            }
            std::string line = k.wrap;
            // Only the first "%" is replaced, and each wrap must hold one: with none, find gives
            // npos and replace throws.
            line.replace(line.find('%'), 1, command + k.destination);
            const Result r = run(run_in(d, line));
            EXPECT_EQ(r.status, k.status) << w.tool << " into " << k.what << "\n" << r.err;
            if (k.status) {
                // Searched for anywhere, as the tool's name and the destination come before the
                // reason.
                EXPECT_NE(r.err.find(k.message), std::string::npos) << w.tool << " into " << k.what << "\n" << r.err;
            } else {
                EXPECT_EQ(r.err, "") << w.tool << " into " << k.what;
            }
            k.check(d, r, want);
            EXPECT_EQ(temporaries(d), 0) << w.tool << " into " << k.what;
        }
    }
}

// Each run has to write into a temporary of its own and put it in place when done; two runs
// sharing one would mix their bytes.
TEST(ToolOutputs, TwoRunsOfOneFileEachWriteItWhole) {
    // The longer run starts first, the shorter one ends while it writes.
    const fs::path dir = scratch("two_runs"), out = dir / "s.wav";
    const pid_t longer = start({tool("render_song"), "--to", "60", out.string()});
    // Makes sure the longer run is already writing before the shorter one starts, so that the two
    // overlap.
    ASSERT_TRUE(wait_for_temporary(dir));
    const Result shorter = run(tool("render_song") + " --to 1 " + quoted(out));
    EXPECT_EQ(shorter.status, 0) << shorter.err;
    // One second: 44 + 44100 * 4 = 176444 bytes, the shorter run's file and nothing of the longer
    // one's.
    EXPECT_EQ(fs::file_size(out), 44u + 44100 * 4);
    int status = 0;
    waitpid(longer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string wav = file_text(out);
    ASSERT_GE(wav.size(), 44u);
    uint32_t riff = 0;
    std::memcpy(&riff, wav.data() + 4, 4);
    // The RIFF size field, at byte 4, counts what follows it, so it is 8 less than the file:
    // 10584036 for 10584044 bytes. It is read in the machine's own byte order, which must be
    // little-endian like the file's.
    EXPECT_EQ(riff + 8u, wav.size());
    // The longer run ends last and so its file is the one that stays, at its full 60 seconds.
    EXPECT_EQ(wav.size(), 44u + 60 * 44100 * 4);
    EXPECT_EQ(temporaries(dir), 0);
}

// A signal in mid-write must remove the temporary, leave the destination as it was, and still end
// the tool as that signal would.
TEST(ToolSignals, EveryEndingSignalLeavesTheEarlierFile) {
    struct Case {
        std::vector<std::string> args;   // the destination follows
        int signal;
        // Set to the same signal that is sent, to show that the tool does not replace an ignored
        // disposition with a handler of its own.
        int ignored = 0;                 // ignored from the start: the tool lives on
        uintmax_t written = 0;           // bytes in the temporary before the signal
    };
    // No range is given, so each run goes on to the tool's own default end; it must still be
    // writing when the signal comes.
    const std::vector<std::string> song = {tool("render_song")},
                                   sheet = {tool("contact_sheet"), "--frame", "64x36", "--tile", "64x36", "--every",
                                            "0.05"},
                                   video = {tool("capture"), "--size", "64x36", "--fps", "10"};
    const Case cases[] = {
        {song, SIGUSR1}, {song, SIGUSR2}, {song, SIGALRM}, {song, SIGPIPE}, {song, SIGHUP}, {song, SIGTERM},
        {song, SIGINT},  {song, SIGXCPU}, {song, SIGVTALRM}, {song, SIGRTMIN + 1}, {song, SIGHUP, SIGHUP},
        {sheet, SIGUSR1}, {sheet, SIGALRM}, {video, SIGUSR1, 0, 1},
    };
    for (const Case& c : cases) {
        const fs::path dir = scratch("signals");
        // capture accepts only video endings; the other two take the plain name.
        const fs::path out = dir / (c.args[0] == video[0] ? "keep.mkv" : "keep");
        std::ofstream(out) << "old";
        std::vector<std::string> args = c.args;
        args.push_back(out.string());
        const pid_t pid = start(args, c.ignored);
        const std::string what = args[0] + " given signal " + std::to_string(c.signal);
        // Without a temporary at this moment, there would be nothing for the signal to leave
        // behind and the checks below would prove little.
        EXPECT_TRUE(wait_for_temporary(dir, c.written)) << what;
        kill(pid, c.signal);
        int status = 0;
        if (c.ignored) {
            // Gives the signal 0.3 s to end the tool, if it were going to.
            usleep(300000);
            // With WNOHANG, 0 means the child is still running; its pid here would mean it had
            // ended.
            EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << what;
            // The run that outlived the ignored signal is then ended by one that is not ignored,
            // and must clean up just the same.
            kill(pid, SIGTERM);
        }
        waitpid(pid, &status, 0);
        const int ending = c.ignored ? SIGTERM : c.signal;
        // The tool must die of the signal itself and not exit with a number of its own, so that a
        // calling shell or script sees the true cause.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending) << what << " status " << status;
        EXPECT_EQ(file_text(out), "old") << what;
        EXPECT_EQ(temporaries(dir), 0) << what;
    }
}

// By default SIGXFSZ kills the process that passes the limit. Once the signal is not fatal, the
// write fails with EFBIG instead, and the tool can report it and remove its temporary.
TEST(ToolSignals, AFileSizeLimitIsToldNotFatal) {
    // SIGXFSZ at its default, as a shell under "ulimit -f" leaves it.
    for (const std::string& args : {tool("render_song") + " --to 1",
                                    tool("contact_sheet") + " --frame 64x36 --tile 64x36 --from 20 --to 21"}) {
        const fs::path dir = scratch("file_limit");
        std::ofstream(dir / "keep") << "old";
        // A block is 512 or 1024 bytes depending on the shell; the one-second song needs 176444,
        // so it passes the limit either way.
        const Result r = run(run_in(dir, "ulimit -f 1 && " + args + " keep"));
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_NE(r.err.find(": cannot write keep: File too large\n"), std::string::npos) << args << "\n" << r.err;
        EXPECT_EQ(file_text(dir / "keep"), "old") << args;
        EXPECT_EQ(temporaries(dir), 0) << args;
    }
}

// Output is buffered, so a failure may come to light only in the last flush; a tool that ignored
// it would report success for text nobody received.
TEST(ToolStandardOutput, OutputThatIsLostIsAFailure) {
    const fs::path dir = scratch("standard_output");
    struct Case {
        std::string command;
        int status;
        const char* reason;   // after "tool: cannot write standard output: "
    };
    std::vector<Case> cases;
    for (const char* name : {"render_frame", "render_song", "capture", "contact_sheet", "bench_frames", "bench_song",
                             "pack_payload", "elf_trim"}) {
        cases.push_back({tool(name) + " --help > /dev/full", 1, "No space left on device"});
        // ">&-" starts the tool with descriptor 1 closed, so writing to it gives EBADF.
        cases.push_back({tool(name) + " --help >&-", 1, "Bad file descriptor"});
    }
    cases.push_back({tool("bench_frames") + " --pieces > /dev/full", 1, "No space left on device"});
    cases.push_back({tool("render_frame") + " --times --size 8x8 --out o 65 > /dev/full", 1, "No space left on device"});
    // With 1 closed, the next file opened would get that number, and the printed times could end
    // up inside the picture. This run comes after the one above and writes the same frame, so the
    // PNG read below is the one it left.
    cases.push_back({tool("render_frame") + " --times --size 8x8 --out o 65 >&-", 1, "Bad file descriptor"});
    cases.push_back({tool("render_song") + " --help > /dev/null", 0, ""});
    // Closed output is no failure for a run that prints nothing.
    cases.push_back({tool("render_song") + " --to 0.01 s.wav >&-", 0, ""});   // nothing for it to say
    for (const Case& c : cases) {
        const Result r = run(run_in(dir, c.command));
        EXPECT_EQ(r.status, c.status) << c.command << "\n" << r.err;
        if (c.status) {
            EXPECT_NE(r.err.find(std::string(": cannot write standard output: ") + c.reason + "\n"), std::string::npos)
                << c.command << "\n" << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.command << "\n" << r.err;
        } else {
            EXPECT_EQ(r.err, "") << c.command;
        }
    }
    // The closed standard output was no file's number: the files are whole.
    EXPECT_EQ(fs::file_size(dir / "s.wav"), 44u + 441 * 4);
    const std::string png = file_text(dir / "o/frame_065.000.png");
    // A PNG file starts with one non-text byte and then these three letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Text from the --times report, which must not have found its way into the picture.
    EXPECT_EQ(png.find("compile+link"), std::string::npos);
}

// Each input must be refused before an output appears, whether it is endless, blocking, too large
// or a damaged executable.
TEST(ToolInputs, WhatIsNotAnInputIsRefusedInOneLine) {
    const fs::path dir = scratch("inputs");
    const std::string elf = file_text(tool("elf_trim"));
    Elf64_Ehdr eh;
    // Copied out of the bytes to learn where the program headers lie; "no_loads" uses it below.
    std::memcpy(&eh, elf.data(), sizeof eh);
    // elf_trim's own executable, altered.
    const auto altered = [&](const char* name, const std::function<void(std::string&)>& change) {
        // Each change works on a fresh copy, so a damaged file has one fault and its message can
        // come from that alone.
        std::string bytes = elf;
        change(bytes);
        std::ofstream(dir / name, std::ios::binary) << bytes;
    };
    // The count of program headers is two bytes wide, and both are cleared.
    altered("no_headers", [](std::string& b) { b[offsetof(Elf64_Ehdr, e_phnum)] = b[offsetof(Elf64_Ehdr, e_phnum) + 1] = 0; });
    // Only the byte that states the order is changed; the numbers themselves stay little-endian.
    altered("big_endian", [](std::string& b) { b[EI_DATA] = ELFDATA2MSB; });
    altered("no_loads", [&](std::string& b) {
        // The first four bytes of a program header are its type, and 0 is PT_NULL: the table keeps
        // its length, but no entry is PT_LOAD any more.
        for (int i = 0; i < eh.e_phnum; ++i) std::memset(&b[eh.e_phoff + size_t(i) * eh.e_phentsize], 0, 4);
    });
    // 40 bytes keep the ELF magic but cut into the 64-byte header, so the length has to be checked
    // before the fields are read.
    altered("short", [](std::string& b) { b.resize(40); });
    // truncate makes files with holes, so they take hardly any disk. 65M is 68157440 bytes, just
    // past elf_trim's 67108864, and 2M is 2097152, past pack_payload's 1048576.
    ASSERT_EQ(run(run_in(dir, "mkfifo fifo && mkdir folder && truncate -s 65M huge && truncate -s 2M big")).status, 0);
    struct Case {
        const char* tool;
        const char* input;
        std::string message;   // after "tool: "
    };
    const Case cases[] = {
        {"elf_trim", "/dev/zero", "cannot read /dev/zero: not a regular file"},
        {"elf_trim", "fifo", "cannot read fifo: not a regular file"},
        {"elf_trim", "folder", "cannot read folder: Is a directory"},
        {"elf_trim", "huge", "cannot read huge: larger than 67108864 bytes"},
        {"elf_trim", "missing", "cannot read missing: No such file or directory"},
        {"elf_trim", "no_headers", "no_headers has no program headers"},
        {"elf_trim", "big_endian", "big_endian is not little-endian"},
        {"elf_trim", "no_loads", "no_loads has no loadable segment"},
        {"elf_trim", "short", "short is not a 64-bit ELF file"},
        {"pack_payload", "/dev/zero", "cannot read /dev/zero: not a regular file"},
        {"pack_payload", "fifo", "cannot read fifo: not a regular file"},
        {"pack_payload", "big", "cannot read big: larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        // A FIFO read waits for a writer that never comes: a hang is a failure.
        const std::string command = "timeout 20 " + tool(c.tool) + " " + c.input + " out";
        const Result r = run(run_in(dir, command));
        // A run stopped by timeout gives 124, so a hang fails here.
        EXPECT_EQ(r.status, 1) << command << "\n" << r.err;
        EXPECT_EQ(r.err.rfind(std::string(c.tool) + ": " + c.message, 0), 0u) << command << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << command << "\n" << r.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << command;
        EXPECT_EQ(temporaries(dir), 0) << command;
    }
}

// An allocation that fails must end as an ordinary error, with its message and status 1, and not
// as an uncaught exception that aborts.
TEST(ToolInputs, MemoryThatRunsOutIsToldInOneLine) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer reserves terabytes of address space at the start, so the tool would fail
    // before its own code ran.
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit under an address-space limit";
#endif
    // The packer's model alone is larger than the limit.
    const fs::path dir = scratch("memory");
    std::ofstream(dir / "in") << "a few bytes";
    // The limit is in units of 1024 bytes, about 102 MB, and the tool inherits it from the shell.
    const Result r = run(run_in(dir, "ulimit -v 100000 && " + tool("pack_payload") + " in out.h"));
    EXPECT_EQ(r.status, 1);
    // Compared whole, so any further text, such as the runtime's own words about an uncaught
    // exception, fails the test.
    EXPECT_EQ(r.err, "pack_payload: out of memory\n");
    EXPECT_FALSE(fs::exists(dir / "out.h"));
    EXPECT_EQ(temporaries(dir), 0);
}
