/*
 * Chooses the key text and the alphabet on first use, in the constructor of a function-local
 * static, and returns copies from then on. The constructor starts with the default, then lets the
 * file and after it the environment overwrite the value, so the source applied last has the
 * highest precedence. Key and alphabet are chosen independently and may come from different
 * sources.
 */
#include "CipherSecrets.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>

const char *const CipherSecrets::KEY_VARIABLE = "KARVEMO_CIPHER_KEY";
const char *const CipherSecrets::ALPHABET_VARIABLE = "KARVEMO_CIPHER_ALPHABET";
const char *const CipherSecrets::FILE_NAME = "cipher.conf";

namespace {

const char DEFAULT_ALPHABET[] =
    "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm0123456789-_";

// Assembled at run time so that the key text does not stand in the binary as
// one string.
QString DefaultKeyText()
{
    // A part holds at most five characters plus the terminating zero, by which fromLatin1 finds
    // its end. A longer part needs a wider array.
    const char parts[][6] = { "Karv", "emo.", "Tabl", "e-Ke", "y:20", "09!" };
    QString text;
    for (const char *part : parts)
        text += QString::fromLatin1(part);
    return text;
}

QHash<QString, QString> ReadFileBesideProgram()
{
    QHash<QString, QString> values;
    // The program's folder is known only once a QCoreApplication exists. Since the secrets are
    // read once, a first use before that leaves the file out for the rest of the process.
    if (!QCoreApplication::instance())
        return values;
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(CipherSecrets::FILE_NAME)));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return values;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QString text = QString::fromUtf8(line);
        const int eq = text.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Only the first "=" separates, so a value may contain more of them. When a name is
        // repeated, its last line counts.
        values.insert(text.left(eq).trimmed(), text.mid(eq + 1).trimmed());
    }
    return values;
}

struct Secrets
{
    QString keyText;
    QByteArray alphabet;

    Secrets()
    {
        const QHash<QString, QString> file = ReadFileBesideProgram();

        keyText = DefaultKeyText();
        const QString fileKey = file.value(QStringLiteral("key"));
        if (!fileKey.isEmpty()) {
            // An unusable value leaves the one chosen so far in place. The warning names the
            // source but not the value, which must stay out of the log.
            if (CipherSecrets::IsUsableKeyText(fileKey))
                keyText = fileKey;
            else
                qWarning().noquote() << "Cipher key in" << CipherSecrets::FILE_NAME << "is too short; ignored";
        }
        const QString envKey = qEnvironmentVariable(CipherSecrets::KEY_VARIABLE);
        if (!envKey.isEmpty()) {
            if (CipherSecrets::IsUsableKeyText(envKey))
                keyText = envKey;
            else
                qWarning().noquote() << CipherSecrets::KEY_VARIABLE << "is too short; ignored";
        }

        alphabet = QByteArray(DEFAULT_ALPHABET);
        const QByteArray fileAlphabet = file.value(QStringLiteral("alphabet")).toLatin1();
        if (!fileAlphabet.isEmpty()) {
            if (CipherSecrets::IsUsableAlphabet(fileAlphabet))
                alphabet = fileAlphabet;
            else
                qWarning().noquote() << "Cipher alphabet in" << CipherSecrets::FILE_NAME << "is not usable; ignored";
        }
        const QByteArray envAlphabet = qgetenv(CipherSecrets::ALPHABET_VARIABLE);
        if (!envAlphabet.isEmpty()) {
            if (CipherSecrets::IsUsableAlphabet(envAlphabet))
                alphabet = envAlphabet;
            else
                qWarning().noquote() << CipherSecrets::ALPHABET_VARIABLE << "is not usable; ignored";
        }
    }
};

const Secrets &TheSecrets()
{
    // Built at the first call; C++ guarantees that this happens once even if several threads
    // arrive together.
    static const Secrets secrets;
    return secrets;
}

} // namespace

QString CipherSecrets::GetKeyText()
{
    return TheSecrets().keyText;
}

QByteArray CipherSecrets::GetBase64Alphabet()
{
    return TheSecrets().alphabet;
}

bool CipherSecrets::IsUsableKeyText(const QString &text)
{
    // Counts bytes, not characters: eight letters of two bytes each are enough.
    return text.toUtf8().size() >= 16;
}

bool CipherSecrets::IsUsableAlphabet(const QByteArray &alphabet)
{
    if (alphabet.size() != 64)
        return false;
    bool seen[128] = {};
    int letters = 0;
    int others = 0;
    for (char c : alphabet) {
        const unsigned char u = static_cast<unsigned char>(c);
        // The range test must come first, as it keeps the index within seen.
        if (u >= 128 || seen[u])
            return false;
        seen[u] = true;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            ++letters;
        else if (u > 0x20 && u < 0x7f && c != '=' && c != '!')
            ++others;
        else
            return false;
    }
    // Duplicates were refused above, so 62 letters and digits means that each of them is present.
    return letters == 62 && others == 2;
}
