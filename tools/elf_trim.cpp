// Build step of the release: cuts an executable down to what the loader
// reads, its program headers and loaded segments. The section headers and
// the sections nothing loads (names, comments) go: a running program needs
// neither.
//
//   elf_trim FILE
#include <elf.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: elf_trim FILE\n");
        return 2;
    }
    std::vector<char> f;
    {
        std::ifstream in(argv[1], std::ios::binary);
        f.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Elf64_Ehdr eh;
    if (f.size() < sizeof eh || std::memcmp(f.data(), ELFMAG, SELFMAG) != 0 || f[EI_CLASS] != ELFCLASS64) {
        std::fprintf(stderr, "elf_trim: %s is not a 64-bit ELF file\n", argv[1]);
        return 1;
    }
    std::memcpy(&eh, f.data(), sizeof eh);
    size_t end = eh.e_phoff + size_t(eh.e_phnum) * eh.e_phentsize;
    for (int i = 0; i < eh.e_phnum; ++i) {
        Elf64_Phdr ph;
        std::memcpy(&ph, f.data() + eh.e_phoff + size_t(i) * eh.e_phentsize, sizeof ph);
        if (ph.p_offset + ph.p_filesz > end) end = ph.p_offset + ph.p_filesz;
    }
    if (end > f.size()) {
        std::fprintf(stderr, "elf_trim: %s is cut short\n", argv[1]);
        return 1;
    }
    eh.e_shoff = 0;
    eh.e_shnum = 0;
    eh.e_shstrndx = SHN_UNDEF;
    std::memcpy(f.data(), &eh, sizeof eh);
    f.resize(end);
    std::ofstream(argv[1], std::ios::binary | std::ios::trunc).write(f.data(), static_cast<std::streamsize>(f.size()));
    return 0;
}
