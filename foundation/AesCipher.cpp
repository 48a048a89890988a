/*
 * Implements AES-128 with table lookups on 32-bit words. The tables are computed on first use, and
 * the key constructor then expands 16 bytes into 44 round-key words for each direction. The block
 * methods load four big-endian words, run nine table-driven rounds and a plain S-box round, and
 * store the words back. The buffer methods copy first and then run the block methods over the
 * copy. After construction the methods only read the keys and the tables.
 */
#include "AesCipher.h"

#include <cstring>

namespace {

// The S-box, its inverse and the combined round tables, computed once from
// the field arithmetic of GF(2^8) and shared by every context.
struct AesTables
{
    // The constructor fills these in order: sbox first, then invSbox from it, then the round
    // tables from both.
    unsigned char sbox[256];
    unsigned char invSbox[256];
    // Each entry combines a byte substitution with that byte's share of the column mix. Table t is
    // table 0 rotated right by 8t bits, one table per byte position: te[0][0] is 0xc66363a5 and
    // te[1][0] is 0xa5c66363.
    quint32 te[4][256];
    quint32 td[4][256];

    // Shift-and-add multiplication in which addition is XOR. Doubling a drops its top bit and
    // folds it back as 0x1b. Times(0x63, 3) takes 0x63, doubles it to 0xc6 and XORs the two to
    // 0xa5.
    static unsigned char Times(unsigned char a, unsigned char b)
    {
        unsigned char product = 0;
        while (b) {
            if (b & 1)
                product ^= a;
            a = static_cast<unsigned char>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
            b >>= 1;
        }
        return product;
    }

    static unsigned char Rotl(unsigned char x, int n)
    {
        return static_cast<unsigned char>((x << n) | (x >> (8 - n)));
    }

    static quint32 Ror8(quint32 w)
    {
        return (w >> 8) | (w << 24);
    }

    AesTables()
    {
        // Walk the multiplicative group with generator 3 so that p runs over
        // every non-zero element while q is its inverse.
        unsigned char p = 1;
        unsigned char q = 1;
        // The test comes last because p starts at 1, the value that also ends the walk after 255
        // steps.
        do {
            p = static_cast<unsigned char>(p ^ (p << 1) ^ ((p & 0x80) ? 0x1b : 0));
            // These shifts and the conditional 0x09 divide q by 3 while p is multiplied by 3, so
            // the product of p and q stays 1. On the first pass p becomes 3, q goes 3, 0x0f, 0xff
            // and then 0xf6, and sbox[3] comes out as 0x7b.
            q ^= static_cast<unsigned char>(q << 1);
            q ^= static_cast<unsigned char>(q << 2);
            q ^= static_cast<unsigned char>(q << 4);
            if (q & 0x80)
                q ^= 0x09;
            const unsigned char affine = q ^ Rotl(q, 1) ^ Rotl(q, 2) ^ Rotl(q, 3) ^ Rotl(q, 4);
            sbox[p] = affine ^ 0x63;
        } while (p != 1);
        // Zero has no inverse and the walk never reaches it, so its entry is set by hand. This
        // must precede the inversion below, which reads all 256 entries.
        sbox[0] = 0x63;
        for (int i = 0; i < 256; ++i)
            invSbox[sbox[i]] = static_cast<unsigned char>(i);

        for (int i = 0; i < 256; ++i) {
            const unsigned char s = sbox[i];
            const quint32 e = (quint32(Times(s, 2)) << 24) | (quint32(s) << 16) | (quint32(s) << 8) | Times(s, 3);
            const unsigned char v = invSbox[i];
            // The multipliers 14, 9, 13 and 11 undo the 2, 1, 1, 3 of the encryption column.
            const quint32 d = (quint32(Times(v, 14)) << 24) | (quint32(Times(v, 9)) << 16)
                | (quint32(Times(v, 13)) << 8) | Times(v, 11);
            te[0][i] = e;
            td[0][i] = d;
            for (int t = 1; t < 4; ++t) {
                te[t][i] = Ror8(te[t - 1][i]);
                td[t][i] = Ror8(td[t - 1][i]);
            }
        }
    }
};

// The function-local static is built on the first call, and C++11 makes concurrent first calls
// wait until it is complete.
const AesTables &Tables()
{
    static const AesTables tables;
    return tables;
}

// Assembling the word by shifts gives the same value on any host byte order and needs no
// alignment. The casts keep a high first byte from being shifted into the sign bit of an int.
inline quint32 LoadWord(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

inline void StoreWord(unsigned char *p, quint32 w)
{
    p[0] = static_cast<unsigned char>(w >> 24);
    p[1] = static_cast<unsigned char>(w >> 16);
    p[2] = static_cast<unsigned char>(w >> 8);
    p[3] = static_cast<unsigned char>(w);
}

inline quint32 SubWord(const unsigned char *sbox, quint32 w)
{
    return (quint32(sbox[w >> 24]) << 24) | (quint32(sbox[(w >> 16) & 0xff]) << 16)
        | (quint32(sbox[(w >> 8) & 0xff]) << 8) | quint32(sbox[w & 0xff]);
}

} // namespace

AesCipher::AesCipher()
{
    std::memset(m_encryptKeys, 0, sizeof(m_encryptKeys));
    std::memset(m_decryptKeys, 0, sizeof(m_decryptKeys));
}

// Reads exactly KEY_SIZE bytes, so key must not be null or shorter.
AesCipher::AesCipher(const unsigned char *key)
{
    const AesTables &t = Tables();
    static const unsigned char roundConstants[ROUNDS] = { 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36 };

    quint32 *w = m_encryptKeys;
    for (int i = 0; i < 4; ++i)
        w[i] = LoadWord(key + 4 * i);
    // Each word is the one four back XORed with the previous word. Every fourth word first rotates
    // and substitutes that previous word and adds a round constant: i = 4 uses constant 0, i = 40
    // the last, constant 9.
    for (int i = 4; i < 4 * (ROUNDS + 1); ++i) {
        quint32 temp = w[i - 1];
        if (i % 4 == 0)
            temp = SubWord(t.sbox, (temp << 8) | (temp >> 24)) ^ (quint32(roundConstants[i / 4 - 1]) << 24);
        w[i] = w[i - 4] ^ temp;
    }

    // Equivalent inverse cipher: the round keys in reverse order, the inner
    // ones passed through InvMixColumns.
    quint32 *d = m_decryptKeys;
    for (int round = 0; round <= ROUNDS; ++round) {
        for (int c = 0; c < 4; ++c) {
            const quint32 k = w[4 * (ROUNDS - round) + c];
            if (round == 0 || round == ROUNDS) {
                d[4 * round + c] = k;
            } else {
                // The td tables already include the inverse S-box, so looking up sbox first
                // cancels it and leaves only the column mix.
                d[4 * round + c] = t.td[0][t.sbox[k >> 24]] ^ t.td[1][t.sbox[(k >> 16) & 0xff]]
                    ^ t.td[2][t.sbox[(k >> 8) & 0xff]] ^ t.td[3][t.sbox[k & 0xff]];
            }
        }
    }
}

void AesCipher::EncryptBlock(unsigned char *block) const
{
    const AesTables &t = Tables();
    const quint32 *rk = m_encryptKeys;
    quint32 s0 = LoadWord(block) ^ rk[0];
    quint32 s1 = LoadWord(block + 4) ^ rk[1];
    quint32 s2 = LoadWord(block + 8) ^ rk[2];
    quint32 s3 = LoadWord(block + 12) ^ rk[3];
    for (int round = 1; round < ROUNDS; ++round) {
        rk += 4;
        // Row shifting shows in the choice of words: each output column takes its bytes from
        // successive columns s0, s1, s2, s3. All four results must be computed before any s is
        // overwritten.
        const quint32 t0 = t.te[0][s0 >> 24] ^ t.te[1][(s1 >> 16) & 0xff] ^ t.te[2][(s2 >> 8) & 0xff] ^ t.te[3][s3 & 0xff] ^ rk[0];
        const quint32 t1 = t.te[0][s1 >> 24] ^ t.te[1][(s2 >> 16) & 0xff] ^ t.te[2][(s3 >> 8) & 0xff] ^ t.te[3][s0 & 0xff] ^ rk[1];
        const quint32 t2 = t.te[0][s2 >> 24] ^ t.te[1][(s3 >> 16) & 0xff] ^ t.te[2][(s0 >> 8) & 0xff] ^ t.te[3][s1 & 0xff] ^ rk[2];
        const quint32 t3 = t.te[0][s3 >> 24] ^ t.te[1][(s0 >> 16) & 0xff] ^ t.te[2][(s1 >> 8) & 0xff] ^ t.te[3][s2 & 0xff] ^ rk[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    // The last round has no column mix, hence the plain S-box instead of the te tables. The state
    // is already held in s0 to s3, so overwriting block here loses nothing.
    rk += 4;
    const unsigned char *sb = t.sbox;
    StoreWord(block, ((quint32(sb[s0 >> 24]) << 24) | (quint32(sb[(s1 >> 16) & 0xff]) << 16)
                      | (quint32(sb[(s2 >> 8) & 0xff]) << 8) | sb[s3 & 0xff]) ^ rk[0]);
    StoreWord(block + 4, ((quint32(sb[s1 >> 24]) << 24) | (quint32(sb[(s2 >> 16) & 0xff]) << 16)
                          | (quint32(sb[(s3 >> 8) & 0xff]) << 8) | sb[s0 & 0xff]) ^ rk[1]);
    StoreWord(block + 8, ((quint32(sb[s2 >> 24]) << 24) | (quint32(sb[(s3 >> 16) & 0xff]) << 16)
                          | (quint32(sb[(s0 >> 8) & 0xff]) << 8) | sb[s1 & 0xff]) ^ rk[2]);
    StoreWord(block + 12, ((quint32(sb[s3 >> 24]) << 24) | (quint32(sb[(s0 >> 16) & 0xff]) << 16)
                           | (quint32(sb[(s1 >> 8) & 0xff]) << 8) | sb[s2 & 0xff]) ^ rk[3]);
}

void AesCipher::DecryptBlock(unsigned char *block) const
{
    const AesTables &t = Tables();
    const quint32 *rk = m_decryptKeys;
    quint32 s0 = LoadWord(block) ^ rk[0];
    quint32 s1 = LoadWord(block + 4) ^ rk[1];
    quint32 s2 = LoadWord(block + 8) ^ rk[2];
    quint32 s3 = LoadWord(block + 12) ^ rk[3];
    for (int round = 1; round < ROUNDS; ++round) {
        rk += 4;
        // The columns are taken in the opposite direction to encryption, s0, s3, s2, s1, which
        // undoes the row shift.
        const quint32 t0 = t.td[0][s0 >> 24] ^ t.td[1][(s3 >> 16) & 0xff] ^ t.td[2][(s2 >> 8) & 0xff] ^ t.td[3][s1 & 0xff] ^ rk[0];
        const quint32 t1 = t.td[0][s1 >> 24] ^ t.td[1][(s0 >> 16) & 0xff] ^ t.td[2][(s3 >> 8) & 0xff] ^ t.td[3][s2 & 0xff] ^ rk[1];
        const quint32 t2 = t.td[0][s2 >> 24] ^ t.td[1][(s1 >> 16) & 0xff] ^ t.td[2][(s0 >> 8) & 0xff] ^ t.td[3][s3 & 0xff] ^ rk[2];
        const quint32 t3 = t.td[0][s3 >> 24] ^ t.td[1][(s2 >> 16) & 0xff] ^ t.td[2][(s1 >> 8) & 0xff] ^ t.td[3][s0 & 0xff] ^ rk[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    rk += 4;
    const unsigned char *ib = t.invSbox;
    StoreWord(block, ((quint32(ib[s0 >> 24]) << 24) | (quint32(ib[(s3 >> 16) & 0xff]) << 16)
                      | (quint32(ib[(s2 >> 8) & 0xff]) << 8) | ib[s1 & 0xff]) ^ rk[0]);
    StoreWord(block + 4, ((quint32(ib[s1 >> 24]) << 24) | (quint32(ib[(s0 >> 16) & 0xff]) << 16)
                          | (quint32(ib[(s3 >> 8) & 0xff]) << 8) | ib[s2 & 0xff]) ^ rk[1]);
    StoreWord(block + 8, ((quint32(ib[s2 >> 24]) << 24) | (quint32(ib[(s1 >> 16) & 0xff]) << 16)
                          | (quint32(ib[(s0 >> 8) & 0xff]) << 8) | ib[s3 & 0xff]) ^ rk[2]);
    StoreWord(block + 12, ((quint32(ib[s3 >> 24]) << 24) | (quint32(ib[(s2 >> 16) & 0xff]) << 16)
                           | (quint32(ib[(s1 >> 8) & 0xff]) << 8) | ib[s0 & 0xff]) ^ rk[3]);
}

void AesCipher::EncryptBuffer(const unsigned char *source, int length, unsigned char *destination) const
{
    if (length < 0)
        length = 0;
    // memmove allows the two ranges to overlap; equal pointers need no copy.
    if (length > 0 && source != destination)
        std::memmove(destination, source, static_cast<size_t>(length));
    // Written even for a zero or negative length, so destination needs one byte even then, and
    // also when working in place. Ciphertext may itself contain zero bytes, so this one does not
    // mark its length.
    destination[length] = 0;
    // Only whole blocks are processed: with length 40, offsets 0 and 16 are enciphered and bytes
    // 32 to 39 stay plain.
    for (int offset = 0; offset + BLOCK_SIZE <= length; offset += BLOCK_SIZE)
        EncryptBlock(destination + offset);
}

// Mirrors EncryptBuffer, and must be given the same block boundaries, since each block is
// deciphered on its own.
void AesCipher::DecryptBuffer(const unsigned char *source, int length, unsigned char *destination) const
{
    if (length < 0)
        length = 0;
    if (length > 0 && source != destination)
        std::memmove(destination, source, static_cast<size_t>(length));
    destination[length] = 0;
    for (int offset = 0; offset + BLOCK_SIZE <= length; offset += BLOCK_SIZE)
        DecryptBlock(destination + offset);
}
