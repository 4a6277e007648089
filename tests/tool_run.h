// Running the build's tools as a user does, from the tests: a shell command
// line with its status, standard output and standard error apart, in a
// scratch folder removed when the test program ends.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tool_run {

namespace fs = std::filesystem;

// The build's tools sit beside the tests' folder.
inline std::string tool(const char* name) {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / name).string();
}

inline const fs::path& scratch_root() {
    static const struct Root {
        fs::path path = fs::temp_directory_path() / ("tools_test_" + std::to_string(getpid()));
        ~Root() { fs::remove_all(path); }
    } root;
    return root.path;
}

// A fresh, empty folder for one test.
inline fs::path scratch(const char* name) {
    fs::path p = scratch_root() / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

inline std::string quoted(const fs::path& p) {
    std::string q = "'";   // built in steps: GCC 12 warns falsely on "'" + s + "'"
    q += p.string();
    return q += "'";
}

inline std::string file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The tools' temporary files in a folder: hidden names, ".tool-XXXXXX".
inline int temporaries(const fs::path& dir) {
    int n = 0;
    std::error_code gone;
    for (const auto& e : fs::directory_iterator(dir, gone)) n += e.path().filename().string()[0] == '.';
    return n;
}

// Waits up to 20 s for a tool's temporary file in dir to hold at least
// that many bytes.
inline bool wait_for_temporary(const fs::path& dir, uintmax_t at_least = 0) {
    for (int i = 0; i < 2000; ++i) {
        std::error_code gone;
        for (const auto& e : fs::directory_iterator(dir, gone))
            if (e.path().filename().string()[0] == '.' && fs::file_size(e.path(), gone) >= at_least && !gone)
                return true;
        usleep(10000);
    }
    return false;
}

struct Result {
    int status;        // the exit status, or -1 when a signal ended it
    std::string out, err;
};

// Runs command with /bin/sh; file_limit > 0 sets the largest file it may
// write (bytes), with SIGXFSZ ignored so that a write fails with EFBIG.
inline Result run(const std::string& command, long file_limit = 0) {
    char err_path[] = "/tmp/tool_run_err_XXXXXX";
    const int err_fd = mkstemp(err_path);
    int out[2];
    if (err_fd < 0 || pipe(out) != 0) return {-1, "", "cannot start"};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err_fd, 2);
        close(out[0]);
        if (file_limit > 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(file_limit), rlim_t(file_limit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Result r{-1, "", ""};
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) r.out.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    close(err_fd);
    r.err = file_text(err_path);
    unlink(err_path);
    return r;
}

}  // namespace tool_run
