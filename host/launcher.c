/* The release's front: the show's executable, packed as an LZMA stream in
   this one, is unpacked into an anonymous memory file and executed from
   there with the same arguments, so it runs where /tmp is mounted noexec
   and leaves no file behind. Its exit status is the show's own.

   It is built without the C library (its own _start and raw x86-64 system
   calls): the library's start-up code would cost more than the decoder. */
#include <stdint.h>

#include "payload.h" /* payload[], payload_properties, unpacked_size */

/* An LZMA decoder (the format of `xz --format=raw --lzma1`): a range decoder
   over adaptive bit probabilities, literals coded against the previous byte,
   and matches with four recent distances. */

enum {
    TOP = 1 << 24, BITS = 11, ONE = 1 << BITS, MOVE = 5,
    LC = payload_properties % 9, LP = payload_properties / 9 % 5, PB = payload_properties / 45
};

static const uint8_t* in;
static uint32_t range, code;

static int bit(uint16_t* p) {
    uint32_t bound = (range >> BITS) * *p;
    int b;
    if (code < bound) {
        range = bound;
        *p += (ONE - *p) >> MOVE;
        b = 0;
    } else {
        range -= bound;
        code -= bound;
        *p -= *p >> MOVE;
        b = 1;
    }
    if (range < TOP) {
        range <<= 8;
        code = (code << 8) | *in++;
    }
    return b;
}

static uint32_t direct(int n) {
    uint32_t r = 0;
    while (n--) {
        range >>= 1;
        uint32_t b = code >= range;
        if (b) code -= range;
        r = (r << 1) | b;
        if (range < TOP) {
            range <<= 8;
            code = (code << 8) | *in++;
        }
    }
    return r;
}

/* n bits through a tree of probabilities, highest bit first, or lowest
   first when reversed. */
static uint32_t tree(uint16_t* p, int n, int reversed) {
    uint32_t m = 1, r = 0;
    for (int i = 0; i < n; ++i) {
        int b = bit(p + m);
        m = (m << 1) | b;
        r |= (uint32_t)b << i;
    }
    return reversed ? r : m - (1u << n);
}

/* The probabilities, laid out one after the other. */
enum {
    IS_MATCH = 0,               /* [state][pos_state] */
    IS_REP = IS_MATCH + 192,    /* [state] */
    IS_REP_G0 = IS_REP + 12,
    IS_REP_G1 = IS_REP_G0 + 12,
    IS_REP_G2 = IS_REP_G1 + 12,
    IS_REP0_LONG = IS_REP_G2 + 12, /* [state][pos_state] */
    SLOT = IS_REP0_LONG + 192,  /* [len_state][64] */
    SPECIAL = SLOT + 256,       /* distances 4..127 */
    ALIGN = SPECIAL + 115,
    LEN = ALIGN + 16,           /* match lengths, then repeat lengths */
    LEN_SIZE = 2 + 16 * 8 + 16 * 8 + 256,
    LITERAL = LEN + 2 * LEN_SIZE,
    PROBS = LITERAL + (0x300 << (LC + LP))
};

static uint16_t p[PROBS];
static uint8_t out[unpacked_size];

/* A length from 0: choice, then 3, 3 or 8 bits. */
static uint32_t length(uint16_t* p, uint32_t pos_state) {
    if (!bit(p)) return tree(p + 2 + pos_state * 8, 3, 0);
    if (!bit(p + 1)) return 8 + tree(p + 2 + 128 + pos_state * 8, 3, 0);
    return 16 + tree(p + 2 + 256, 8, 0);
}

static void unpack(void) {
    uint32_t rep[4] = {0, 0, 0, 0}, state = 0, pos = 0;
    for (int i = 0; i < PROBS; ++i) p[i] = ONE / 2;
    in = payload;
    range = 0xFFFFFFFFu;
    for (int i = 0; i < 5; ++i) code = (code << 8) | *in++;
    while (pos < unpacked_size) {
        uint32_t ps = pos & ((1u << PB) - 1);
        if (!bit(p + IS_MATCH + state * 16 + ps)) {
            uint32_t prev = pos ? out[pos - 1] : 0;
            uint16_t* lit = p + LITERAL + 0x300 * (((pos & ((1u << LP) - 1)) << LC) + (prev >> (8 - LC)));
            uint32_t s = 1;
            if (state >= 7) { /* after a match: coded against the byte the match would give */
                uint32_t match = out[pos - rep[0] - 1];
                do {
                    uint32_t mb = (match >> 7) & 1;
                    match <<= 1;
                    int b = bit(lit + ((1 + mb) << 8) + s);
                    s = (s << 1) | b;
                    if ((uint32_t)b != mb) break;
                } while (s < 0x100);
            }
            while (s < 0x100) s = (s << 1) | bit(lit + s);
            out[pos++] = (uint8_t)s;
            state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
            continue;
        }
        uint32_t len;
        if (bit(p + IS_REP + state)) {
            if (!bit(p + IS_REP_G0 + state)) {
                if (!bit(p + IS_REP0_LONG + state * 16 + ps)) { /* one byte at the last distance */
                    state = state < 7 ? 9 : 11;
                    out[pos] = out[pos - rep[0] - 1];
                    ++pos;
                    continue;
                }
            } else {
                uint32_t d;
                if (!bit(p + IS_REP_G1 + state)) {
                    d = rep[1];
                } else {
                    if (!bit(p + IS_REP_G2 + state)) {
                        d = rep[2];
                    } else {
                        d = rep[3];
                        rep[3] = rep[2];
                    }
                    rep[2] = rep[1];
                }
                rep[1] = rep[0];
                rep[0] = d;
            }
            len = length(p + LEN + LEN_SIZE, ps);
            state = state < 7 ? 8 : 11;
        } else {
            rep[3] = rep[2];
            rep[2] = rep[1];
            rep[1] = rep[0];
            len = length(p + LEN, ps);
            state = state < 7 ? 7 : 10;
            uint32_t slot = tree(p + SLOT + (len < 3 ? len : 3) * 64, 6, 0), d = slot;
            if (slot >= 4) {
                int n = (int)(slot >> 1) - 1;
                d = (2 | (slot & 1)) << n;
                if (slot < 14) d += tree(p + SPECIAL + d - slot, n, 1);
                else d += (direct(n - 4) << 4) + tree(p + ALIGN, 4, 1);
            }
            if (d == 0xFFFFFFFFu) break; /* the end marker */
            rep[0] = d;
        }
        for (len += 2; len-- && pos < unpacked_size; ++pos) out[pos] = out[pos - rep[0] - 1];
    }
}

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

enum { SYS_WRITE = 1, SYS_EXIT = 60, SYS_MEMFD_CREATE = 319, SYS_EXECVEAT = 322, MFD_CLOEXEC = 1, AT_EMPTY_PATH = 0x1000 };

/* The stack at entry: argc, the arguments, a null, the environment. */
__attribute__((noreturn, used)) void start(long* sp) {
    char** argv = (char**)(sp + 1);
    unpack();
    long fd = sys(SYS_MEMFD_CREATE, (long)"64k", MFD_CLOEXEC, 0, 0, 0);
    if (fd >= 0 && sys(SYS_WRITE, fd, (long)out, unpacked_size, 0, 0) == unpacked_size)
        sys(SYS_EXECVEAT, fd, (long)"", (long)argv, (long)(argv + *sp + 1), AT_EMPTY_PATH);
    static const char failed[] = "64k: cannot start\n";
    sys(SYS_WRITE, 2, (long)failed, sizeof failed - 1, 0, 0);
    for (;;) sys(SYS_EXIT, 1, 0, 0, 0, 0);
}

__asm__(".globl _start\n_start:\n\tmov %rsp, %rdi\n\tcall start\n");
