// The release's build steps on real and crafted inputs: elf_trim cuts an
// executable to what the loader reads and refuses headers that point past
// the file; pack_payload writes the launcher's header, and names the input it
// cannot read.
#include "tool_run.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>

using namespace tool_run;

namespace {

// A small executable's image: the ELF header, one program header loading
// 100 bytes, then 50 bytes nothing loads, which the section headers follow.
struct Image {
    Elf64_Ehdr eh{};
    Elf64_Phdr ph{};
    // Two letters tell the parts apart: an output that keeps an 'S' or loses an 'L' was cut at the
    // wrong place.
    std::string body = std::string(100, 'L') + std::string(50, 'S');

    // The ELF header takes 64 bytes and the program header 56, so the segment starts at offset 120
    // and ends at 220, where e_shoff points. The whole image is 270 bytes, and the limits in the
    // crafted cases below follow from that.
    Image() {
        std::memcpy(eh.e_ident, ELFMAG, SELFMAG);
        eh.e_ident[EI_CLASS] = ELFCLASS64;
        eh.e_ident[EI_DATA] = ELFDATA2LSB;
        eh.e_ident[EI_VERSION] = EV_CURRENT;
        eh.e_type = ET_EXEC;
        eh.e_machine = EM_X86_64;
        eh.e_ehsize = sizeof eh;
        eh.e_phoff = sizeof eh;
        eh.e_phentsize = sizeof ph;
        eh.e_phnum = 1;
        eh.e_shoff = sizeof eh + sizeof ph + 100;
        eh.e_shentsize = sizeof(Elf64_Shdr);
        eh.e_shnum = 1;
        ph.p_type = PT_LOAD;
        ph.p_offset = sizeof eh + sizeof ph;
        ph.p_filesz = 100;
    }
    // Copies the headers as they are at the time of the call, so a field changed after
    // construction shows up in the bytes.
    std::string bytes() const {
        return std::string(reinterpret_cast<const char*>(&eh), sizeof eh) +
               std::string(reinterpret_cast<const char*>(&ph), sizeof ph) + body;
    }
};

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// tool is run on it. A file already there is replaced.
void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

}  // namespace

TEST(ElfTrim, CutsToWhatTheLoaderReads) {
    const fs::path dir = scratch("elf_trim");
    const Image image;
    write(dir / "in", image.bytes());
    const Result r = run(tool("elf_trim") + " " + quoted(dir / "in") + " " + quoted(dir / "out"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(file_text(dir / "in"), image.bytes());   // the input is left alone
    Image want = image;
    // With the section headers cut off, the header must no longer point at them. Its other fields
    // stay, e_shentsize among them, and the file goes from 270 bytes to 220.
    want.eh.e_shoff = 0;
    want.eh.e_shnum = 0;
    want.body.resize(100);
    EXPECT_EQ(file_text(dir / "out"), want.bytes());

    // A real executable, trimmed in place, keeps its mode and still runs.
    fs::copy_file(tool("elf_trim"), dir / "real");
    // Taken before the trim, which overwrites this same file.
    const auto size = fs::file_size(dir / "real");
    ASSERT_EQ(run(tool("elf_trim") + " " + quoted(dir / "real")).status, 0);
    EXPECT_LT(fs::file_size(dir / "real"), size);
    EXPECT_EQ(fs::status(dir / "real").permissions(), fs::status(tool("elf_trim")).permissions());
    EXPECT_EQ(run(quoted(dir / "real") + " --help").status, 0);
}

TEST(ElfTrim, RefusesCraftedHeadersAndUnreadableInputs) {
    const fs::path dir = scratch("elf_crafted");
    const struct {
        const char* what;
        std::function<void(Image&)> craft;
        const char* message;
    } cases[] = {
        {"program headers far past the end", [](Image& i) { i.eh.e_phoff = 0x7fffffff0000; },
         "is cut short: its program headers lie past its end"},
        {"200 program headers", [](Image& i) { i.eh.e_phnum = 200; },
         "is cut short: its program headers lie past its end"},
        {"a segment wrapping around", [](Image& i) { i.ph.p_offset = 0x100, i.ph.p_filesz = ~uint64_t(0) - 0x80; },
         "is cut short: a segment lies past its end"},
        {"a segment past the end", [](Image& i) { i.ph.p_filesz = 1000; }, "is cut short: a segment lies past its end"},
        {"odd program header size", [](Image& i) { i.eh.e_phentsize = 8; }, "has program headers of an unknown size"},
        {"32-bit", [](Image& i) { i.eh.e_ident[EI_CLASS] = ELFCLASS32; }, "is not a 64-bit ELF file"},
        {"not ELF", [](Image& i) { i.eh.e_ident[1] = 'X'; }, "is not a 64-bit ELF file"},
    };
    // Each case starts from a fresh image, so one crafted change alone causes the refusal. In the
    // wrapping case offset plus size, 0x100 + (2^64 - 129), comes to 127 in 64 bits: a check of
    // the plain sum against the 270 bytes would let it pass.
    for (const auto& c : cases) {
        Image image;
        c.craft(image);
        write(dir / "in", image.bytes());
        const Result r = run(tool("elf_trim") + " " + quoted(dir / "in"));
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.err, "elf_trim: " + (dir / "in").string() + " " + c.message + "\n") << c.what;
        // Run with one path, the tool trims in place, so a refusal has to come before anything is
        // written.
        EXPECT_EQ(file_text(dir / "in"), image.bytes()) << c.what;
    }
    fs::remove(dir / "in");
    // On Linux a directory opens for reading and only the read fails, so checking the open alone
    // would miss the first input.
    for (const auto& [path, reason] : {std::pair{dir, "Is a directory"}, {dir / "missing", "No such file or directory"}}) {
        const Result r = run(tool("elf_trim") + " " + quoted(path));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "elf_trim: cannot read " + path.string() + ": " + reason + "\n");
    }
}

TEST(PackPayload, WritesTheLaunchersHeaderOrNamesTheInputItCannotRead) {
    const fs::path dir = scratch("pack");
    // 2000 letters and the 8 characters of "the show" make the 2008 looked for below, where the
    // space after the number keeps a longer one from matching.
    write(dir / "show", std::string(2000, 'a') + "the show");
    const std::string in = "cd " + quoted(dir) + " && ";
    const Result ok = run(in + tool("pack_payload") + " show payload.h");
    ASSERT_EQ(ok.status, 0) << ok.err;
    const std::string header = file_text(dir / "payload.h");
    EXPECT_NE(header.find("unpacked_size = 2008 "), std::string::npos) << header;
    EXPECT_NE(header.find("payload[] = {"), std::string::npos) << header;

    for (const auto& [input, reason] : {std::pair{"missing", "No such file or directory"}, {".", "Is a directory"}}) {
        const Result r = run(in + tool("pack_payload") + " " + input + " out.h");
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.err, std::string("pack_payload: cannot read ") + input + ": " + reason + "\n");
        // Both inputs name the same out.h, so a header left by the first would fail the second
        // too.
        EXPECT_FALSE(fs::exists(dir / "out.h")) << input;
    }
}
