#include "tool_util.h"

#include "show.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// glibc's name of the running program, without its folder.
extern char* program_invocation_short_name;

namespace {

const char* tool() { return program_invocation_short_name; }

std::string quote(const char* text) { return std::string("'") + text + "'"; }

// A decimal number with nothing before or after it: no space, no sign other
// than a leading minus, no hexadecimal, no "inf" or "nan".
bool strict_number(const char* text, double& value) {
    if (!(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.') ||
        std::strpbrk(text, "xX"))
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return end != text && *end == 0 && errno == 0 && std::isfinite(value);
}

bool strict_count(const char* text, long& value) {
    if (!std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return *end == 0 && errno == 0;
}

// The temporary file being written, removed if a signal ends the tool.
char open_part[PATH_MAX];

void remove_part_and_die(int signal_number) {
    if (open_part[0]) unlink(open_part);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

bool fail_output(Output& o) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", tool(), o.path.c_str(), std::strerror(o.error));
    return false;
}

}  // namespace

void usage_error(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", tool(), why.c_str());
    std::exit(2);
}

int next_option(int argc, char** argv, const option* options, const char* usage) {
    opterr = 0;
    const int c = getopt_long(argc, argv, ":", options, nullptr);
    if (c == 'h') {
        std::fputs(usage, stdout);
        std::exit(0);
    }
    if (c == ':') usage_error(std::string(argv[optind - 1]) + " needs a value");
    if (c == '?') usage_error("unknown option " + quote(optopt ? std::string{'-', char(optopt)}.c_str() : argv[optind - 1]));
    return c;
}

double parse_number(const char* option, const char* text, double low, double high) {
    double v = 0;
    if (!strict_number(text, v) || v < low || v > high) {
        char why[160];
        std::snprintf(why, sizeof why, "%s takes a number from %g to %g, not ", option, low, high);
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
    if (from >= to) {
        char why[96];
        std::snprintf(why, sizeof why, "the range must lie within 0 to %g s, --from before --to", quit_time);
        usage_error(why);
    }
}

bool output_open(Output& o, const std::string& path, unsigned mode) {
    o.path = path;
    o.part = path + ".part";
    o.error = 0;
    if (o.part.size() >= sizeof open_part) {
        o.error = ENAMETOOLONG;
        return fail_output(o);
    }
    std::strcpy(open_part, o.part.c_str());
    struct sigaction action {};
    action.sa_handler = remove_part_and_die;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
    o.fd = open(o.part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (o.fd < 0) {
        o.error = errno;
        open_part[0] = 0;
        return fail_output(o);
    }
    return true;
}

bool output_write(Output& o, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0 && !o.error) {
        const ssize_t k = write(o.fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            o.error = k < 0 ? errno : EIO;
            break;
        }
        p += k;
        n -= static_cast<size_t>(k);
    }
    return !o.error;
}

bool output_close(Output& o) {
    if (close(o.fd) != 0 && !o.error) o.error = errno;
    o.fd = -1;
    if (!o.error && rename(o.part.c_str(), o.path.c_str()) != 0) o.error = errno;
    if (!o.error) {
        open_part[0] = 0;
        return true;
    }
    unlink(o.part.c_str());
    open_part[0] = 0;
    return fail_output(o);
}

void output_discard(Output& o) {
    if (o.fd >= 0) close(o.fd);
    o.fd = -1;
    unlink(o.part.c_str());
    open_part[0] = 0;
}

bool read_file(const char* path, std::vector<unsigned char>& bytes) {
    bytes.clear();
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    unsigned char buffer[65536];
    ssize_t n = fd < 0 ? -1 : 0;
    while (fd >= 0 && ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    const int error = errno;
    if (fd >= 0) close(fd);
    if (n == 0) return true;
    std::fprintf(stderr, "%s: cannot read %s: %s\n", tool(), path, std::strerror(error));
    return false;
}

std::string format_duration(double seconds) {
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
    return s > 0 ? done / s : 0;
}

void Progress::update(long done) {
    if (!terminal_) return;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && done < total_ && now - last_ < std::chrono::milliseconds(250)) return;
    last_ = now;
    shown_ = true;
    const double r = rate(done);
    std::fprintf(stderr, "\r%s: frame %ld/%ld  %.1f%%  %.2f fps  %s left\033[K", tool_, done, total_,
                 100.0 * done / total_, r, done > 0 ? format_duration((total_ - done) / r).c_str() : "?");
    std::fflush(stderr);
}

void Progress::clear() {
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    shown_ = false;
}
