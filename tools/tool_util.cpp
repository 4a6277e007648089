/*
 * Gives the command-line tools their common handling of options, numbers, files, signals and
 * failures. Regular output is written to a temporary file beside its destination by output_open
 * and output_write, and output_close renames it into place. open_part holds that temporary name
 * for the signal and terminate handlers, so one such output can be open at a time. Write errors
 * are kept in the Output and told when it is closed, while bad arguments end the tool through
 * usage_error. ToolProcess runs before main and notes the ignored signals that
 * on_terminating_signals must leave alone.
 */
#include "tool_util.h"

#include "show.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

// glibc's name of the running program, without its folder.
extern char* program_invocation_short_name;

namespace {

const char* tool() { return program_invocation_short_name; }

std::string quote(const char* text) { return std::string("'") + text + "'"; }

// A decimal number with nothing before or after it: no space, no sign other
// than a leading minus, no hexadecimal, no "inf" or "nan".
bool strict_number(const char* text, double& value) {
    // strtod itself would accept leading space, a plus sign, "inf" and hexadecimal, so the first
    // character and any x are checked beforehand. "-inf" gets through here and is stopped by
    // isfinite below.
    if (!(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.') ||
        std::strpbrk(text, "xX"))
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    // *end refuses a tail as in "1.5s", and errno a value out of range such as 1e999.
    return end != text && *end == 0 && errno == 0 && std::isfinite(value);
}

bool strict_count(const char* text, long& value) {
    // Requiring a digit refuses the sign and leading space that strtol would take, and ensures
    // that at least one character is read.
    if (!std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return *end == 0 && errno == 0;
}

// The temporary file being written, removed if a signal ends the tool.
char open_part[PATH_MAX];

// Restoring the default action and raising the signal again lets the parent process see that the
// tool died of that signal, not of an ordinary exit.
void remove_part_and_die(int signal_number) {
    output_remove_temporary();
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

bool fail_output(Output& o) {
    // A reason in words goes before the errno text. The constant false lets callers return this
    // call directly.
    std::fprintf(stderr, "%s: cannot write %s: %s\n", tool(), o.path.c_str(), o.why ? o.why : std::strerror(o.error));
    return false;
}

// The folder a path's last name sits in.
std::string folder_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // "out.png" gives ".", "/out.png" gives "/" and "a/b.png" gives "a".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Standard output checked at exit too, registered once main runs
// (next_option), so that it comes before the C++ streams' own flush of it.
void check_standard_output() {
    // _exit, because this runs as an exit handler and calling exit again from there is undefined.
    if (flush_standard_output(0) != 0) _exit(1);
}

[[noreturn]] void uncaught_exception() {
    output_remove_temporary();
    const char* what = "an unknown exception";
    try {
        // Throwing the exception again is how its type is found. With none current, terminate was
        // called directly.
        if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
        what = "terminated";
    } catch (const std::bad_alloc&) {
        what = "out of memory";
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "%s: %s\n", tool(), what);
    _exit(1);
}

// Signals ignored when the tool started (nohup), which stay so.
sigset_t ignored_at_start;

// Set up before main. A closed standard descriptor is held open on
// /dev/null the wrong way round, so that no file the tool opens takes its
// number and writes to it still fail.
const struct ToolProcess {
    ToolProcess() {
        for (int fd = 0; fd < 3; ++fd)
            if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
                // open takes the lowest free number and the loop counts upward, so /dev/null
                // normally lands on fd itself; any other number is closed again.
                const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
                if (held >= 0 && held != fd) close(held);
            }
        sigemptyset(&ignored_at_start);
        for (int s = 1; s <= SIGRTMAX; ++s) {
            struct sigaction old {};
            // A null new action reads the present one without changing it.
            if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) sigaddset(&ignored_at_start, s);
        }
        std::set_terminate(uncaught_exception);
    }
} tool_process;

// What a bad option is, from the argument getopt_long stopped at: an
// option's name typed in full or shortened, perhaps with "=value".
std::string option_mistake(const char* typed, const option* options) {
    const char* name = typed + 2;
    const size_t length = std::strcspn(name, "=");
    std::vector<const option*> matches;
    for (const option* o = options; o->name; ++o)
        if (std::strncmp(o->name, name, length) == 0) {
            // A full name wins even when it is also the beginning of a longer one.
            if (std::strlen(o->name) == length) {   // whole: it alone
                matches.assign(1, o);
                break;
            }
            matches.push_back(o);
        }
    const std::string given = quote(typed), as_typed = quote(std::string(typed, name + length).c_str());
    if (matches.size() > 1) {
        std::string names;
        for (const option* o : matches) names += std::string(names.empty() ? "" : ", ") + "--" + o->name;
        return "option " + as_typed + " is ambiguous: " + names;
    }
    if (matches.size() == 1 && name[length] == '=' && matches[0]->has_arg == no_argument)
        return "option " + given + ": --" + matches[0]->name + " takes no value";
    return "unknown option " + as_typed;
}

}  // namespace

int flush_standard_output(int status) {
    // Read before flushing: fflush can succeed on an empty buffer although an earlier write
    // failed.
    const bool failed = ferror(stdout) != 0;
    if (std::fflush(stdout) == 0 && !failed) return status;
    const int error = failed ? 0 : errno;   // an earlier failure's reason is gone
    std::fprintf(stderr, "%s: cannot write standard output%s%s\n", tool(), error ? ": " : "",
                 error ? std::strerror(error) : "");
    // Without this the check at exit would report the same failure a second time.
    clearerr(stdout);   // told once
    return 1;
}

void usage_error(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", tool(), why.c_str());
    std::exit(2);
}

int next_option(int argc, char** argv, const option* options, const char* usage) {
    // The static initializer registers the handler once, although the tools call this function in
    // a loop.
    static const int checked = std::atexit(check_standard_output);
    (void)checked;
    opterr = 0;
    // The leading colon makes a missing value come back as ':' instead of '?'. No letters follow
    // it, so no short option is accepted.
    const int c = getopt_long(argc, argv, ":", options, nullptr);
    if (c == 'h') {
        std::fputs(usage, stdout);
        // exit runs check_standard_output, so help text that could not be written still ends in
        // status 1.
        std::exit(0);
    }
    if (c == ':') usage_error(std::string(argv[optind - 1]) + " needs a value");
    if (c == '?') {
        // getopt_long names a long option's mistake by its val or by 0, a
        // short option by its letter: the argument tells which was typed.
        const char* typed = argv[optind - 1];
        bool long_one = std::strncmp(typed, "--", 2) == 0 && typed[2];
        // In "-xy", getopt_long is still inside the argument when it refuses x, so typed may be
        // the long option before it. typed is therefore believed only if optopt is the val of an
        // option it names. An optopt of 0 means an unknown or ambiguous long name.
        if (long_one && optopt) {
            const char* name = typed + 2;
            const size_t length = std::strcspn(name, "=");
            long_one = false;
            for (const option* o = options; o->name; ++o)
                long_one |= o->val == optopt && std::strncmp(o->name, name, length) == 0;
        }
        usage_error(long_one ? option_mistake(typed, options)
                             : "unknown option " + quote(std::string{'-', char(optopt)}.c_str()));
    }
    return c;
}

double parse_number(const char* option, const char* text, double low, double high) {
    double v = 0;
    // usage_error exits, so a value that is returned is known to lie within low and high, both
    // included.
    if (!strict_number(text, v) || v < low || v > high) {
        char why[160];
        std::snprintf(why, sizeof why, "%s takes a number from %g to %g, not ", option, low, high);
        // The user's text is added outside the fixed buffer, so its length cannot cut the message
        // short.
        usage_error(why + quote(text));
    }
    return v;
}

long parse_count(const char* option, const char* text, long low, long high) {
    long v = 0;
    if (!strict_count(text, v) || v < low || v > high)
        usage_error(std::string(option) + " takes a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not " + quote(text));
    return v;
}

double parse_time(const char* option, const char* text) {
    double v = 0;
    if (!strict_number(text, v) || v < 0 || v > quit_time) {
        char why[160];
        std::snprintf(why, sizeof why, "%s takes a show time from 0 to %g s, not ", option, quit_time);
        usage_error(why + quote(text));
    }
    return v;
}

void parse_size(const char* option, const char* text, int& width, int& height) {
    const char* x = std::strchr(text, 'x');
    long w = 0, h = 0;
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is no count. The limits are tested as long, before the values are narrowed to int.
    if (!x || !strict_count(std::string(text, x).c_str(), w) || !strict_count(x + 1, h) || w < 1 || h < 1 ||
        w > size_most || h > size_most)
        usage_error(std::string(option) + " takes WxH, each from 1 to " + std::to_string(size_most) + ", not " +
                    quote(text));
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

void check_size(const char* option, int width, int height, int limit) {
    if (width > limit || height > limit)
        usage_error(std::string(option) + " " + std::to_string(width) + "x" + std::to_string(height) +
                    " is past this GL driver's limit of " + std::to_string(limit));
}

void check_range(double from, double to) {
    // The tool passes ends that parse_time has already bounded, so their order is what is left to
    // check. Equal ends are refused as an empty range.
    if (from >= to) {
        char why[96];
        std::snprintf(why, sizeof why, "the range must lie within 0 to %g s, --from before --to", quit_time);
        usage_error(why);
    }
}

void on_terminating_signals(void (*handler)(int)) {
    // Signals whose default action ends the process. SIGKILL cannot be caught, and SIGXFSZ is
    // dealt with below.
    static const int named[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT,   SIGBUS, SIGFPE,
                                SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM,   SIGSTKFLT,
                                SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGPWR,  SIGSYS};
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (int s : named)
        if (!sigismember(&ignored_at_start, s)) sigaction(s, &action, nullptr);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
        if (!sigismember(&ignored_at_start, s)) sigaction(s, &action, nullptr);
    // With this ignored, writing past the file size limit fails with EFBIG, which output_write
    // records like any other error.
    signal(SIGXFSZ, SIG_IGN);
}

// Chooses between two ways of writing. A new or regular file goes through a temporary one, so the
// old content stays until output_close succeeds; a device or pipe is opened and written directly.
// On failure the message has already been printed.
bool output_open(Output& o, const std::string& path, unsigned mode) {
    o = Output{};
    o.path = o.target = path;
    static bool handled = false;
    if (!handled) on_terminating_signals(remove_part_and_die);
    handled = true;
    struct stat st {}, link {};
    const bool exists = stat(path.c_str(), &st) == 0;
    // ENOENT alone means that the file may be created; anything else, such as a folder that cannot
    // be searched, is an error.
    if (!exists && errno != ENOENT) {
        o.error = errno;
        return fail_output(o);
    }
    if (!exists && lstat(path.c_str(), &link) == 0) {   // not followed: where it leads may be anyone's
        o.why = "it is a symbolic link to nothing";
        return fail_output(o);
    }
    if (exists && S_ISDIR(st.st_mode)) {
        o.error = EISDIR;
        return fail_output(o);
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // o.part stays empty here, which tells output_close that there is nothing to rename.
        o.fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (o.fd < 0) o.error = errno;
        return o.fd >= 0 || fail_output(o);
    }
    if (exists && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // The link is resolved so that the rename replaces the file it leads to and the link
        // itself survives.
        char* real = realpath(path.c_str(), nullptr);
        if (!real) {
            o.error = errno;
            return fail_output(o);
        }
        o.target = real;
        std::free(real);
    }
    // A short name: the destination's own may already be as long as a name
    // can be.
    o.part = folder_of(o.target) + "/." + tool() + "-XXXXXX";
    if (o.part.size() >= sizeof open_part) {
        o.error = ENAMETOOLONG;
        return fail_output(o);
    }
    o.fd = mkostemp(o.part.data(), O_CLOEXEC);
    if (o.fd < 0) {
        o.error = errno;
        // No file was made, so no name may be left for a later unlink.
        o.part.clear();
        return fail_output(o);
    }
    std::strcpy(open_part, o.part.c_str());
    if (exists) {
        // Root replacing someone's file gives it back to them; others cannot.
        if ((st.st_uid != geteuid() || st.st_gid != getegid()) && fchown(o.fd, st.st_uid, st.st_gid)) {}
        // The mode comes after the owner, because changing the owner can clear the set-user-ID and
        // set-group-ID bits.
        if (fchmod(o.fd, st.st_mode & 07777) != 0) o.error = errno;
    } else {
        // The mask can be read only by setting it, so it is put back at once. mkostemp creates
        // files as 0600; a mode of 0666 with mask 022 becomes 0644.
        const mode_t mask = umask(0);
        umask(mask);
        if (fchmod(o.fd, mode & ~mask & 07777) != 0) o.error = errno;
    }
    if (!o.error) return true;
    output_discard(o);
    return fail_output(o);
}

bool output_write(Output& o, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    // After an error, later calls write nothing and return false, so a caller may skip checking
    // each one and wait for output_close.
    while (n > 0 && !o.error) {
        const ssize_t k = write(o.fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in for it and the loop cannot run
            // forever.
            o.error = k < 0 ? errno : EIO;
            break;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        p += k;
        n -= static_cast<size_t>(k);
    }
    return !o.error;
}

bool output_close(Output& o) {
    // close can still report a delayed write error, but the first error recorded is the one kept.
    if (close(o.fd) != 0 && !o.error) o.error = errno;
    o.fd = -1;
    if (o.part.empty()) return !o.error || fail_output(o);
    // A signal now removes a name no longer there once renamed.
    if (!o.error && rename(o.part.c_str(), o.target.c_str()) != 0) o.error = errno;
    if (o.error) unlink(o.part.c_str());
    // Cleared after the rename or unlink, so that a signal arriving before then still removes the
    // temporary file.
    open_part[0] = 0;
    o.part.clear();
    return !o.error || fail_output(o);
}

void output_discard(Output& o) {
    if (o.fd >= 0) close(o.fd);
    o.fd = -1;
    if (!o.part.empty()) unlink(o.part.c_str());
    open_part[0] = 0;
    o.part.clear();
}

void output_remove_temporary() {
    if (open_part[0]) unlink(open_part);
}

bool read_file(const char* path, std::vector<unsigned char>& bytes, size_t most) {
    bytes.clear();
    // Not blocked opening a FIFO that has no writer: it is refused anyway.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    int error = fd < 0 || fstat(fd, &st) != 0 ? errno : 0;
    std::string why;
    if (!error && !S_ISREG(st.st_mode)) why = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    else if (!error && static_cast<unsigned long long>(st.st_size) > most)
        why = "larger than " + std::to_string(most) + " bytes";
    if (!error && why.empty()) {
        const size_t size = static_cast<size_t>(st.st_size);
        bytes.resize(size + 1);   // one more: a file that grows is told
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
            if (n > 0) got += static_cast<size_t>(n);
            else if (n == 0) break;
            else if (errno != EINTR) {
                error = errno;
                break;
            }
        }
        bytes.resize(got);
        // For a size of 100 the buffer holds 101 bytes: reading 101 means the file grew, and 99
        // that it shrank.
        if (!error && got != size) why = "it changed while it was read";
    }
    if (fd >= 0) close(fd);
    if (!error && why.empty()) return true;
    // A caller that gets false finds no partial content.
    bytes.clear();
    std::fprintf(stderr, "%s: cannot read %s: %s\n", tool(), path, error ? std::strerror(error) : why.c_str());
    return false;
}

std::string format_duration(double seconds) {
    // Rounded before it is split, so 59.6 becomes "1m00s" and not "60s"; 3725 gives "1h02m".
    const long s = std::lround(seconds < 0 ? 0 : seconds);
    char text[32];
    if (s >= 3600) std::snprintf(text, sizeof text, "%ldh%02ldm", s / 3600, s / 60 % 60);
    else if (s >= 60) std::snprintf(text, sizeof text, "%ldm%02lds", s / 60, s % 60);
    else std::snprintf(text, sizeof text, "%lds", s);
    return text;
}

Progress::Progress(const char* tool, long total)
    : tool_(tool), total_(total), terminal_(isatty(STDERR_FILENO)), start_(std::chrono::steady_clock::now()) {}

double Progress::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double Progress::rate(long done) const {
    const double s = seconds();
    // Avoids dividing by zero when no time has passed yet.
    return s > 0 ? done / s : 0;
}

void Progress::update(long done) {
    if (!terminal_) return;
    const auto now = std::chrono::steady_clock::now();
    // Redraws at most every 250 ms, but lets the first call and the final frame through.
    if (shown_ && done < total_ && now - last_ < std::chrono::milliseconds(250)) return;
    last_ = now;
    shown_ = true;
    const double r = rate(done);
    // The carriage return and the erase code rewrite one line in place. With nothing done the rate
    // is 0, so "?" is shown instead of dividing by it.
    std::fprintf(stderr, "\r%s: frame %ld/%ld  %.1f%%  %.2f fps  %s left\033[K", tool_, done, total_,
                 100.0 * done / total_, r, done > 0 ? format_duration((total_ - done) / r).c_str() : "?");
    std::fflush(stderr);
}

void Progress::clear() {
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    // The next update then draws at once instead of waiting out the interval.
    shown_ = false;
}
