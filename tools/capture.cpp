// Renders the show offscreen and encodes it with its soundtrack into one
// video file through ffmpeg: the frames go as raw video to its standard
// input, the song as 44.1 kHz 16-bit stereo PCM through a second pipe.
// Every frame is the one the window shows at that show time, torus and beat
// pulse included.
//
// ffmpeg writes OUT.part, renamed to OUT once the file is complete. Ctrl-C
// stops after the frame being drawn and completes the file with what was
// captured; a second Ctrl-C, or SIGTERM, abandons it and leaves no file.
#include "offscreen.h"
#include "show.h"
#include "song.h"
#include "song_pcm.h"
#include "tool_util.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const char usage[] =
    "usage: capture [--size WxH] [--fps N] [--from A] [--to B] [--crf Q] OUT.mp4|.mkv|.mov\n"
    "Renders show time A to B (default the whole show) at WxH (default 1280x720)\n"
    "and N frames per second (default 60) and encodes it with the soundtrack\n"
    "through ffmpeg: H.264 at constant quality Q (default 18) and AAC.\n";

const option options[] = {{"size", required_argument, nullptr, 's'}, {"fps", required_argument, nullptr, 'r'},
                          {"from", required_argument, nullptr, 'f'}, {"to", required_argument, nullptr, 't'},
                          {"crf", required_argument, nullptr, 'q'},  {"help", no_argument, nullptr, 'h'},
                          {}};

// The first Ctrl-C asks the frame loop to stop; the second, or SIGTERM,
// abandons the file at once, whatever the program is waiting for.
volatile sig_atomic_t interrupts = 0;
volatile pid_t encoder_pid = -1;
const char* part_path = nullptr;
void on_interrupt(int signal_number) {
    interrupts = interrupts + 1;
    if (interrupts < 2 && signal_number == SIGINT) return;
    if (encoder_pid > 0) kill(encoder_pid, SIGKILL);
    if (part_path) unlink(part_path);
    static const char message[] = "\ncapture: abandoned; no file written\n";
    if (write(STDERR_FILENO, message, sizeof message - 1)) {}
    _exit(128 + signal_number);
}

int fail(const std::string& why) {
    std::fprintf(stderr, "capture: %s\n", why.c_str());
    return 1;
}

// The container for OUT's extension, whatever its case, or null.
const char* container(const std::string& out) {
    std::string ext = out.size() > 4 ? out.substr(out.size() - 4) : "";
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".mp4" ? "mp4" : ext == ".mov" ? "mov" : ext == ".mkv" ? "matroska" : nullptr;
}

// A close-on-exec pipe whose ends sit above the standard descriptors and
// the one the encoder gets as its fourth.
bool make_pipe(int ends[2]) {
    int raw[2];
    if (pipe(raw) != 0) return false;
    for (int i = 0; i < 2; ++i) {
        ends[i] = fcntl(raw[i], F_DUPFD_CLOEXEC, 10);
        close(raw[i]);
    }
    return ends[0] >= 0 && ends[1] >= 0;
}

// Starts args[0] from PATH with the given descriptors as its 0, 1, 2 and 3
// (-1: inherited, or none for 3; standard error silenced when quiet) in its
// own process group, so that Ctrl-C at the terminal reaches only us.
pid_t spawn(const std::vector<std::string>& args, int in, int out, int err, int fourth, bool quiet, int& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, 0);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 1);
    if (err >= 0) posix_spawn_file_actions_adddup2(&actions, err, 2);
    if (fourth >= 0) posix_spawn_file_actions_adddup2(&actions, fourth, 3);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error ? -1 : pid;
}

int wait_exit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Why the encoder cannot be used, or an empty string.
std::string check_ffmpeg() {
    int out[2];
    if (!make_pipe(out)) return "cannot make a pipe";
    int error = 0;
    pid_t pid = spawn({"ffmpeg", "-hide_banner", "-encoders"}, -1, out[1], -1, -1, true, error);
    close(out[1]);
    std::string listing;
    char buffer[4096];
    for (ssize_t n; pid > 0 && (n = read(out[0], buffer, sizeof buffer)) != 0;)
        if (n > 0) listing.append(buffer, n);
        else if (errno != EINTR) break;
    close(out[0]);
    if (pid < 0) return std::string("cannot run ffmpeg: ") + std::strerror(error) + " (install the ffmpeg package)";
    if (wait_exit(pid) != 0) return "ffmpeg -encoders failed";
    for (const char* encoder : {" libx264 ", " aac "})
        if (listing.find(encoder) == std::string::npos)
            return std::string("this ffmpeg lacks the encoder") + encoder;
    return "";
}

bool write_all(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

// The song's way into the encoder. It runs on its own thread and never gets
// ahead of the frames already sent by more than a start-up lead, so that a
// stopped capture ends both streams together.
class AudioFeed {
public:
    AudioFeed(int fd, int64_t first, int64_t last) : fd_(fd), last_(last), allowed_(first + lead) {
        thread_ = std::thread([this, first] {
            std::vector<unsigned char> bytes;
            stream_song(first, last_, [&](int64_t start, const int16_t* samples, int frames) {
                int64_t n;
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    moved_.wait(lock, [&] { return final_ || allowed_ >= start + frames; });
                    n = std::min<int64_t>(frames, allowed_ - start);
                }
                bytes.clear();
                if (n > 0) append_s16le(bytes, samples, 2 * static_cast<size_t>(n));
                return write_all(fd_, bytes.data(), bytes.size()) && n == frames;
            });
            close(fd_);
        });
    }
    // Lets the song run to frame end, and stop there when final.
    void allow(int64_t end, bool final) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            allowed_ = std::max(allowed_, std::min(end, last_));
            final_ = final;
        }
        moved_.notify_one();
    }
    void finish(int64_t end) {
        allow(end, true);
        if (thread_.joinable()) thread_.join();
    }

private:
    // ffmpeg reads a little of every input before it reads on: about a
    // fifth of a second of song is let through before the first frame.
    static constexpr int64_t lead = 8192;
    int fd_;
    int64_t last_, allowed_;
    bool final_ = false;
    std::mutex mutex_;
    std::condition_variable moved_;
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    long fps = 60;
    double from = 0, to = quit_time, crf = 18;
    for (int c; (c = next_option(argc, argv, options, usage)) != -1;) {
        if (c == 's') parse_size("--size", optarg, width, height);
        if (c == 'r') fps = parse_count("--fps", optarg, 1, 240);
        if (c == 'f') from = parse_time("--from", optarg);
        if (c == 't') to = parse_time("--to", optarg);
        if (c == 'q') crf = parse_number("--crf", optarg, 0, 51);
    }
    if (optind != argc - 1) usage_error("give one output file (see --help)");
    const std::string out = argv[optind];
    if (width % 2 || height % 2)
        usage_error("H.264 needs an even width and height, not " + std::to_string(width) + "x" + std::to_string(height));
    check_range(from, to);
    const long frames = std::lround(std::floor((to - from) * fps + 1e-6));
    if (frames < 1) usage_error("the range holds no frame at this frame rate");
    const char* format = container(out);
    if (!format) usage_error("the output must end in .mp4, .mkv or .mov, not " + out);
    if (std::filesystem::is_directory(out)) usage_error(out + " is a folder");
    signal(SIGPIPE, SIG_IGN);
    const std::string lacking = check_ffmpeg();
    if (!lacking.empty()) return fail(lacking);
    Offscreen o;
    std::string error;
    if (!offscreen_start(o, &error)) return fail(error);
    check_size("--size", width, height, o.size_limit);
    const std::filesystem::path folder = std::filesystem::path(out).parent_path();
    std::error_code made;
    if (!folder.empty()) std::filesystem::create_directories(folder, made);
    if (made) return fail("cannot create " + folder.string() + ": " + made.message());
    // The encoder writes the temporary file itself; it is renamed when whole.
    Output file;
    if (!output_open(file, out)) return 1;
    const std::string& part = file.part;
    part_path = part.c_str();
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    if (!offscreen_open(o, width, height, &error)) {
        output_discard(file);
        return fail(error);
    }

    const std::string size = std::to_string(width) + "x" + std::to_string(height), rate = std::to_string(fps);
    char quality[16];
    std::snprintf(quality, sizeof quality, "%g", crf);
    std::vector<std::string> args = {
        "ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y",
        "-probesize", "32", "-f", "rawvideo", "-pix_fmt", "rgb0", "-s", size, "-framerate", rate, "-i", "pipe:0",
        "-probesize", "32", "-f", "s16le", "-ar", std::to_string(sample_rate), "-ac", "2", "-i", "pipe:3",
        "-map", "0:v", "-map", "1:a",
        "-vf", "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
        "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range", "tv",
        "-c:v", "libx264", "-preset", "medium", "-crf", quality,
        "-c:a", "aac", "-b:a", "192k"};
    if (std::string(format) == "mp4") args.insert(args.end(), {"-movflags", "+faststart"});
    args.insert(args.end(), {"-f", format, part});
    int video[2], audio[2];
    if (!make_pipe(video) || !make_pipe(audio)) {
        output_discard(file);
        return fail("cannot make a pipe");
    }
    // ffmpeg exits with 0 even when it could not write the end of its file
    // (a full disk): any report at its "error" level fails the capture.
    const int report = memfd_create("ffmpeg errors", MFD_CLOEXEC);
    int spawn_error = 0;
    const pid_t encoder = spawn(args, video[0], -1, report, audio[0], false, spawn_error);
    encoder_pid = encoder;
    close(video[0]);
    close(audio[0]);
    if (encoder < 0) {
        output_discard(file);
        return fail(std::string("cannot run ffmpeg: ") + std::strerror(spawn_error));
    }
    const int64_t first_sample = std::llround(from * sample_rate);
    const auto sample_after = [&](long n) { return first_sample + int64_t(n) * sample_rate / fps; };
    AudioFeed feed(audio[1], first_sample, sample_after(frames));
    const auto abandon = [&](const char* why) {
        kill(encoder, SIGKILL);
        wait_exit(encoder);
        feed.finish(0);
        output_discard(file);
        std::fprintf(stderr, "capture: %s; no file written\n", why);
        return 1;
    };

    // Rows go top first, as the encoder expects.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> flipped(row * height);
    Progress progress("capture", frames);
    long done = 0;
    bool broken = false;
    for (; done < frames && !interrupts; ++done) {
        const float t = static_cast<float>(from + double(done) / fps);
        const Frame f = offscreen_render(o, t, beat_pulse(t));
        for (int y = 0; y < height; ++y)
            std::memcpy(&flipped[row * (height - 1 - y)], &f.rgba[row * y], row);
        if (!write_all(video[1], flipped.data(), flipped.size())) {
            broken = true;
            break;
        }
        feed.allow(sample_after(done + 1), false);
        progress.update(done + 1);
    }
    progress.clear();
    if (interrupts && done == 0) return abandon("interrupted before the first frame");
    if (interrupts)
        std::fprintf(stderr, "capture: interrupted; completing %s with the %ld frames captured (Ctrl-C again to abandon)\n",
                     out.c_str(), done);
    close(video[1]);
    feed.finish(sample_after(done));
    offscreen_close(o);

    const int code = wait_exit(encoder);
    std::string errors(4096, 0);
    const ssize_t reported = report < 0 ? 0 : pread(report, errors.data(), errors.size(), 0);
    errors.resize(reported > 0 ? static_cast<size_t>(reported) : 0);
    if (code != 0 || broken || !errors.empty()) {
        output_discard(file);
        std::fputs(errors.c_str(), stderr);
        if (code) std::fprintf(stderr, "capture: ffmpeg failed (exit status %d); no file written\n", code);
        else std::fprintf(stderr, "capture: ffmpeg reported an error; no file written\n");
        return 1;
    }
    if (!output_close(file)) return 1;
    std::fprintf(stderr, "capture: %s%s: %ld frames of %s at %s fps, show time %.2f to %.2f s, in %s (%.2f fps)\n",
                 interrupts ? "interrupted, " : "", out.c_str(), done, size.c_str(), rate.c_str(), from,
                 from + double(done) / fps, format_duration(progress.seconds()).c_str(), progress.rate(done));
    return interrupts ? 130 : 0;
}
