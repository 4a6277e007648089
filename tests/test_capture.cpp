// The capture tools run as a user runs them: a one-second video read back
// through ffprobe and ffmpeg against the offscreen frames and the song
// renderer, Ctrl-C in the middle, a contact sheet against its frames, and
// render_frame's PNGs.
#include "font_model.h"
#include "frames.h"
#include "tool_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace tool_run;

namespace {

const int W = 320, H = 180;

// Bytes an ffmpeg command line writes to its standard output.
std::vector<uint8_t> decoded(const std::string& ffmpeg_args) {
    const Result r = run("ffmpeg -v error " + ffmpeg_args + " - 2>/dev/null");
    return {r.out.begin(), r.out.end()};
}

// A stream's field as ffprobe prints it: "video 10 1.000000".
std::string probe(const fs::path& file) {
    return run("ffprobe -v error -show_entries stream=codec_type,nb_frames,duration -of csv=p=0 " + quoted(file)).out;
}

// PSNR of a decoded top-first RGB picture against a rendered frame.
double psnr(const std::vector<uint8_t>& rgb, const Frame& f) {
    double sum = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const Rgb p = f.at(x, f.height - 1 - y);
            const uint8_t* q = &rgb[(static_cast<size_t>(y) * f.width + x) * 3];
            sum += (p.r - q[0]) * (p.r - q[0]) + (p.g - q[1]) * (p.g - q[1]) + (p.b - q[2]) * (p.b - q[2]);
        }
    const double mse = sum / (3.0 * f.width * f.height);
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

std::vector<int16_t> samples(const std::string& bytes) {
    std::vector<int16_t> s(bytes.size() / 2);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return s;
}

}  // namespace

TEST(Capture, OneSecondOfVideoAndSong) {
    // The torus backdrop with the host's torus and the beat pulse on it.
    const fs::path dir = scratch("second");
    const Result r = run(tool("capture") + " --size 320x180 --fps 10 --from 11.5 --to 12.5 " + quoted(dir / "a.mp4"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(temporaries(dir), 0);
    double video = 0, audio_seconds = 0;
    int count = 0;
    const std::string p = probe(dir / "a.mp4");
    ASSERT_EQ(std::sscanf(p.c_str(), "video,%lf,%d\naudio,%lf", &video, &count, &audio_seconds), 3) << p;
    EXPECT_EQ(count, 10);
    EXPECT_DOUBLE_EQ(video, 1.0);
    EXPECT_DOUBLE_EQ(audio_seconds, 1.0);

    const std::vector<uint8_t> frames = decoded("-i " + quoted(dir / "a.mp4") + " -f rawvideo -pix_fmt rgb24");
    ASSERT_EQ(frames.size(), 10u * W * H * 3);
    for (int i : {0, 5, 9}) {
        const std::vector<uint8_t> one(frames.begin() + i * W * H * 3, frames.begin() + (i + 1) * W * H * 3);
        EXPECT_GT(psnr(one, render_at(11.5f + i * 0.1f, W, H)), 35.0) << "frame " << i;
    }

    ASSERT_EQ(run(tool("render_song") + " --from 11.5 --to 12.5 " + quoted(dir / "song.wav")).status, 0);
    std::ifstream wav(dir / "song.wav", std::ios::binary);
    const std::string wav_bytes((std::istreambuf_iterator<char>(wav)), {});
    const std::vector<int16_t> want = samples(wav_bytes.substr(44));
    const std::vector<uint8_t> audio = decoded("-i " + quoted(dir / "a.mp4") + " -f s16le -ac 2 -ar 44100");
    const std::vector<int16_t> got = samples({audio.begin(), audio.end()});
    ASSERT_EQ(want.size(), 2u * 44100);
    ASSERT_GE(got.size(), want.size());   // the encoder pads its last packet
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        xy += double(want[i]) * got[i];
        xx += double(want[i]) * want[i];
        yy += double(got[i]) * got[i];
    }
    EXPECT_GT(xy / std::sqrt(xx * yy), 0.99);
}

TEST(Capture, CtrlCLeavesAPlayableFileOrNone) {
    // One Ctrl-C completes the file, a second or SIGTERM abandons it. The
    // capture asks for the rest of the show, far more than the 4 s before
    // the signal can draw however fast the machine.
    const std::string to = std::to_string(static_cast<int>(quit_time));
    const int asked = (static_cast<int>(quit_time) - 20) * 10;
    struct Case {
        int signal, count, status;
        bool file;
    } cases[] = {{SIGINT, 1, 130, true}, {SIGINT, 2, 130, false}, {SIGTERM, 1, 143, false}};
    for (const Case& c : cases) {
        const fs::path dir = scratch("interrupt"), out = dir / "a.mp4";
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string capture = tool("capture"), path = out.string();
            execl(capture.c_str(), capture.c_str(), "--size", "320x180", "--fps", "10", "--from", "20", "--to",
                  to.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Wait until the encoder has begun its file, then a little longer.
        EXPECT_TRUE(wait_for_temporary(dir, 1));
        std::this_thread::sleep_for(std::chrono::seconds(4));
        for (int i = 0; i < c.count; ++i) {
            kill(pid, c.signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        EXPECT_EQ(temporaries(dir), 0);
        ASSERT_EQ(fs::exists(out), c.file) << c.count << " of signal " << c.signal;
        if (!c.file) continue;
        // Both streams, as long as each other, shorter than asked.
        double video = 0, audio = 0;
        int frames = 0;
        const std::string p = probe(out);
        ASSERT_EQ(std::sscanf(p.c_str(), "video,%lf,%d\naudio,%lf", &video, &frames, &audio), 3) << p;
        EXPECT_GE(frames, 1);
        EXPECT_LT(frames, asked);
        EXPECT_NEAR(video, frames / 10.0, 1e-6);
        EXPECT_NEAR(audio, video, 0.2);
    }
}

TEST(Capture, AnEncoderThatSaysItWorkedIsCheckedOn) {
    // Stand-ins for ffmpeg found first on PATH (ffprobe stays the real one):
    // each lists the encoders, reads both streams and exits with 0.
    struct Case {
        const char* what;
        const char* writes;   // shell commands given the output as $out
        const char* message;  // capture's last line, after "capture: "
    };
    const Case cases[] = {
        {"nothing", "", "ffmpeg wrote nothing; no file written\n"},
        {"no video", "echo 'not a video' > \"$out\"",
         "ffmpeg wrote a file that ffprobe cannot read as video and sound; no file written\n"},
    };
    for (const Case& c : cases) {
        const fs::path dir = scratch("encoder"), bin = dir / "bin";
        fs::create_directory(bin);
        std::ofstream(bin / "ffmpeg") << "#!/bin/sh\n"
                                         "case \"$*\" in *-encoders*) echo ' V..... libx264 '; echo ' A..... aac '; exit 0;; esac\n"
                                         "for out; do :; done\n"
                                         "cat > /dev/null & cat <&3 > /dev/null; wait\n"
                                      << c.writes << "\nexit 0\n";
        fs::permissions(bin / "ffmpeg", fs::perms::owner_all);
        const Result r = run("PATH=" + quoted(bin) + ":$PATH " + tool("capture") + " --size 64x36 --fps 10 --to 0.5 " +
                             quoted(dir / "a.mp4"));
        EXPECT_EQ(r.status, 1) << c.what << "\n" << r.err;
        EXPECT_GE(r.err.size(), std::strlen(c.message));
        EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), std::strlen(c.message))), c.message) << r.err;
        EXPECT_FALSE(fs::exists(dir / "a.mp4")) << c.what;
        EXPECT_EQ(temporaries(dir), 0) << c.what;
    }
}

TEST(ContactSheet, AFrameOfAnySizeAveragesToItsTile) {
    // A bright frame of 4096x4096 pixels into one: the sum of its pixels is
    // past a 32-bit integer's. The tile matches the same frame's at 256x256.
    const fs::path dir = scratch("sheet_sums");
    uint8_t tile[2][3];
    const int sizes[] = {4096, 256};
    for (int i = 0; i < 2; ++i) {
        const std::string size = std::to_string(sizes[i]) + "x" + std::to_string(sizes[i]);
        const fs::path out = dir / (size + ".png");
        const Result r = run(tool("contact_sheet") + " --from 0 --to 1 --tile 1x1 --frame " + size + " " + quoted(out));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<uint8_t> sheet = decoded("-i " + quoted(out) + " -f rawvideo -pix_fmt rgb24");
        ASSERT_EQ(sheet.size(), 5u * 12 * 3);   // the tile at (2, 2), its label strip below
        std::memcpy(tile[i], &sheet[(2 * 5 + 2) * 3], 3);
    }
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(tile[1][c], 128) << "channel " << c;   // bright enough to overflow
        EXPECT_NEAR(tile[0][c], tile[1][c], 8) << "channel " << c;
    }
}

TEST(ContactSheet, GridOfScaledFramesWithTheirTimes) {
    const fs::path dir = scratch("sheet"), out = dir / "s.png";
    const Result r = run(tool("contact_sheet") + " --from 20 --to 26 --every 2 --frame 320x180 --tile 80x45 --columns 2 " +
                      quoted(out));
    ASSERT_EQ(r.status, 0) << r.err;
    // Three tiles in two columns: cells of 80x45 and a 7-pixel label strip,
    // 2 pixels apart and from the edges.
    const int sw = 2 * 82 + 2, sh = 2 * 54 + 2;
    EXPECT_EQ(run("ffprobe -v error -show_entries stream=width,height -of csv=p=0 " + quoted(out)).out,
              std::to_string(sw) + "," + std::to_string(sh) + "\n");
    const std::vector<uint8_t> sheet = decoded("-i " + quoted(out) + " -f rawvideo -pix_fmt rgb24");
    ASSERT_EQ(sheet.size(), static_cast<size_t>(sw * sh * 3));
    const auto at = [&](int x, int y, int c) { return int(sheet[(static_cast<size_t>(y) * sw + x) * 3 + c]); };

    // The second tile is the frame of 22 s averaged over 4x4 blocks.
    const Frame f = render_at(22.0f, W, H);
    int worst = 0;
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 80; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int v = 0; v < 4; ++v)
                    for (int u = 0; u < 4; ++u) {
                        const Rgb p = f.at(4 * x + u, H - 1 - (4 * y + v));
                        sum += c == 0 ? p.r : c == 1 ? p.g : p.b;
                    }
                worst = std::max(worst, std::abs(at(84 + x, 2 + y, c) - (sum + 8) / 16));
            }
    EXPECT_EQ(worst, 0);

    // Its label "22" in the show's digits, one pixel in from the tile's left
    // edge and one below it; the fourth cell stays empty.
    int wrong = 0;
    for (int y = 0; y < 7; ++y)       // down from the strip's top
        for (int x = 0; x < 80; ++x)
            wrong += (at(84 + x, 47 + y, 0) == 230) != text_lit("22", 1, 0, 4, 5, x + 0.5f, 5.5f - y);
    EXPECT_EQ(wrong, 0);
    for (int y = 56; y < sh; ++y)
        for (int x = 84; x < sw; ++x) ASSERT_EQ(at(x, y, 1), 24) << x << "," << y;
}

TEST(RenderFrame, CompressedPngsIntoAFolderItCreates) {
    const fs::path dir = scratch("png") / "new" / "folder";
    fs::remove_all(dir.parent_path());
    const Result r = run(tool("render_frame") + " --size 320x180 --out " + quoted(dir) + " 65");
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path png = dir / "frame_065.000.png";
    ASSERT_TRUE(fs::exists(png));
    EXPECT_LT(fs::file_size(png), 320u * 180 * 3 / 4);   // the prompt compresses well below its raw size
    const std::vector<uint8_t> rgb = decoded("-i " + quoted(png) + " -f rawvideo -pix_fmt rgb24");
    ASSERT_EQ(rgb.size(), 320u * 180 * 3);
    EXPECT_EQ(psnr(rgb, render_at(65.0f, W, H)), 99);   // exactly the frame
}
