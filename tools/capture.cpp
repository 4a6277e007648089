// Renders the show offscreen and encodes it with its soundtrack into one
// video file through ffmpeg: the frames go as raw video to its standard
// input, the song as 44.1 kHz 16-bit stereo PCM through a second pipe.
// Every frame is the one the window shows at that show time, torus and beat
// pulse included.
//
// ffmpeg writes a temporary file beside OUT, renamed to OUT once the file is
// complete and ffprobe reads it. Ctrl-C stops after the frame being drawn
// and completes the file with what was captured; a second Ctrl-C, SIGTERM
// or any other signal that ends the tool abandons it and leaves no file.
#include "offscreen.h"
#include "show.h"
#include "song.h"
#include "song_pcm.h"
#include "tool_util.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
#include <functional>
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

// The first Ctrl-C asks the frame loop to stop; the second, or any other
// signal that ends the tool, abandons the file at once, whatever the
// program is waiting for.
volatile sig_atomic_t interrupts = 0;
volatile pid_t encoder_pid = -1;
void on_signal(int signal_number) {
    interrupts = interrupts + 1;
    if (interrupts < 2 && signal_number == SIGINT) return;
    if (encoder_pid > 0) kill(encoder_pid, SIGKILL);
    output_remove_temporary();
    static const char message[] = "\ncapture: abandoned; no file written\n";
    if (write(STDERR_FILENO, message, sizeof message - 1)) {}
    if (signal_number == SIGINT || signal_number == SIGTERM) _exit(128 + signal_number);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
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

struct Settings {
    int width = 1280, height = 720;
    long fps = 60, frames = 0;
    double from = 0, to = quit_time, crf = 18;
    std::string out;
    const char* format = nullptr;   // ffmpeg's name of the container
};

Settings parse_arguments(int argc, char** argv) {
    Settings s;
    for (int c; (c = next_option(argc, argv, options, usage)) != -1;) {
        if (c == 's') parse_size("--size", optarg, s.width, s.height);
        if (c == 'r') s.fps = parse_count("--fps", optarg, 1, 240);
        if (c == 'f') s.from = parse_time("--from", optarg);
        if (c == 't') s.to = parse_time("--to", optarg);
        if (c == 'q') s.crf = parse_number("--crf", optarg, 0, 51);
    }
    if (optind != argc - 1) usage_error("give one output file (see --help)");
    s.out = argv[optind];
    if (s.width % 2 || s.height % 2)
        usage_error("H.264 needs an even width and height, not " + std::to_string(s.width) + "x" +
                    std::to_string(s.height));
    check_range(s.from, s.to);
    s.frames = std::lround(std::floor((s.to - s.from) * s.fps + 1e-6));
    if (s.frames < 1) usage_error("the range holds no frame at this frame rate");
    s.format = container(s.out);
    if (!s.format) usage_error("the output must end in .mp4, .mkv or .mov, not " + s.out);
    std::error_code unknown;   // a name that cannot be looked at is told when it is written
    if (std::filesystem::is_directory(s.out, unknown)) usage_error(s.out + " is a folder");
    return s;
}

std::string size_text(const Settings& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// ffmpeg's command line: raw frames on its standard input, the song on its
// fourth descriptor, the video into file.
std::vector<std::string> encoder_arguments(const Settings& s, const std::string& file) {
    char quality[16];
    std::snprintf(quality, sizeof quality, "%g", s.crf);
    std::vector<std::string> args = {
        "ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y",
        "-probesize", "32", "-f", "rawvideo", "-pix_fmt", "rgb0", "-s", size_text(s),
        "-framerate", std::to_string(s.fps), "-i", "pipe:0",
        "-probesize", "32", "-f", "s16le", "-ar", std::to_string(sample_rate), "-ac", "2", "-i", "pipe:3",
        "-map", "0:v", "-map", "1:a",
        "-vf", "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
        "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range", "tv",
        "-c:v", "libx264", "-preset", "medium", "-crf", quality,
        "-c:a", "aac", "-b:a", "192k"};
    if (std::string(s.format) == "mp4") args.insert(args.end(), {"-movflags", "+faststart"});
    args.insert(args.end(), {"-f", s.format, file});
    return args;
}

// The running encoder and our ends of its pipes.
struct Encoder {
    pid_t pid = -1;
    int video = -1, audio = -1;
    int report = -1;   // its standard error, kept in memory
};

std::string start_encoder(const Settings& s, const std::string& file, Encoder& e) {
    int video[2], audio[2];
    if (!make_pipe(video) || !make_pipe(audio)) return "cannot make a pipe";
    // ffmpeg exits with 0 even when it could not write the end of its file
    // (a full disk): any report at its "error" level fails the capture.
    e.report = memfd_create("ffmpeg errors", MFD_CLOEXEC);
    int error = 0;
    e.pid = spawn(encoder_arguments(s, file), video[0], -1, e.report, audio[0], false, error);
    encoder_pid = e.pid;
    close(video[0]);
    close(audio[0]);
    e.video = video[1];
    e.audio = audio[1];
    return e.pid < 0 ? std::string("cannot run ffmpeg: ") + std::strerror(error) : "";
}

// What the encoder said at its "error" level.
std::string encoder_errors(const Encoder& e) {
    std::string errors(4096, 0);
    const ssize_t reported = e.report < 0 ? 0 : pread(e.report, errors.data(), errors.size(), 0);
    errors.resize(reported > 0 ? static_cast<size_t>(reported) : 0);
    return errors;
}

// Draws and sends frames until all are sent, Ctrl-C or the encoder stops
// reading; returns how many it sent.
long send_frames(Offscreen& o, const Settings& s, int video, AudioFeed& feed,
                 const std::function<int64_t(long)>& sample_after, Progress& progress, bool& broken) {
    // Rows go top first, as the encoder expects.
    const size_t row = static_cast<size_t>(s.width) * 4;
    std::vector<uint8_t> flipped(row * s.height);
    long done = 0;
    for (; done < s.frames && !interrupts; ++done) {
        const float t = static_cast<float>(s.from + double(done) / s.fps);
        const Frame f = offscreen_render(o, t, beat_pulse(t));
        for (int y = 0; y < s.height; ++y)
            std::memcpy(&flipped[row * (s.height - 1 - y)], &f.rgba[row * y], row);
        if (!write_all(video, flipped.data(), flipped.size())) {
            broken = true;
            break;
        }
        feed.allow(sample_after(done + 1), false);
        progress.update(done + 1);
    }
    progress.clear();
    return done;
}

// Why the file the encoder wrote is not a video with both streams, or an
// empty string: it may exit with 0 having written nothing of use.
std::string check_written(const Output& file) {
    if (file.part.empty()) return "";   // a device or a FIFO, gone by as it was written
    struct stat st {};
    if (stat(file.part.c_str(), &st) != 0) return std::string("its file is gone: ") + std::strerror(errno);
    if (st.st_size == 0) return "ffmpeg wrote nothing";
    int out[2];
    if (!make_pipe(out)) return "cannot make a pipe";
    int error = 0;
    const pid_t pid = spawn({"ffprobe", "-v", "error", "-show_entries", "format=nb_streams", "-of", "csv=p=0",
                             file.part},
                            -1, out[1], -1, -1, true, error);
    close(out[1]);
    std::string streams;
    char buffer[256];
    for (ssize_t n; pid > 0 && (n = read(out[0], buffer, sizeof buffer)) != 0;)
        if (n > 0) streams.append(buffer, n);
        else if (errno != EINTR) break;
    close(out[0]);
    if (pid < 0) return error == ENOENT ? "" : std::string("cannot run ffprobe: ") + std::strerror(error);
    if (wait_exit(pid) != 0 || streams != "2\n") return "ffmpeg wrote a file that ffprobe cannot read as video and sound";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const Settings s = parse_arguments(argc, argv);
    signal(SIGPIPE, SIG_IGN);   // a broken pipe is the encoder's failure, told as such
    const std::string lacking = check_ffmpeg();
    if (!lacking.empty()) return fail(lacking);
    Offscreen o;
    std::string error;
    if (!offscreen_start(o, &error)) return fail(error);
    check_size("--size", s.width, s.height, o.size_limit);
    const std::filesystem::path folder = std::filesystem::path(s.out).parent_path();
    std::error_code made;
    if (!folder.empty()) std::filesystem::create_directories(folder, made);
    if (made) return fail("cannot create " + folder.string() + ": " + made.message());
    // The encoder writes the temporary file itself, or a device in place.
    Output file;
    if (!output_open(file, s.out)) return 1;
    on_terminating_signals(on_signal);
    signal(SIGPIPE, SIG_IGN);
    if (!offscreen_open(o, s.width, s.height, &error)) {
        output_discard(file);
        return fail(error);
    }
    Encoder encoder;
    const std::string not_started = start_encoder(s, file.part.empty() ? file.target : file.part, encoder);
    if (!not_started.empty()) {
        output_discard(file);
        return fail(not_started);
    }
    const int64_t first_sample = std::llround(s.from * sample_rate);
    const auto sample_after = [&](long n) { return first_sample + int64_t(n) * sample_rate / s.fps; };
    AudioFeed feed(encoder.audio, first_sample, sample_after(s.frames));

    Progress progress("capture", s.frames);
    bool broken = false;
    const long done = send_frames(o, s, encoder.video, feed, sample_after, progress, broken);
    if (interrupts && done == 0) {
        kill(encoder.pid, SIGKILL);
        wait_exit(encoder.pid);
        feed.finish(0);
        output_discard(file);
        return fail("interrupted before the first frame; no file written");
    }
    if (interrupts)
        std::fprintf(stderr, "capture: interrupted; completing %s with the %ld frames captured (Ctrl-C again to abandon)\n",
                     s.out.c_str(), done);
    close(encoder.video);
    feed.finish(sample_after(done));
    offscreen_close(o);

    const int code = wait_exit(encoder.pid);
    const std::string errors = encoder_errors(encoder);
    const std::string unusable = code != 0 || broken || !errors.empty() ? "" : check_written(file);
    if (code != 0 || broken || !errors.empty() || !unusable.empty()) {
        output_discard(file);
        std::fputs(errors.c_str(), stderr);
        if (code) std::fprintf(stderr, "capture: ffmpeg failed (exit status %d); no file written\n", code);
        else if (!unusable.empty()) std::fprintf(stderr, "capture: %s; no file written\n", unusable.c_str());
        else std::fprintf(stderr, "capture: ffmpeg reported an error; no file written\n");
        return 1;
    }
    if (!output_close(file)) return 1;
    std::fprintf(stderr, "capture: %s%s: %ld frames of %s at %ld fps, show time %.2f to %.2f s, in %s (%.2f fps)\n",
                 interrupts ? "interrupted, " : "", s.out.c_str(), done, size_text(s).c_str(), s.fps, s.from,
                 s.from + double(done) / s.fps, format_duration(progress.seconds()).c_str(), progress.rate(done));
    return interrupts ? 130 : 0;
}
