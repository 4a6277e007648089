// Build step of the release: cuts an executable down to what the loader
// reads, its program headers and loaded segments. The section headers and
// the sections nothing loads (names, comments) go: a running program needs
// neither. The input is read whole and checked; the result replaces OUT (by
// default the input) only once it is written whole.
#include "tool_util.h"

#include <elf.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char usage[] =
    "usage: elf_trim IN [OUT]\n"
    "Writes the 64-bit ELF executable IN without its section headers and what\n"
    "follows its last loaded byte to OUT (default: replaces IN once written).\n";

const option options[] = {{"help", no_argument, nullptr, 'h'}, {}};

// The release's executables are tens of kilobytes; the show's with all its
// symbols, a few megabytes.
constexpr size_t input_most = 64 << 20;

// Whether [offset, offset + size) lies within a file of n bytes, without
// overflow.
bool within(uint64_t offset, uint64_t size, uint64_t n) { return offset <= n && size <= n - offset; }

// The end of the last byte the loader reads, or why the file is unusable.
const char* loaded_end(const std::vector<unsigned char>& f, uint64_t& end) {
    Elf64_Ehdr eh;
    if (f.size() < sizeof eh || std::memcmp(f.data(), ELFMAG, SELFMAG) != 0 || f[EI_CLASS] != ELFCLASS64)
        return "is not a 64-bit ELF file";
    if (f[EI_DATA] != ELFDATA2LSB) return "is not little-endian, as this machine is";
    std::memcpy(&eh, f.data(), sizeof eh);
    if (eh.e_phnum == 0) return "has no program headers: nothing of it would be loaded";
    // More than fit in e_phnum are counted in a section header, which goes.
    if (eh.e_phnum == PN_XNUM) return "has more program headers than this tool reads";
    if (eh.e_phentsize != sizeof(Elf64_Phdr)) return "has program headers of an unknown size";
    if (!within(eh.e_phoff, uint64_t(eh.e_phnum) * eh.e_phentsize, f.size()))
        return "is cut short: its program headers lie past its end";
    end = eh.e_phoff + uint64_t(eh.e_phnum) * eh.e_phentsize;
    bool loads = false;
    for (int i = 0; i < eh.e_phnum; ++i) {
        Elf64_Phdr ph;
        std::memcpy(&ph, f.data() + eh.e_phoff + uint64_t(i) * eh.e_phentsize, sizeof ph);
        if (!within(ph.p_offset, ph.p_filesz, f.size())) return "is cut short: a segment lies past its end";
        if (ph.p_offset + ph.p_filesz > end) end = ph.p_offset + ph.p_filesz;
        loads |= ph.p_type == PT_LOAD;
    }
    return loads ? nullptr : "has no loadable segment";
}

}  // namespace

int main(int argc, char** argv) {
    next_option(argc, argv, options, usage);
    if (argc - optind < 1 || argc - optind > 2) usage_error("give IN and at most one OUT (see --help)");
    const char* in = argv[optind];
    const char* out = argc - optind == 2 ? argv[optind + 1] : in;
    std::vector<unsigned char> f;
    if (!read_file(in, f, input_most)) return 1;
    uint64_t end = 0;
    if (const char* wrong = loaded_end(f, end)) {
        std::fprintf(stderr, "elf_trim: %s %s\n", in, wrong);
        return 1;
    }
    Elf64_Ehdr eh;
    std::memcpy(&eh, f.data(), sizeof eh);
    eh.e_shoff = 0;
    eh.e_shnum = 0;
    eh.e_shstrndx = SHN_UNDEF;
    std::memcpy(f.data(), &eh, sizeof eh);
    if (end < sizeof eh) end = sizeof eh;
    struct stat st {};
    stat(in, &st);   // read_file has opened it: the mode is there
    Output file;
    if (!output_open(file, out, st.st_mode & 07777)) return 1;
    output_write(file, f.data(), end);
    return output_close(file) ? 0 : 1;
}
