/* The release's compression model, one copy for the packer (tools/) and the
   launcher's unpacker, so that the two predict alike bit for bit: integers
   only. Plain C without the C library, which the launcher does without.

   Each bit of the show is predicted from several contexts, each hashed
   with the bits of the current byte so far into a table of adaptive
   probabilities, and from a match model (the byte that followed the last
   occurrence of the latest 3 bytes, while it keeps coming true). The
   predictions are mixed in the logistic domain by weights summed over
   several sets, one chosen by the match's length, one by the call being
   read and one by each of the last bytes with the bits so far, and the mix
   is coded by a binary arithmetic coder. Everything here was measured on
   the show: it chose the contexts and how fast each probability adapts. */
#ifndef CM_MODEL_H
#define CM_MODEL_H
#include <stdint.h>

/* Each context reads the previous bytes its mask picks (bit i: the byte
   i + 1 back); CM_WORD adds the word being read (letters, digits, '_' and
   '.': the shader text's names and numerals), CM_RECORD the byte one record
   of CM_RECORD_SIZE back (the executable's symbol and relocation tables),
   CM_CALL the call or block being read: the word before its '(' or '{' and
   its commas so far (the shader text's arguments: 979 bytes less packed),
   CM_STATEMENT the statement's first word and whether an '=' followed it
   (its type or keyword: 186 bytes less). */
enum { CM_WORD = 0x100, CM_RECORD = 0x200, CM_CALL = 0x400, CM_STATEMENT = 0x800 };
/* (aligned only as its elements, like the launcher's other arrays: no
   padding before it) */
static const uint16_t __attribute__((aligned(2))) cm_contexts[] = {
    CM_CALL | CM_STATEMENT, 0x01, 0x03, CM_WORD, 0x02, 0x00, 0x0C, CM_CALL | 0x01, CM_RECORD,
    0x05, 0x33, 0x0D, 0xF8, 0x06, CM_CALL, CM_CALL | CM_WORD | 0x03, CM_STATEMENT | CM_WORD | 0x01};

enum {
    CM_N = sizeof cm_contexts / sizeof *cm_contexts + 1, /* the contexts, then the match model */
    CM_RECORD_SIZE = 24,
    CM_TABLE_BITS = 25,   /* the contexts' slots: 128 MB */
    CM_LIMIT = 3,         /* a slot moves by 2 / (2n + 3) of its error, n counted up to this */
    CM_SLOW = 9,          /* the contexts from this one on (sparse ones and the text's) and the match model */
    CM_SLOW_LIMIT = 255,  /* count n up to this: slower (201 bytes less packed than the match model alone) */
    CM_MATCH_BITS = 18,   /* where each hashed 3 bytes last ended */
    CM_MATCH_MAX = 15,    /* match lengths counted up to this */
    CM_BYTE_SETS = 6,     /* weight sets by the call and by each of the last 5 bytes */
    CM_WEIGHT0 = 1 << 10, /* each weight at first, in 65536ths */
    CM_RATE = 4           /* the mixer's step, in 32768ths of input times error */
};

struct cm { /* the small fields first, near the start: shorter code */
    uint32_t c0, bits; /* the bits of the byte so far after a leading 1, their count */
    uint32_t p, word; /* the last prediction; the hash of the word being read */
    uint32_t statement; /* the statement's first word, plus 1 an '=' (0 before its end) */
    uint32_t pos, match, match_length; /* the match: where it continues, its length */
    uint32_t half; /* the bits of the current half byte after a leading 1 */
    uint8_t depth; /* the calls and blocks open (CM_CALL) */
    uint64_t history; /* the last 8 bytes, the latest lowest */
    uint8_t* out; /* the bytes so far, written here as they complete */
    uint32_t* match_slot;
    int32_t* w[CM_BYTE_SETS + 1]; /* the weight sets in use */
    uint32_t hash[CM_N];
    uint32_t* slot[CM_N];
    uint32_t* bucket[CM_N]; /* each context's 15 slots for the bits of the current half byte */
    int32_t in[CM_N];
    uint32_t match_counts[32]; /* by the match's length and the bit it expects */
    uint32_t calls[256]; /* by depth: the word before the '(' or '{' plus it, plus 256 a comma */
    int16_t stretch[4096]; /* ln(p / (1 - p)), 256 to one, by p in 4096ths */
    int16_t squash[4096]; /* its inverse, at 2048 + x */
    /* The mixer's weights: 32 sets by the match's length and whether a word
       is being read (70 bytes less packed than by the length alone), then
       for a byte of the call being read (CM_CALL: 122 bytes less than by the
       sixth byte back) and for each of the last CM_BYTE_SETS - 1 bytes
       65536 by that byte and the bits so far. */
    int32_t weights[(32 + CM_BYTE_SETS * 65536) * CM_N];
    uint32_t matches[1 << CM_MATCH_BITS]; /* where the bytes after each hashed string began */
    /* Each slot: a probability in 22 bits, xor one half so that zero is
       even, above a count in 10 bits. 16 slots to a cache line. */
    uint32_t table[1 << CM_TABLE_BITS] __attribute__((aligned(64)));
};

/* Fills what does not start at zero; the rest must be zero. */
static void cm_start(struct cm* m) {
    /* squash(x) = 4096 / (1 + e^(-x/256)), e^(-x/256) stepped in 32-bit fixed point. */
    uint64_t e = 1ull << 32;
    for (int x = 0; x < 2048; ++x) {
        int32_t s = (int32_t)((4096ull << 32) / ((1ull << 32) + e));
        m->squash[2048 + x] = (int16_t)s;
        m->squash[2048 - x] = (int16_t)(4096 - s);
        e = e * 4278222805u >> 32;
    }
    int x = -2047;
    for (int p = 0; p < 4096; ++p) {
        while (x < 2047 && m->squash[2048 + x] < p) ++x;
        m->stretch[p] = (int16_t)x;
    }
    for (int i = 0; i < (32 + CM_BYTE_SETS * 65536) * CM_N; ++i) m->weights[i] = CM_WEIGHT0;
    m->c0 = m->half = 1;
}

/* The probability, 2 to 4094 in 4096ths, that the next bit is 1. */
static uint32_t cm_predict(struct cm* m) {
    int64_t dot = 0;
    m->w[0] = &m->weights[(m->match_length | (m->word != 0) << 4) * CM_N];
    uint64_t bytes = m->history << 8 | (uint8_t)m->calls[m->depth]; /* a byte of the call, then the last */
    for (int k = 0; k < CM_BYTE_SETS; ++k)
        m->w[k + 1] = &m->weights[(32 + k * 65536 + (m->c0 | (uint32_t)(bytes >> 8 * k & 255) << 8)) * CM_N];
    uint32_t expected = (uint32_t)m->out[m->match] | 256, mc = 0;
    if (m->match_length && expected >> (8 - m->bits) == m->c0)
        mc = m->match_length * 2 + (expected >> (7 - m->bits) & 1);
    m->match_slot = &m->match_counts[mc];
    m->in[CM_N - 1] = m->stretch[((*m->match_slot >> 10) ^ (1u << 21)) >> 10];
    for (int i = 0; i < CM_N - 1; ++i) {
        if (m->half == 1) m->bucket[i] = &m->table[((m->hash[i] ^ m->c0) * 0x9E3779B1u) >> (36 - CM_TABLE_BITS) << 4];
        uint32_t* s = m->slot[i] = m->bucket[i] + m->half;
        m->in[i] = m->stretch[((*s >> 10) ^ (1u << 21)) >> 10];
    }
    for (int i = 0; i < CM_N; ++i)
        for (int k = 0; k <= CM_BYTE_SETS; ++k) dot += (int64_t)m->w[k][i] * m->in[i];
    dot >>= 16;
    if (dot > 2047) dot = 2047;
    if (dot < -2047) dot = -2047;
    return m->p = (uint32_t)m->squash[2048 + dot]; /* 2 to 4094 */
}

/* Learns the bit the last prediction was for: the mixer's weights in use
   and every slot move towards it. */
static void cm_update(struct cm* m, uint32_t bit) {
    int32_t err = (int32_t)(bit << 12) - (int32_t)m->p;
    m->slot[CM_N - 1] = m->match_slot;
    for (int i = 0; i < CM_N; ++i) {
        int32_t dw = (m->in[i] * err * CM_RATE) >> 15;
        for (int k = 0; k <= CM_BYTE_SETS; ++k) m->w[k][i] += dw;
        uint32_t s = *m->slot[i], n = s & 1023;
        int32_t p = (int32_t)((s >> 10) ^ (1u << 21));
        p += ((int32_t)(bit << 22) - p) * 2 / (int32_t)(2 * n + 3);
        *m->slot[i] = (((uint32_t)p ^ (1u << 21)) << 10) | (n + (n < (i >= CM_SLOW ? CM_SLOW_LIMIT : CM_LIMIT)));
    }
    m->c0 = m->c0 << 1 | bit;
    m->half = m->half << 1 | bit;
    if (++m->bits == 4) m->half = 1;
    if (m->c0 < 256) return;
    /* A whole byte: a call or block opens, closes or takes a comma, the
       match goes on or a new one is looked up, and each context's hash is
       made anew. */
    uint32_t c = m->c0 & 255;
    m->out[m->pos++] = (uint8_t)c;
    if (c == '(' || c == '{') m->calls[++m->depth] = m->word + c;
    else if (c == ')' || c == '}') --m->depth;
    else if (c == ',') m->calls[m->depth] += 256;
    m->history = m->history << 8 | c;
    m->c0 = m->half = 1;
    m->bits = 0;
    if (m->match_length && m->out[m->match] == c) {
        m->match_length += m->match_length < CM_MATCH_MAX;
        ++m->match;
    } else {
        m->match_length = 0;
        uint32_t* at = &m->matches[(m->history & 0xFFFFFF) * 0x9E3779B97F4A7C15ull >> (64 - CM_MATCH_BITS)];
        if (*at) {
            m->match = *at;
            while (m->match_length < m->match && m->match_length < CM_MATCH_MAX &&
                   m->out[m->match - 1 - m->match_length] == m->out[m->pos - 1 - m->match_length])
                ++m->match_length;
        }
        *at = m->pos;
    }
    uint32_t letter = (c | 32) - 'a' < 26 || c - '0' < 10 || c == '_' || c == '.';
    if (letter) {
        m->word = (m->word + c + 1) * 0x2F0B4CD7u;
    } else {
        if (c == ';' || c == '{' || c == '}') m->statement = 0;
        else if (c == '=') ++m->statement;
        else if (!m->statement) m->statement = m->word;
        m->word = 0;
    }
    for (int i = 0; i < CM_N - 1; ++i) {
        uint64_t k = 0;
        for (int j = 0; j < 8; ++j)
            if (cm_contexts[i] >> j & 1) k |= m->history & (255ull << 8 * j);
        uint32_t h = (uint32_t)((k + (uint64_t)i) * 0x9E3779B97F4A7C15ull >> 32);
        if (cm_contexts[i] & CM_WORD) h ^= m->word;
        if (cm_contexts[i] & CM_CALL) h ^= m->calls[m->depth];
        if (cm_contexts[i] & CM_STATEMENT) h ^= m->statement;
        if (cm_contexts[i] & CM_RECORD && m->pos >= CM_RECORD_SIZE) h ^= (m->out[m->pos - CM_RECORD_SIZE] + 1) * 0x5BD1E995u;
        m->hash[i] = h << 8;
    }
}

/* x86-64 code reaches the GOT, its constants and its callees relative to
   the next instruction: made absolute (way 1, and -1 back), the uses of one
   target read alike (370 bytes less packed, 82 more of the launcher).
   Whatever else looks like such an instruction is rewritten too, and back
   alike: each choice reads only bytes left as they were. size: 6 or more. */
typedef uint32_t cm_unaligned __attribute__((aligned(1), may_alias));
static void cm_addresses(uint8_t* p, uint32_t size, uint32_t way) {
    for (uint8_t* q = p; q < p + size - 6; ++q) {
        /* a call; a call, jump or load through rip (ModRM 00xxx101); an SSE
           operand through rip */
        uint8_t* at = q + 1 + (*q != 0xE8) + (*q == 0x0F);
        if (*q == 0xE8 || ((*q == 0xFF || *q == 0x0F || *q == 0x8B) && (at[-1] & 0xC7) == 5)) {
            *(cm_unaligned*)at += way * (uint32_t)(at + 4 - p);
            q = at + 3;
        }
    }
}

/* The binary arithmetic coder's decoding side: size bytes from in into out,
   with m zeroed. The packer ends its code with the 4 bytes of its low end,
   so this reads exactly what it wrote; returns where it stopped reading. */
static const uint8_t* cm_unpack(struct cm* m, const uint8_t* in, uint8_t* out, uint32_t size) {
    uint32_t low = 0, high = 0xFFFFFFFFu, x = 0;
    m->out = out;
    cm_start(m);
    for (int i = 0; i < 4; ++i) x = x << 8 | *in++;
    while (m->pos < size) {
        uint32_t mid = low + ((high - low) >> 12) * cm_predict(m), bit = x <= mid;
        if (bit) high = mid;
        else low = mid + 1;
        cm_update(m, bit);
        while (!((low ^ high) >> 24)) {
            low <<= 8;
            high = high << 8 | 255;
            x = x << 8 | *in++;
        }
    }
    return in;
}

/* The launcher's check of what it unpacked (FNV-1a): a few bytes of code,
   and a damaged payload unpacks to bytes that differ nearly everywhere. */
static uint32_t cm_checksum(const uint8_t* p, uint32_t size) {
    uint32_t h = 2166136261u;
    while (size--) h = (h ^ *p++) * 16777619u;
    return h;
}

#endif
