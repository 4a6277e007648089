// Small frames in the middle of every stretch against the hashes recorded in
// golden_frames.txt: a cheap guard that a change meant to move no pixel moved
// none. After a change that is meant to alter pictures, look at the frames
// and record the new hashes with GOLDEN_FRAMES_UPDATE=1.
#include "frames.h"

#include <cinttypes>
#include <fstream>
#include <map>

namespace {

const int W = 96, H = 54;

std::string golden_path() {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/') + 1) + "golden_frames.txt";
}

uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

}  // namespace

TEST(GoldenFrames, StretchMiddlesAsRecorded) {
    std::map<std::string, uint64_t> now;
    for (float t : stretch_middles()) {
        char key[32];
        std::snprintf(key, sizeof key, "%.2f", t);
        now[key] = fnv1a(render_at(t, W, H).rgba);
    }
    if (std::getenv("GOLDEN_FRAMES_UPDATE")) {
        std::ofstream out(golden_path());
        out << "# show time, FNV-1a hash of the " << W << "x" << H << " RGBA frame (tests/test_golden_frames.cpp)\n";
        for (const auto& [t, h] : now) out << t << " " << std::hex << h << std::dec << "\n";
        GTEST_SKIP() << "recorded " << now.size() << " frames in " << golden_path();
    }
    std::ifstream in(golden_path());
    ASSERT_TRUE(in) << golden_path();
    std::map<std::string, uint64_t> recorded;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') {
            char key[32];
            uint64_t h = 0;
            if (std::sscanf(line.c_str(), "%31s %" SCNx64, key, &h) == 2) recorded[key] = h;
        }
    EXPECT_EQ(recorded.size(), now.size());
    for (const auto& [t, h] : now) EXPECT_EQ(recorded[t], h) << "show time " << t;
}
