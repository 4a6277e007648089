#include "tool_util.h"

#include "show.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

bool parse_size(const char* text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0;
}

bool parse_number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == 0 && value == value;
}

std::string range_error(double from, double to) {
    if (from < 0 || to > quit_time || from >= to) return "the range must lie within 0 to 338 s, --from before --to";
    return "";
}

std::string prepare_output(const std::string& path) {
    const std::filesystem::path p(path);
    std::error_code e;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), e);
    if (e) return "cannot create " + p.parent_path().string() + ": " + e.message();
    if (std::filesystem::is_directory(p)) return path + " is a folder";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "cannot write " + path + ": " + std::strerror(errno);
    std::fclose(f);
    return "";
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
