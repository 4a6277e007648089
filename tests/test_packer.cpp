// The release's packer: whatever it packs unpacks to the very same bytes
// through the launcher's own decoding, from nothing at all to the show.
#include "cm_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes random_bytes(size_t n) {
    std::mt19937 noise(26);
    Bytes b(n);
    for (unsigned char& c : b) c = static_cast<unsigned char>(noise());
    return b;
}

// Long runs of one bit value, then the other: the coder at its surest,
// then wrong.
Bytes runs() {
    Bytes b;
    for (int i = 0; i < 20; ++i) b.insert(b.end(), 3000 + 100 * i, i % 2 ? 0xFF : 0x00);
    return b;
}

Bytes repeated(const std::string& phrase, size_t times) {
    Bytes b;
    for (size_t i = 0; i < times; ++i) b.insert(b.end(), phrase.begin(), phrase.end());
    return b;
}

}  // namespace

TEST(Packer, UnpacksToTheSameBytes) {
    const struct {
        const char* what;
        Bytes bytes;
        size_t most;   // packed bytes at most
    } cases[] = {
        {"nothing", {}, 4},
        {"one zero byte", {0x00}, 6},
        {"one 0xFF byte", {0xFF}, 6},
        {"100000 times the same byte", Bytes(100000, 'a'), 200},
        {"a phrase 3000 times", repeated("float d=length(p.xy)-.5;", 3000), 400},
        {"runs of zeros and of ones", runs(), 400},
        {"random bytes", random_bytes(20000), 20000 + 400},
    };
    for (const auto& c : cases) {
        const Bytes packed = cm_pack(c.bytes);
        EXPECT_LE(packed.size(), c.most) << c.what;
        EXPECT_EQ(cm_unpack(packed, c.bytes.size()), c.bytes) << c.what;
        EXPECT_EQ(cm_pack(c.bytes), packed) << c.what << ": packed differently the second time";
    }
}

TEST(Packer, AChangedCodeUnpacksToOtherBytes) {
    const Bytes bytes = repeated("in vec3 p;out vec4 c;", 200);
    Bytes packed = cm_pack(bytes);
    packed[packed.size() / 2] ^= 0x10;
    EXPECT_NE(cm_unpack(packed, bytes.size()), bytes);
}

// The show as the release carries it, when the build has made it.
TEST(Packer, UnpacksTheShow) {
    const std::filesystem::path show =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "host" / "64k-show";
    std::ifstream in(show, std::ios::binary);
    if (!in) GTEST_SKIP() << show << " is not built";
    const Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 10000u);
    EXPECT_EQ(cm_unpack(cm_pack(bytes), bytes.size()), bytes);
}
