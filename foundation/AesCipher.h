#ifndef AESCIPHER_H
#define AESCIPHER_H

#include <QtGlobal>

// An expanded AES-128 context (FIPS-197: Nk = 4, Nr = 10), read-only once
// built, so one context may serve several threads at once. Blocks are
// enciphered one by one (ECB); the byte order of a block is that of FIPS-197,
// so a block enciphered here equals any conforming AES-128's output.
class AesCipher
{
public:
    enum { BLOCK_SIZE = 16, KEY_SIZE = 16, ROUNDS = 10 };

    // An empty context: every round key zero. Only a placeholder until a
    // real context is assigned.
    AesCipher();
    // Expands the 16 bytes at key.
    explicit AesCipher(const unsigned char *key);

    // FIPS-197 Cipher and InvCipher on one 16-byte block, in place.
    void EncryptBlock(unsigned char *block) const;
    void DecryptBlock(unsigned char *block) const;

    // Copy length bytes of source to destination, write a zero byte at
    // destination[length] and encipher (decipher) the copy block by block in
    // place. length is a multiple of 16; destination holds length + 1 bytes.
    // A trailing part shorter than a block is left as copied.
    void EncryptBuffer(const unsigned char *source, int length, unsigned char *destination) const;
    void DecryptBuffer(const unsigned char *source, int length, unsigned char *destination) const;

private:
    quint32 m_encryptKeys[4 * (ROUNDS + 1)];
    // The round keys of the equivalent inverse cipher.
    quint32 m_decryptKeys[4 * (ROUNDS + 1)];
};

#endif
