/* The release's front: the show's executable, packed in this one with the
   model of cm_model.h, is unpacked into an anonymous memory file and
   executed from there with the same arguments, so it runs where /tmp is
   mounted noexec and leaves no file behind. Its exit status is the show's
   own.

   It is built without the C library (its own _start and raw x86-64 system
   calls): the library's start-up code would cost more than the unpacker. */
#include <stdint.h>

#include "cm_model.h"
#include "payload.h" /* payload[], unpacked_size */

/* Zero, as cm_unpack wants it; on huge-page boundaries. */
static struct cm model __attribute__((aligned(1 << 21)));
static uint8_t out[unpacked_size];

static long sys(long n, long a, long b, long c, long d, long e) {
    long r;
    register long r10 __asm__("r10") = d;
    register long r8 __asm__("r8") = e;
    __asm__ volatile("syscall"
                     : "=a"(r)
                     : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8)
                     : "rcx", "r11", "memory");
    return r;
}

enum {
    SYS_WRITE = 1, SYS_MADVISE = 28, SYS_EXIT = 60, SYS_MEMFD_CREATE = 319, SYS_EXECVEAT = 322,
    MADV_HUGEPAGE = 14, MFD_CLOEXEC = 1, AT_EMPTY_PATH = 0x1000
};

/* The stack at entry: argc, the arguments, a null, the environment. */
__attribute__((noreturn, used)) void start(long* sp) {
    char** argv = (char**)(sp + 1);
    /* The model's 150 MB in huge pages: a third less processor time (fewer
       page faults, fewer misses in the address cache). */
    sys(SYS_MADVISE, (long)&model, sizeof model, MADV_HUGEPAGE, 0, 0);
    struct cm* m = &model;
    __asm__("" : "+r"(m)); /* reached through a register: shorter code than through its address */
    cm_unpack(m, payload, out, unpacked_size);
    long fd = sys(SYS_MEMFD_CREATE, (long)"64k", MFD_CLOEXEC, 0, 0, 0);
    if (fd >= 0 && sys(SYS_WRITE, fd, (long)out, unpacked_size, 0, 0) == unpacked_size)
        sys(SYS_EXECVEAT, fd, (long)"", (long)argv, (long)(argv + *sp + 1), AT_EMPTY_PATH);
    static const char failed[] = "64k: cannot start\n";
    sys(SYS_WRITE, 2, (long)failed, sizeof failed - 1, 0, 0);
    for (;;) sys(SYS_EXIT, 1, 0, 0, 0, 0);
}

__asm__(".globl _start\n_start:\n\tmov %rsp, %rdi\n\tcall start\n");
