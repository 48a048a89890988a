#ifndef CIPHERSECRETS_H
#define CIPHERSECRETS_H

#include <QByteArray>
#include <QString>

// The message codec's two shared secrets: the key text and the 64 symbols of
// its base64 alphabet. Both must equal the game server's. The compiled-in
// values can be replaced by a deployment without rebuilding; the first source
// that gives a usable value wins:
//   1. the environment variables KARVEMO_CIPHER_KEY and KARVEMO_CIPHER_ALPHABET;
//   2. the file "cipher.conf" beside the program, with the lines
//      "key=<key text>" and "alphabet=<64 symbols>" (blanks around the value
//      are dropped, a line without "=" is ignored);
//   3. the compiled-in defaults.
// A key text shorter than 16 UTF-8 bytes, or an alphabet that is not the 26
// capital letters, the 26 small letters, the 10 digits and two further
// printable ASCII symbols other than "=" and "!", each once, is ignored.
// The values are read once per process and never logged.
// Depends on QtCore only, so that tools which speak the codec on their own
// can share these values.
class CipherSecrets
{
public:
    static QString GetKeyText();
    static QByteArray GetBase64Alphabet();

    static bool IsUsableKeyText(const QString &text);
    static bool IsUsableAlphabet(const QByteArray &alphabet);

    static const char *const KEY_VARIABLE;
    static const char *const ALPHABET_VARIABLE;
    static const char *const FILE_NAME;
};

#endif
