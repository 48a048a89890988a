/*
 * Compares the message codec with results worked out by other means: OpenSSL for AES-128 in ECB
 * mode, Qt's base64 with its symbols swapped, and zlib for compression. The helpers build what a
 * server line should look like, and the tests then require the codec to produce the same line or
 * to read it back. A text travels as UTF-8 bytes, zero padding to 16-byte blocks, enciphering and
 * base64; a compressed one starts from a zlib stream instead. The helpers take key and alphabet
 * from CipherSecrets at run time, so no enciphered text is written out here. The cipher context is
 * shared by the whole process, so a test cannot switch to another key.
 */
#include "AesCipher.h"
#include "CipherSecrets.h"
#include "MessageCipher.h"

#include <QRandomGenerator>
#include <QtTest>

#include <openssl/evp.h>
#include <zlib.h>

namespace {

const char STANDARD_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Standard base64, then each symbol mapped onto the codec's alphabet: an
// encoder that shares nothing with the one under test.
QString ToVariant(const QByteArray &bytes)
{
    const QByteArray alphabet = CipherSecrets::GetBase64Alphabet();
    QByteArray text = bytes.toBase64();
    for (char &c : text) {
        // The padding sign has no place in the 64 symbols: strchr would return null for it, so it
        // is passed through unchanged. Any other symbol keeps its index, so 'B', at index 1,
        // becomes the symbol at index 1 of the codec's alphabet.
        if (c != '=')
            c = alphabet.at(int(strchr(STANDARD_ALPHABET, c) - STANDARD_ALPHABET));
    }
    return QString::fromLatin1(text);
}

// AES-128 reads exactly 16 bytes from the pointer it is given, so the key text must supply at
// least that many in UTF-8.
QByteArray Key()
{
    return CipherSecrets::GetKeyText().toUtf8().left(16);
}

// The data must be a whole number of 16-byte blocks, because padding is turned off and OpenSSL
// then refuses a partial last block. Callers that may hold other lengths go through ZeroPad first.
QByteArray OpenSslEcb(const QByteArray &data, bool encrypt)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // The temporary from Key() lives until this statement ends, which is long enough: the key
    // schedule is worked out and stored in the context during the call.
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                      reinterpret_cast<const unsigned char *>(Key().constData()), nullptr, encrypt ? 1 : 0);
    // With OpenSSL's default padding a 16-byte text would grow to 32 bytes, and deciphering would
    // look for padding bytes that the zero-filled format does not have.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray out(data.size() + 16, '\0');
    int n = 0;
    int m = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
                     reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    // Writing starts after the n bytes already produced. With padding off and whole blocks m comes
    // back as 0, and the resize below drops the spare 16 bytes.
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + m);
    return out;
}

// Lengths already divisible by 16 stay as they are, the empty one included: 15 becomes 16, 16
// stays 16, 17 becomes 32. The number of zeros added is not recorded, so a reader has to take the
// first zero byte as the end of the text.
QByteArray ZeroPad(QByteArray bytes)
{
    if (bytes.size() % 16)
        bytes.append(QByteArray(16 - bytes.size() % 16, '\0'));
    return bytes;
}

// What the game server sends: the bytes enciphered with OpenSSL, then encoded.
QString Reference(const QString &text)
{
    return ToVariant(OpenSslEcb(ZeroPad(text.toUtf8()), true));
}

// Takes bytes rather than a text because a zlib stream is not valid UTF-8 and would be altered on
// its way through a QString.
QString ReferenceBytes(const QByteArray &bytes)
{
    return ToVariant(OpenSslEcb(ZeroPad(bytes), true));
}

// Produces a zlib stream, whose last four bytes are a checksum of the plain data. The buffer
// starts at zlib's upper bound, and compress() writes the true length back into size, to which the
// result is then cut.
QByteArray Compress(const QByteArray &data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<int>(size), '\0');
    compress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
             static_cast<uLong>(data.size()));
    out.resize(static_cast<int>(size));
    return out;
}

// The length counts UTF-16 units. The upper bounds are exclusive and stay at or below 0xd800, so
// no half of a surrogate pair is drawn, which UTF-8 could not carry. Zero is not drawn either,
// since deciphering would end the text there. The ranges give characters of one, two and three
// UTF-8 bytes.
QString RandomText(QRandomGenerator &random, int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        ushort u;
        switch (random.bounded(3)) {
        case 0: u = ushort(random.bounded(0x20, 0x7f)); break;
        case 1: u = ushort(random.bounded(0x4e00, 0x9fa6)); break;
        default: u = ushort(random.bounded(0x80, 0xd800)); break;
        }
        text.append(QChar(u));
    }
    return text;
}

// Repeats enough to compress well, while the nick numbers differ in all 400 records because 7919
// and 1000 share no factor. Each record takes 27 to 29 bytes, far more than 1000 in total, which
// the row with the smaller buffer relies on.
QString LongText()
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QString("{\"seat\":%1,\"nick\":\"玩家%2\"}").arg(i % 9).arg(i * 7919 % 1000);
    return text;
}

} // namespace

// Qt Test runs the slots in the order declared here and feeds each one from the slot of the same
// name ending in _data, if there is one. The bare block cipher comes first, so a fault there shows
// before the tests built on it.
class TestMessageCipher : public QObject
{
    Q_OBJECT

private slots:
    void fipsVectors_data();
    void fipsVectors();
    void bufferOperations();
    void secretsAreUsable();
    void alphabetRules_data();
    void alphabetRules();
    void encryptMatchesOpenSsl_data();
    void encryptMatchesOpenSsl();
    void randomTextsMatchOpenSsl();
    void decryptIgnoresLineEnd_data();
    void decryptIgnoresLineEnd();
    void decryptShortDecodedLength();
    void base64Variant_data();
    void base64Variant();
    void compressed_data();
    void compressed();
    void damagedStreamGivesPrefix_data();
    void damagedStreamGivesPrefix();
    void processWideCodecIsOne();
};

// These are worked AES-128 examples from the FIPS 197 standard. They bring their own keys, so they
// hold whatever key CipherSecrets supplies.
void TestMessageCipher::fipsVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("appendix C.1") << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")
                                  << QByteArray::fromHex("00112233445566778899aabbccddeeff")
                                  << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("appendix B") << QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c")
                                << QByteArray::fromHex("3243f6a8885a308d313198a2e0370734")
                                << QByteArray::fromHex("3925841d02dc09fbdc118597196a0b32");
}

void TestMessageCipher::fipsVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    const AesCipher aes(reinterpret_cast<const unsigned char *>(key.constData()));
    // The copy shares its bytes with plain until data() detaches it, so working in place leaves
    // plain intact for the last comparison.
    QByteArray block = plain;
    aes.EncryptBlock(reinterpret_cast<unsigned char *>(block.data()));
    QCOMPARE(block.toHex(), cipher.toHex());
    aes.DecryptBlock(reinterpret_cast<unsigned char *>(block.data()));
    QCOMPARE(block.toHex(), plain.toHex());
}

// The input is the same block twice. ECB enciphers each block on its own, so both halves of the
// output must be equal.
void TestMessageCipher::bufferOperations()
{
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const AesCipher aes(reinterpret_cast<const unsigned char *>(key.constData()));
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    // One byte more than the data, filled with 'x', so that a zero at index 32 can only have been
    // written by the call. A caller's output buffer therefore needs room for size + 1 bytes.
    QByteArray out(33, 'x');
    aes.EncryptBuffer(reinterpret_cast<const unsigned char *>(plain.constData()), 32,
                      reinterpret_cast<unsigned char *>(out.data()));
    QCOMPARE(out.left(16).toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    QCOMPARE(out.mid(16, 16), out.left(16));
    QCOMPARE(out.at(32), '\0');
    QByteArray back(33, 'x');
    aes.DecryptBuffer(reinterpret_cast<const unsigned char *>(out.constData()), 32,
                      reinterpret_cast<unsigned char *>(back.data()));
    QCOMPARE(back.left(32), plain);
    QCOMPARE(back.at(32), '\0');
}

// Other tests build on this: ToVariant looks up indexes up to 63 in the alphabet, and Key needs 16
// bytes of key text.
void TestMessageCipher::secretsAreUsable()
{
    QVERIFY(CipherSecrets::IsUsableKeyText(CipherSecrets::GetKeyText()));
    QVERIFY(CipherSecrets::IsUsableAlphabet(CipherSecrets::GetBase64Alphabet()));
}

void TestMessageCipher::alphabetRules_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<bool>("usable");
    const QByteArray standard(STANDARD_ALPHABET);
    QTest::newRow("standard") << standard << true;
    QTest::newRow("url-safe") << QByteArray(standard).replace('+', '-').replace('/', '_') << true;
    QTest::newRow("short") << standard.left(63) << false;
    // Still 64 symbols long, but '+' now stands for both 62 and 63 and could not be decoded.
    QTest::newRow("repeated") << QByteArray(standard).replace('/', '+') << false;
    QTest::newRow("equals sign") << QByteArray(standard).replace('/', '=') << false;
    // An exclamation mark or a blank ends the encoded text, as decryptIgnoresLineEnd checks, so
    // neither can serve as a symbol.
    QTest::newRow("exclamation") << QByteArray(standard).replace('/', '!') << false;
    QTest::newRow("blank") << QByteArray(standard).replace('/', ' ') << false;
    QTest::newRow("letter missing") << QByteArray(standard).replace('A', '*') << false;
}

void TestMessageCipher::alphabetRules()
{
    QFETCH(QByteArray, alphabet);
    QFETCH(bool, usable);
    QCOMPARE(CipherSecrets::IsUsableAlphabet(alphabet), usable);
}

// The symbol count is four for every three padded bytes, rounded up: 16 bytes give 24, 32 give 44
// and 48 give 64. The json row has 47 bytes, hence 64. The Chinese rows show that UTF-8 bytes are
// counted, not characters: six characters make 18 bytes and so need a second block.
void TestMessageCipher::encryptMatchesOpenSsl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("symbols");
    QTest::addColumn<QString>("back");
    QTest::newRow("empty") << QString() << 0 << QString();
    QTest::newRow("15 bytes") << QString("abcdefghijklmno") << 24 << QString("abcdefghijklmno");
    QTest::newRow("16 bytes") << QString("abcdefghijklmnop") << 24 << QString("abcdefghijklmnop");
    QTest::newRow("17 bytes") << QString("abcdefghijklmnopq") << 44 << QString("abcdefghijklmnopq");
    QTest::newRow("32 bytes") << QString(32, 'z') << 44 << QString(32, 'z');
    QTest::newRow("chinese 18 bytes") << QString("德州扑克大厅") << 44 << QString("德州扑克大厅");
    QTest::newRow("chinese 16 bytes") << QString("德州扑克大a") << 24 << QString("德州扑克大a");
    QTest::newRow("json") << QString("{\"cmd\":1,\"body\":{\"PLAYER_ID\":9007199254740993}}") << 64
                          << QString("{\"cmd\":1,\"body\":{\"PLAYER_ID\":9007199254740993}}");
    // The length is passed because the text holds a zero. All five bytes are enciphered, but
    // reading back stops at the zero and gives "ab".
    QTest::newRow("nul inside") << QString::fromUtf16(u"ab\u0000cd", 5) << 24 << QString("ab");
}

void TestMessageCipher::encryptMatchesOpenSsl()
{
    QFETCH(QString, text);
    QFETCH(int, symbols);
    QFETCH(QString, back);
    const MessageCipher &cipher = GetMessageCipher();
    const QString encrypted = cipher.EncryptMessage(text);
    QCOMPARE(encrypted, Reference(text));
    QCOMPARE(encrypted.size(), symbols);
    // 16 bytes are five groups of three and one byte over, hence two padding signs; 17 bytes are
    // padded to 32, which leaves two over and needs one sign.
    if (text.toUtf8().size() == 16)
        QVERIFY(encrypted.endsWith("=="));
    if (text.toUtf8().size() == 17)
        QVERIFY(encrypted.endsWith("=") && !encrypted.endsWith("=="));
    QCOMPARE(cipher.DecryptMessage(encrypted), back);
    // QCOMPARE treats a null and an empty QString as equal, so the empty row needs this check of
    // its own.
    QVERIFY(!cipher.DecryptMessage(encrypted).isNull());
}

void TestMessageCipher::randomTextsMatchOpenSsl()
{
    // A fixed seed gives the same 300 texts on every run, so a failure can be repeated.
    QRandomGenerator random(20091221);
    const MessageCipher &cipher = GetMessageCipher();
    for (int i = 0; i < 300; ++i) {
        const QString text = RandomText(random, random.bounded(0, 120));
        const QString encrypted = cipher.EncryptMessage(text);
        QCOMPARE(encrypted, Reference(text));
        QCOMPARE(cipher.DecryptMessage(encrypted), text);
    }
}

// In the QWERTY rows more letters follow the break. They must not reach the text either, so
// decoding has to stop at the foreign character and not merely skip it.
void TestMessageCipher::decryptIgnoresLineEnd_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("none") << QString();
    QTest::newRow("lf") << QString("\n");
    QTest::newRow("crlf") << QString("\r\n");
    QTest::newRow("crlf and more") << QString("\r\nQWERTY");
    QTest::newRow("blank and more") << QString(" QWERTY");
    QTest::newRow("exclamation") << QString("!QWERTY");
    QTest::newRow("non-ascii") << QString("德QWERTY");
}

void TestMessageCipher::decryptIgnoresLineEnd()
{
    QFETCH(QString, suffix);
    const QString text = "{\"cmd\":4096,\"status\":1}";
    const QString line = Reference(text);
    QCOMPARE(GetMessageCipher().DecryptMessage(line + suffix), text);
}

void TestMessageCipher::decryptShortDecodedLength()
{
    // 20 decoded bytes: the second block is completed with zeros.
    const QByteArray twenty = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f1011121314");
    const QString text = ToVariant(twenty);
    // Deciphering made-up bytes gives arbitrary ones, possibly with a zero among them or invalid
    // UTF-8. The expected text is therefore cut at the first zero and converted in the same way as
    // a message.
    const QByteArray expected = OpenSslEcb(ZeroPad(twenty), false);
    const QString got = GetMessageCipher().DecryptMessage(text);
    const int zero = expected.indexOf('\0');
    QCOMPARE(got, QString::fromUtf8(zero < 0 ? expected : expected.left(zero)));
}

// One, two and three bytes lead to two, one and no padding signs. Lengths are given where a byte
// is zero or the literal is not plain text, and the last row runs through all 256 byte values.
void TestMessageCipher::base64Variant_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one") << QByteArray("\xff", 1);
    QTest::newRow("two") << QByteArray("\x00\x80", 2);
    QTest::newRow("three") << QByteArray("abc");
    QTest::newRow("all values") << [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b.append(char(i));
        return b;
    }();
}

void TestMessageCipher::base64Variant()
{
    QFETCH(QByteArray, bytes);
    const QString encoded = MessageCipher::Base64Encode(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                        bytes.size());
    QCOMPARE(encoded, ToVariant(bytes));
    // The decoder returns bytes, so a zero is data here and does not end the result as it does in
    // DecryptMessage.
    QCOMPARE(MessageCipher::Base64Decode(encoded), bytes);
    QCOMPARE(MessageCipher::Base64Decode(encoded + "\r\n"), bytes);
}

// The two sizes are byte counts: the room for the unpacked data and the part of the deciphered
// bytes that belongs to the stream. The kept column counts UTF-16 units of the finished text, and
// -1 keeps them all.
void TestMessageCipher::compressed_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("uncompressedBytes");
    QTest::addColumn<int>("compressedBytes");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("expected");

    const QString text = LongText();
    const QByteArray utf8 = text.toUtf8();
    const QByteArray packed = Compress(utf8);
    const QString payload = ReferenceBytes(packed);
    const int u = utf8.size();
    // The stream's own length, without the zeros that ReferenceBytes adds to fill the last block.
    const int c = packed.size();

    QTest::newRow("whole") << payload << u << c << -1 << text;
    QTest::newRow("whole, line end") << payload + "\r\n" << u << c << -1 << text;
    QTest::newRow("kept fewer") << payload << u << c << 100 << text.left(100);
    QTest::newRow("kept zero") << payload << u << c << 0 << QString("");
    QTest::newRow("kept equal") << payload << u << c << text.size() << text;
    QTest::newRow("kept more") << payload << u << c << text.size() + 5 << text;
    QTest::newRow("larger buffer") << payload << u + 100 << c << -1 << text;
    // The limit is in bytes and may split a three-byte character, so the expected text is made
    // from the same 1000 bytes.
    QTest::newRow("smaller buffer") << payload << 1000 << c << -1 << QString::fromUtf8(utf8.left(1000));
    QTest::newRow("compressed size too big") << payload << u << c + 1000000 << -1 << text;
    QTest::newRow("compressed size negative") << payload << u << -5 << -1 << QString("");
    QTest::newRow("uncompressed zero") << payload << 0 << c << -1 << QString("");
    QTest::newRow("uncompressed negative") << payload << -1 << c << -1 << QString("");
    // One byte above the largest size accepted, 16777216. Such a size, like zero or a negative
    // one, gives an empty text.
    QTest::newRow("uncompressed 16 MiB + 1") << payload << 16 * 1024 * 1024 + 1 << c << -1 << QString("");
    QTest::newRow("uncompressed INT_MAX") << payload << 2147483647 << c << -1 << QString("");
    QTest::newRow("uncompressed INT_MIN") << payload << int(-2147483647 - 1) << c << -1 << QString("");
    QTest::newRow("empty payload") << QString() << 100 << 100 << -1 << QString("");

    // The last byte belongs to the checksum, so the packed data itself is intact and the text must
    // still come out whole.
    QByteArray badSum = packed;
    badSum[badSum.size() - 1] = char(badSum.at(badSum.size() - 1) ^ 0x55);
    QTest::newRow("bad checksum") << ReferenceBytes(badSum) << u << c << -1 << text;

    // A pair of UTF-16 units is one character: a count that would end on
    // its first unit keeps the characters before it.
    const QString emoji = QString::fromUtf8("ab" "\xF0\x9F\x82\xA1" "cd" "\xF0\x9F\x83\x81");
    // The units are a, b, a pair, c, d, a pair: eight in all, from 12 bytes of UTF-8. A count of 3
    // would end on the pair's first half at index 2, so two units remain; a count of 7 leaves six.
    const QByteArray emojiUtf8 = emoji.toUtf8();
    const QString emojiPayload = ReferenceBytes(Compress(emojiUtf8));
    const int eu = emojiUtf8.size();
    const int ec = Compress(emojiUtf8).size();
    QTest::newRow("kept ends inside a pair") << emojiPayload << eu << ec << 3 << QString("ab");
    QTest::newRow("kept ends after a pair") << emojiPayload << eu << ec << 4 << emoji.left(4);
    QTest::newRow("kept ends inside the last pair") << emojiPayload << eu << ec << 7 << emoji.left(6);
    QTest::newRow("kept ends before a pair") << emojiPayload << eu << ec << 2 << QString("ab");

    // Index 10 is the quote after the first comma, so the text ends as {"seat":0, although the
    // whole stream unpacks.
    QByteArray withNul = utf8;
    withNul[10] = '\0';
    QTest::newRow("zero byte inside") << ReferenceBytes(Compress(withNul)) << u << Compress(withNul).size() << -1
                                      << QString::fromUtf8(utf8.left(10));
}

void TestMessageCipher::compressed()
{
    QFETCH(QString, payload);
    QFETCH(int, uncompressedBytes);
    QFETCH(int, compressedBytes);
    QFETCH(int, kept);
    QFETCH(QString, expected);
    QCOMPARE(GetMessageCipher().DecryptCompressedMessage(payload, uncompressedBytes, compressedBytes, kept), expected);
}

void TestMessageCipher::damagedStreamGivesPrefix_data()
{
    QTest::addColumn<bool>("cutPayload");
    QTest::newRow("stream cut short") << true;
    QTest::newRow("size cut short") << false;
}

// Either the payload is cut or only the stated size is; both ways zlib sees just the first half of
// the stream. What it could unpack up to there must still be delivered.
void TestMessageCipher::damagedStreamGivesPrefix()
{
    QFETCH(bool, cutPayload);
    const QString text = LongText();
    const QByteArray utf8 = text.toUtf8();
    const QByteArray packed = Compress(utf8);
    const int half = packed.size() / 2;
    const QString payload = ReferenceBytes(cutPayload ? packed.left(half) : packed);
    QString got = GetMessageCipher().DecryptCompressedMessage(payload, utf8.size(), half, -1);
    // The break may fall inside a three-byte character, which the conversion shows as U+FFFD.
    // LongText holds no such character itself, so removing them from the end leaves only true
    // text.
    while (got.endsWith(QChar(0xfffd)))
        got.chop(1);
    QVERIFY(!got.isEmpty());
    QVERIFY(got.size() < text.size());
    QVERIFY(text.startsWith(got));
}

void TestMessageCipher::processWideCodecIsOne()
{
    QCOMPARE(&GetMessageCipher(), &GetMessageCipher());
    // A later request for the context keeps the first key.
    const AesCipher &first = MessageCipher::CreateCipherContext(Key());
    const AesCipher &second = MessageCipher::CreateCipherContext(QByteArray(16, 'x'));
    QCOMPARE(&first, &second);
    // InitKey with a different key has no effect on this second codec, because the cipher context
    // made earlier in the process is kept. It therefore enciphers just like the shared one.
    MessageCipher copy;
    copy.InitKey(QString(16, 'x'));
    QCOMPARE(copy.EncryptMessage("abc"), GetMessageCipher().EncryptMessage("abc"));
}

QTEST_GUILESS_MAIN(TestMessageCipher)
#include "tst_messagecipher.moc"
