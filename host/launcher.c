/* The release's front: the show's executable, packed in this one with the
   model of cm_model.h, is unpacked into an anonymous memory file and
   executed from there with the same arguments, so it runs where /tmp is
   mounted noexec and leaves no file behind. Its exit status is the show's
   own. What does not unpack to the show the packer checked (a damaged or
   cut copy), or cannot be unpacked or run, ends with one line, status 1.

   It is built without the C library (its own _start and raw x86-64 system
   calls): the library's start-up code would cost more than the unpacker. */
#include <stdint.h>

#include "cm_model.h"
#include "payload.h" /* payload[], unpacked_size, unpacked_checksum */

static uint8_t out[unpacked_size];

static long sys(long n, long a, long b, long c, long d, long e) {
    long r;
    register long r10 __asm__("r10") = d;
    register long r8 __asm__("r8") = e;
    register long r9 __asm__("r9") = 0; /* mmap's offset */
    __asm__ volatile("syscall"
                     : "=a"(r)
                     : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
                     : "rcx", "r11", "memory");
    return r;
}

enum {
    SYS_WRITE = 1, SYS_MMAP = 9, SYS_RT_SIGACTION = 13, SYS_MADVISE = 28, SYS_EXIT = 60, SYS_MEMFD_CREATE = 319,
    SYS_EXECVEAT = 322, MADV_HUGEPAGE = 14, MFD_CLOEXEC = 1, AT_EMPTY_PATH = 0x1000, PROT_RW = 3,
    MAP_PRIVATE_ANONYMOUS = 0x22, SA_RESTORER = 0x04000000, SIGBUS = 7, SIGSEGV = 11
};

__attribute__((noreturn)) static void fail(void) {
    static const char __attribute__((aligned(1))) failed[] = "64k: cannot start\n"; /* no padding */
    sys(SYS_WRITE, 2, (long)failed, sizeof failed - 1, 0, 0);
    for (;;) sys(SYS_EXIT, 1, 0, 0, 0, 0);
}

/* The stack at entry: argc, the arguments, a null, the environment. */
__attribute__((noreturn, used)) void start(long* sp) {
    char** argv = (char**)(sp + 1);
    /* A fault while unpacking (this file cut short, a damaged payload read
       past its end) ends with the one line. The handler never returns, but
       the kernel wants the flag of a restorer. */
    long act[4] = {(long)fail, SA_RESTORER};
    sys(SYS_RT_SIGACTION, SIGBUS, (long)act, 0, 8, 0);
    sys(SYS_RT_SIGACTION, SIGSEGV, (long)act, 0, 8, 0);
    /* The model, zero, mapped here rather than as the loader's zero pages,
       so that too little address space is a failure of ours. Its 150 MB in
       huge pages: a third less processor time (fewer page faults, fewer
       misses in the address cache). */
    struct cm* m = (struct cm*)sys(SYS_MMAP, 0, sizeof(struct cm), PROT_RW, MAP_PRIVATE_ANONYMOUS, -1);
    if ((long)m < 0) fail();
    sys(SYS_MADVISE, (long)m, sizeof(struct cm), MADV_HUGEPAGE, 0, 0);
    /* Run only the show the packer packed: all of the payload read, and
       the checksum it recorded. */
    if (cm_unpack(m, payload, out, unpacked_size) != payload + sizeof payload) fail();
    cm_addresses(out, unpacked_size, ~0u);
    if (cm_checksum(out, unpacked_size) != unpacked_checksum) fail();
    long fd = sys(SYS_MEMFD_CREATE, (long)"64k", MFD_CLOEXEC, 0, 0, 0);
    if (fd >= 0 && sys(SYS_WRITE, fd, (long)out, unpacked_size, 0, 0) == unpacked_size)
        sys(SYS_EXECVEAT, fd, (long)"", (long)argv, (long)(argv + *sp + 1), AT_EMPTY_PATH);
    fail();
}

__asm__(".globl _start\n_start:\n\tmov %rsp, %rdi\n\tcall start\n");
