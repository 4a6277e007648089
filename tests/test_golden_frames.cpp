// Small frames of every stretch (two fifths into its first row) against the hashes recorded in
// golden_frames.txt: a cheap guard that a change meant to move no pixel moved
// none. A frame is known by the stretch's piece and its time since the
// piece's start, so that moving a piece keeps its hash; a frame not recorded yet (a
// new piece, or one whose length changed) is reported, not failed. After a
// change that is meant to alter pictures, look at the frames and record the
// new hashes with GOLDEN_FRAMES_UPDATE=1.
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

TEST(GoldenFrames, EveryStretchAsRecorded) {
    std::map<std::string, uint64_t> now;
    for (int i = 0; i < stretch_count; ++i) {
        // Two fifths into the stretch's first row (the closing screen's, not
        // the black after it): a local time that is not a round number, on
        // which a piece's formulas rarely turn, so that a moved piece, whose
        // local times round a little differently, keeps its picture.
        int r = timeline::row_of(timeline::stretch_pieces[i]);
        float t = r < 0 ? stretch_middle(i)
                        : timeline::placed[r].from + 0.4f * static_cast<float>(timeline::script[r].seconds);
        char key[96];
        float from = timeline::start_of(timeline::stretch_pieces[i]);   // the piece's first stretch
        std::snprintf(key, sizeof key, "%s+%.2f", timeline::stretch_pieces[i],
                      t - (from < 0.0f ? static_cast<float>(stretch_starts[i]) : from));
        now[key] = fnv1a(render_at(t, W, H).rgba);
    }
    if (std::getenv("GOLDEN_FRAMES_UPDATE")) {
        std::ofstream out(golden_path());
        out << "# piece+seconds into its stretch, FNV-1a hash of the " << W << "x" << H
            << " RGBA frame (tests/test_golden_frames.cpp)\n";
        for (const auto& [t, h] : now) out << t << " " << std::hex << h << std::dec << "\n";
        GTEST_SKIP() << "recorded " << now.size() << " frames in " << golden_path();
    }
    std::ifstream in(golden_path());
    ASSERT_TRUE(in) << golden_path();
    std::map<std::string, uint64_t> recorded;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') {
            char key[96];
            uint64_t h = 0;
            if (std::sscanf(line.c_str(), "%95s %" SCNx64, key, &h) == 2) recorded[key] = h;
        }
    for (const auto& [key, h] : now) {
        auto r = recorded.find(key);
        if (r == recorded.end())
            std::printf("new: %s has no recorded frame (GOLDEN_FRAMES_UPDATE=1 records it)\n", key.c_str());
        else
            EXPECT_EQ(r->second, h) << key;
    }
    for (const auto& [key, h] : recorded)
        if (!now.count(key)) std::printf("gone: %s is recorded but no longer drawn\n", key.c_str());
}
