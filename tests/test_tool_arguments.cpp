// Every tool's arguments as a careless or hostile user gives them: each bad
// one is refused in one line on standard error with status 2, before any
// work and without a file; --help prints the usage on standard output; good
// ones work.
#include "offscreen.h"
#include "show.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace tool_run;

namespace {

// One command line and how it must end. Status 2 marks arguments refused up front; status 1 marks
// a run whose arguments were fine but whose work could not begin or be written.
struct Case {
    // Used twice: to find the executable, and as the name that must open the message.
    const char* tool;
    // Pasted into a shell line without quoting, so the shell splits it into words and '' becomes
    // one empty argument.
    std::string args;
    int status;
    std::string message;    // how standard error starts, after "tool: "
    // It stands right before the tool's path, so a command that runs another, such as setpriv with
    // its options, fits here as well as PATH=. does.
    std::string env = "";   // assignments before the command
};

// The first whole second past the show and the driver's first size past its limit.
const std::string past_end = std::to_string(static_cast<int>(quit_time) + 1);

// Starts an offscreen context only to learn the driver's largest size, and gives 0 if none can be
// started. The limit is read after the close, so offscreen_close must leave that field alone.
int gl_size_limit() {
    Offscreen o;
    std::string error;
    if (!offscreen_start(o, &error)) return 0;
    offscreen_close(o);
    return o.size_limit;
}

// Names directly inside the folder, as a set because directory_iterator promises no order. Changed
// contents, or files inside a subfolder, do not show in it.
std::set<std::string> listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

}  // namespace

TEST(ToolArguments, BadOnesAreRefusedInOneLineBeforeAnyWork) {
    const fs::path dir = scratch("arguments");
    // A plain file where a path wants a folder: file/a.mp4 then fails with "Not a directory".
    std::ofstream(dir / "file") << "not a folder";
    // The name has an accepted ending, so only the look at what it is can refuse it.
    fs::create_directory(dir / "folder.mp4");
    // The link points to its own name, so following it never ends and the system gives up with
    // "Too many levels of symbolic links".
    fs::create_symlink("loop", dir / "loop");
    fs::create_directory(dir / "closed");
    // With no search permission, even asking whether closed/a.mp4 exists is denied to an ordinary
    // user.
    fs::permissions(dir / "closed", fs::perms::none);
    // 304 bytes with the ending, past the 255 that usual Linux file systems allow in one name.
    const std::string long_name = std::string(300, 'n') + ".mp4";
    // A folder closed to its owner is closed to root only when root becomes
    // someone else.
    const bool root = geteuid() == 0, can_drop = root && run("setpriv --help").status == 0;
    // Root runs the closed-folder case under another user and group, with no extra groups that
    // could let it in. For an ordinary user the prefix stays empty, as the folder is closed to
    // them already.
    const std::string as_user = can_drop ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    if (root && !can_drop) std::fprintf(stderr, "without setpriv, root's look into a closed folder is not tried\n");
    // Taken after the last fixture is made, so any later difference comes from a tool.
    const std::set<std::string> before = listing(dir);
    const int limit = gl_size_limit();
    // With a limit of 0, past_limit would be "1", a perfectly good size, and the cases built on it
    // would test nothing.
    ASSERT_GT(limit, 0);
    // The video case needs an even width, or the refusal of odd sizes could answer first. A limit
    // of 16384 gives 16386, and 16383 gives 16384.
    const std::string past_limit = std::to_string(limit + 1), even_past_limit = std::to_string(limit + 2 - limit % 2);
    // Cut off before the upper bound, which depends on the show's length; the comparison below
    // asks only for a beginning.
    const std::string time = "takes a show time from 0 to ";
    // Some rows look alike but take different paths. "-5" is read as an option, while "-- -1" ends
    // the options and so reaches the check of the time. "--ti" is short for --times alone, but
    // "--s" fits both --size and --source. Times 5 and 5.0001 differ, yet file names carry three
    // decimals, so both would be frame_005.000.png; 0.9999 rounds up to 001.000 in the same way.
    // One frame a second over half a second leaves no frame to write.
    const Case cases[] = {
        {"render_frame", "--size 7x5abc 1", 2, "--size takes WxH, each from 1 to "},
        {"render_frame", "--size 0x0 1", 2, "--size takes WxH"},
        {"render_frame", "--size 8x-1 1", 2, "--size takes WxH"},
        {"render_frame", "--size '' 1", 2, "--size takes WxH"},
        {"render_frame", "--size " + past_limit + "x8 1", 2, "--size " + past_limit + "x8 is past this GL driver's limit"},
        {"render_frame", "nan", 2, "T " + time},
        {"render_frame", "inf", 2, "T " + time},
        {"render_frame", "1e9", 2, "T " + time},
        {"render_frame", "0x10", 2, "T " + time},
        {"render_frame", "12abc", 2, "T " + time},
        {"render_frame", "''", 2, "T " + time},
        {"render_frame", past_end, 2, "T " + time},
        {"render_frame", "-5", 2, "unknown option '-5'"},
        {"render_frame", "-- -1", 2, "T " + time},
        {"render_frame", "--beat abc 1", 2, "--beat takes a number from 0 to 1, not 'abc'"},
        {"render_frame", "--bogus 1", 2, "unknown option '--bogus'"},
        {"render_frame", "1 --size", 2, "--size needs a value"},
        {"render_frame", "--size 8x8", 2, "no show time given"},
        {"render_frame", "--source x.glsl 1", 2, "--source takes no show times"},
        {"render_frame", "--times=3 1", 2, "option '--times=3': --times takes no value"},
        {"render_frame", "--ti=3 1", 2, "option '--ti=3': --times takes no value"},
        {"render_frame", "--s 8x8 1", 2, "option '--s' is ambiguous: --size, --source"},
        {"render_frame", "-x 1", 2, "unknown option '-x'"},
        {"render_frame", "-hx 1", 2, "unknown option '-h'"},
        {"render_frame", "5 5.0001", 2, "T 5 and 5.0001 would both write ./frame_005.000.png"},
        {"render_frame", "--out o 1 2 0.9999", 2, "T 1 and 0.9999 would both write o/frame_001.000.png"},
        {"render_song", "--help=yes", 2, "option '--help=yes': --help takes no value"},
        {"render_song", "--bogus=3 s.wav", 2, "unknown option '--bogus'"},
        {"capture", "--f 10 a.mp4", 2, "option '--f' is ambiguous: --fps, --from"},
        {"bench_song", "--help=", 2, "option '--help=': --help takes no value"},
        {"render_song", "--from 12abc s.wav", 2, "--from " + time},
        {"render_song", "--from abc s.wav", 2, "--from " + time},
        {"render_song", "--to nan s.wav", 2, "--to " + time},
        {"render_song", "--to " + past_end + " s.wav", 2, "--to " + time},
        {"render_song", "--to 100000 s.wav", 2, "--to " + time},
        {"render_song", "--from 5 --to 5 s.wav", 2, "the range must lie within 0 to "},
        {"render_song", "", 2, "give one output file"},
        {"render_song", "a.wav b.wav", 2, "give one output file"},
        {"capture", "--size 0x180 a.mp4", 2, "--size takes WxH"},
        {"capture", "--size 321x180 a.mp4", 2, "H.264 needs an even width and height, not 321x180"},
        {"capture", "--size 99998x99998 --to 0.02 a.mp4", 2, "--size takes WxH"},
        {"capture", "--size " + even_past_limit + "x8 a.mp4", 2, "--size " + even_past_limit + "x8 is past"},
        {"capture", "--from -1 a.mp4", 2, "--from " + time},
        {"capture", "--to " + past_end + " a.mp4", 2, "--to " + time},
        {"capture", "--from 5 --to 5 a.mp4", 2, "the range must lie within 0 to "},
        {"capture", "--fps 0 a.mp4", 2, "--fps takes a whole number from 1 to 240"},
        {"capture", "--fps 0x10 a.mp4", 2, "--fps takes a whole number"},
        {"capture", "--fps 2.5 a.mp4", 2, "--fps takes a whole number"},
        {"capture", "--crf nan a.mp4", 2, "--crf takes a number from 0 to 51"},
        {"capture", "--fps 1 --from 0 --to 0.5 a.mp4", 2, "the range holds no frame at this frame rate"},
        {"capture", "a.avi", 2, "the output must end in .mp4, .mkv or .mov, not a.avi"},
        {"capture", "folder.mp4", 2, "folder.mp4 is a folder"},
        // Past the arguments: no encoder, or no folder, leaves nothing behind.
        {"capture", "--to 1 new/a.MP4", 1, "cannot run ffmpeg: No such file or directory", "PATH=."},
        {"capture", "--size 320x180 --to 1 file/a.mp4", 1, "cannot create file: Not a directory"},
        // Names that cannot be looked at are told, not thrown.
        {"capture", "--size 64x36 --to 1 " + long_name, 1, "cannot write " + long_name + ": File name too long"},
        {"capture", "--size 64x36 --to 1 loop/a.mp4", 1, "cannot create loop: Too many levels of symbolic links"},
        {"capture", "--size 64x36 --to 1 closed/a.mp4", 1, "cannot write closed/a.mp4: Permission denied", as_user},
        {"contact_sheet", "--columns 3e9 --every 100 c.png", 2, "--columns takes a whole number from 1 to "},
        {"contact_sheet", "--columns 26512144 c.png", 2, "--columns takes a whole number"},
        {"contact_sheet", "--columns inf c.png", 2, "--columns takes a whole number"},
        {"contact_sheet", "--columns 1e9 c.png", 2, "--columns takes a whole number"},
        {"contact_sheet", "--columns 0 c.png", 2, "--columns takes a whole number"},
        {"contact_sheet", "--every 1e-9 c.png", 2, "--every takes a number from 0.01 to "},
        {"contact_sheet", "--every 0 c.png", 2, "--every takes a number"},
        {"contact_sheet", "--every 0.01 --tile 160x90 c.png", 2, "the sheet would be "},
        {"contact_sheet", "--from " + past_end + " c.png", 2, "--from " + time},
        {"contact_sheet", "--tile 100x90 c.png", 2, "the frame size must be a whole multiple of the tile size"},
        {"contact_sheet", "--frame " + past_limit + "x90 --tile 1x90 --columns 1 --to 1 c.png", 2,
         "--frame " + past_limit + "x90 is past"},
        {"contact_sheet", "", 2, "give one output file"},
        {"contact_sheet", "--from 1 --to 1.0000000001 c.png", 2, "the range holds no frame"},
        {"bench_frames", "--size 0x0", 2, "--size takes WxH"},
        {"bench_frames", "--frames abc", 2, "--frames takes a whole number"},
        {"bench_frames", "--frames 0", 2, "--frames takes a whole number"},
        {"bench_frames", "--run --speed 0", 2, "--speed takes a number"},
        {"bench_frames", "--run --speed -1", 2, "--speed takes a number"},
        {"bench_frames", past_end, 2, "T " + time},
        {"bench_frames", "--run 5", 2, "--run takes no show times"},
        {"bench_song", "x", 2, "takes no arguments"},
        {"bench_song", "--frames 5", 2, "unknown option '--frames'"},
        {"pack_payload", "a", 2, "give UNPACKED and OUT.h"},
        {"pack_payload", "a b c", 2, "give UNPACKED and OUT.h"},
        {"elf_trim", "", 2, "give IN and at most one OUT"},
        {"elf_trim", "a b c", 2, "give IN and at most one OUT"},
    };
    for (const Case& c : cases) {
        // Root could look into the closed folder and the expected refusal would not come, so only
        // that row is passed over.
        if (root && !can_drop && c.args.find("closed/") != std::string::npos) continue;
        // The tool starts inside the scratch folder, so a relative output lands where listing sees
        // it. An assignment in env holds for this one command; the tool is named by its path, so
        // PATH=. hides ffmpeg but not the tool.
        const std::string command = "cd " + quoted(dir) + " && " + c.env + " " + tool(c.tool) + " " + c.args;
        const Result r = run(command);
        EXPECT_EQ(r.status, c.status) << command << "\n" << r.err;
        // rfind from position 0 can match only at the very start, so this asks for a prefix
        // without searching the rest of the text.
        EXPECT_EQ(r.err.rfind(std::string(c.tool) + ": " + c.message, 0), 0u) << command << "\n" << r.err;
        // One newline, together with the prefix above, means a single finished line: no usage text
        // and no second complaint after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << command << "\n" << r.err;
        EXPECT_EQ(r.out, "") << command;
        // Holds for the rows with status 1 too: the folder "new", a partial video or a temporary
        // left after a failed start would show as an extra name.
        EXPECT_EQ(listing(dir), before) << command;
    }
}

// The counterpart of the refusals: without it, a tool that turned down everything would pass the
// test above.
TEST(ToolArguments, HelpPrintsTheUsageAndGoodOnesWork) {
    const fs::path dir = scratch("good");
    for (const char* name : {"render_frame", "render_song", "capture", "contact_sheet", "bench_frames", "bench_song",
                             "pack_payload", "elf_trim"}) {
        const Result r = run(tool(name) + " --help");
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(r.out.rfind(std::string("usage: ") + name, 0), 0u) << r.out;
        // Help that was asked for is a result and not an error, so nothing may go to standard
        // error.
        EXPECT_EQ(r.err, "") << name;
    }
    // Small sizes and short ranges keep these real runs cheap. "makes" is relative to the scratch
    // folder, and where a run writes several files it names just one: times 65 and 1.5 give two
    // frames, and the second is looked for.
    const struct {
        const char* tool;
        const char* args;
        const char* makes;
    } cases[] = {
        {"render_frame", "--size 8x8 --beat 0.5 --out o 65 1.5", "o/frame_001.500.png"},
        {"render_frame", "--source s.glsl", "s.glsl"},
        {"render_song", "--from 1 --to 1.01 s.wav", "s.wav"},
        {"contact_sheet", "--frame 16x9 --tile 16x9 --from 20 --to 21 --columns 1 c.png", "c.png"},
    };
    for (const auto& c : cases) {
        const std::string command = "cd " + quoted(dir) + " && " + tool(c.tool) + " " + c.args;
        const Result r = run(command);
        EXPECT_EQ(r.status, 0) << command << "\n" << r.err;
        EXPECT_TRUE(fs::is_regular_file(dir / c.makes)) << command;
        // Counted in the output's own folder, which for render_frame is "o" and not the scratch
        // folder itself.
        EXPECT_EQ(temporaries((dir / c.makes).parent_path()), 0) << command;
    }
    // From 1 to 1.01 is 0.01 s, at 44100 samples a second 441 of them, 4 bytes each, after a
    // 44-byte header: 1808 bytes in all.
    EXPECT_EQ(fs::file_size(dir / "s.wav"), 44u + 441 * 4);
}
