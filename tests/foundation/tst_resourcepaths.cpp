/*
 * Checks which paths the resource getters return and whether the files they name are there and
 * well formed. The getters build on a base directory, taken from an environment variable if that
 * folder holds data/, and otherwise searched for from the program's folder. The path tests point
 * the variable at a temporary folder with an empty data/; the later tests of real files move it to
 * the built program folder through UseProgramFolder. That move lasts, and Qt Test runs slots in
 * declaration order, so a path test declared after them would compare with the wrong base.
 */
#include "ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>
#include <QTemporaryDir>
#include <QtTest>

class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void baseDirectoryRule_data();
    void baseDirectoryRule();
    void overrideNeedsDataFolder();
    void applicationDirectoryIgnoresData();

    void getters_data();
    void getters();
    void cardFiles_data();
    void cardFiles();
    void cardFacesCoverTheDeck();
    void chipAndClockFiles_data();
    void chipAndClockFiles();

    void generatedPictures_data();
    void generatedPictures();
    void generatedSounds_data();
    void generatedSounds();
    void spinnerIsAnimated();
    void emoticonPageOffersItsPictures();

private:
    // Points the getters at the data/ tree of the build's program folder.
    bool UseProgramFolder();
    // The path lies in the data/ tree of the build's program folder.
    static bool InProgramData(const QString &path);

    // The variable's value from before the run, taken before the first change and put back in
    // cleanupTestCase.
    QByteArray m_savedOverride;
    // Base directory for the path tests; the folder is removed together with this object.
    QTemporaryDir m_base;
};

void TestResourcePaths::initTestCase()
{
    m_savedOverride = qgetenv(kResourceDirectoryVariable);
    QVERIFY(m_base.isValid());
    // The override is accepted only for a folder that contains data/, as overrideNeedsDataFolder
    // shows; without this the getters would fall back to the program's folder.
    QVERIFY(QDir(m_base.path()).mkpath("data"));
    qputenv(kResourceDirectoryVariable, m_base.path().toUtf8());
    QCOMPARE(GetBaseDirectory(), m_base.path());
}

void TestResourcePaths::cleanupTestCase()
{
    qputenv(kResourceDirectoryVariable, m_savedOverride);
}

void TestResourcePaths::baseDirectoryRule_data()
{
    QTest::addColumn<bool>("ownData");
    QTest::addColumn<bool>("siblingData");
    QTest::addColumn<QString>("expected");
    // "D" stands for the program folder, whose temporary path is not known until baseDirectoryRule
    // creates it.
    QTest::newRow("own folder") << true << false << "D";
    QTest::newRow("own folder wins over sibling") << true << true << "D";
    // The ".." stays in the result: the path is compared as text, so a cleaned-up form of the same
    // folder would fail.
    QTest::newRow("sibling client folder") << false << true << "D/../client";
    // With no data folder in either place the result is the current directory, not an empty path.
    QTest::newRow("neither") << false << false << ".";
}

void TestResourcePaths::baseDirectoryRule()
{
    QFETCH(bool, ownData);
    QFETCH(bool, siblingData);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    // root/bin plays the program folder and root/client its sibling, so the search stays inside
    // the temporary tree and finds no real installation.
    QVERIFY(dir.mkpath("bin"));
    if (ownData)
        QVERIFY(dir.mkpath("bin/data"));
    if (siblingData)
        QVERIFY(dir.mkpath("client/data"));
    // A file named "data" is not a resource folder.
    if (!ownData)
        QVERIFY(QFile(root.path() + "/bin/data").open(QIODevice::WriteOnly));

    const QString programFolder = root.path() + "/bin";
    // With a root of /tmp/x, "D/../client" becomes "/tmp/x/bin/../client".
    expected.replace("D", programFolder);
    QCOMPARE(FindBaseDirectory(programFolder), expected);
}

void TestResourcePaths::overrideNeedsDataFolder()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // This folder exists but has no data/ in it, so the override must be passed over in favour of
    // the search from the program's folder.
    qputenv(kResourceDirectoryVariable, empty.path().toUtf8());
    QCOMPARE(GetBaseDirectory(), FindBaseDirectory(QCoreApplication::applicationDirPath()));
    // An unset variable has to lead to the same result as an unusable one.
    qunsetenv(kResourceDirectoryVariable);
    QCOMPARE(GetBaseDirectory(), FindBaseDirectory(QCoreApplication::applicationDirPath()));
    // The path tests that follow build their expected values on m_base, so the override has to be
    // back in place.
    qputenv(kResourceDirectoryVariable, m_base.path().toUtf8());
    QCOMPARE(GetBaseDirectory(), m_base.path());
}

void TestResourcePaths::applicationDirectoryIgnoresData()
{
    // The variable still points at m_base here, so this shows that the override moves the base
    // directory and not the application directory.
    QCOMPARE(GetApplicationDirectory(), QCoreApplication::applicationDirPath());
}

// Where the getters look, in a few rows: the rest of them is proved by the
// files they name in the build's program folder (generatedPictures and
// generatedSounds).
void TestResourcePaths::getters_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("path");
    // The getters are called while the table is filled, so the variable has to point at m_base
    // already here, and not just when getters() compares.
    QTest::newRow("close normal") << GetCloseButtonNormalImagePath() << "/data/lobby/close_normal.png";
    QTest::newRow("level silver") << GetUserLevelSilverImagePath() << "/data/lobby/user_level_light_slive.png";
    QTest::newRow("sit hover") << GetSitButtonHoverImagePath() << "/data/table/player_sit_free_img.jpg";
    QTest::newRow("card back") << GetCardBackSmallImagePath() << "/data/cards/flipside_small.png";
    QTest::newRow("sound public card") << GetPublicCardSoundPath() << "/data/sound/publicCard.wav";
}

void TestResourcePaths::getters()
{
    QFETCH(QString, actual);
    QFETCH(QString, path);
    QCOMPARE(actual, m_base.path() + path);
}

void TestResourcePaths::cardFiles_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    // The rows follow from blocks of 13 files: colour 3 starts at 0, colour 2 at 13, colour 1 at
    // 26 and colour 4 at 39. Within a block the file is number minus 2, with an ace given as 1
    // counted as 14. The king of colour 1 is therefore 26 + 13 - 2 = 37.
    QTest::newRow("ace counts as 14") << 3 << 1 << "12.png";
    QTest::newRow("ace as 14") << 3 << 14 << "12.png";
    QTest::newRow("two of colour 3") << 3 << 2 << "0.png";
    QTest::newRow("two of colour 2") << 2 << 2 << "13.png";
    QTest::newRow("ace of colour 2") << 2 << 1 << "25.png";
    QTest::newRow("two of colour 1") << 1 << 2 << "26.png";
    QTest::newRow("king of colour 1") << 1 << 13 << "37.png";
    QTest::newRow("two of colour 4") << 4 << 2 << "39.png";
    QTest::newRow("ace of colour 4") << 4 << 14 << "51.png";
    // A card the deck does not have names no picture at all, rather than a
    // file name of no card or of another one.
    QTest::newRow("colour 0") << 0 << 5 << "";
    QTest::newRow("colour 5") << 5 << 5 << "";
    QTest::newRow("number 0") << 1 << 0 << "";
    QTest::newRow("number 15") << 1 << 15 << "";
}

void TestResourcePaths::cardFiles()
{
    QFETCH(int, colour);
    QFETCH(int, number);
    QFETCH(QString, file);
    // An empty file column expects an empty string, not the path of the cards folder.
    QCOMPARE(GetCardImagePath(colour, number), file.isEmpty() ? QString() : m_base.path() + "/data/cards/" + file);
}

void TestResourcePaths::cardFacesCoverTheDeck()
{
    // A set drops duplicates, so two cards that shared a file would bring the size below 4 * 13 =
    // 52.
    QSet<QString> files;
    for (int colour = 1; colour <= 4; ++colour)
        for (int number = 2; number <= 14; ++number)
            files.insert(GetCardImagePath(colour, number));
    QCOMPARE(files.size(), 52);
    // Together with the size of 52 this proves that the names are exactly 0.png to 51.png, with no
    // gap and no extra file.
    for (int n = 0; n < 52; ++n)
        QVERIFY(files.contains(m_base.path() + QString("/data/cards/%1.png").arg(n)));
}

void TestResourcePaths::chipAndClockFiles_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("path");
    // The chip's value is passed as text and goes into the file name unchanged, without separators
    // or padding.
    QTest::newRow("chip 25") << GetChipImagePath("25") << "/data/chip/chip25.png";
    QTest::newRow("chip 500000000") << GetChipImagePath("500000000") << "/data/chip/chip500000000.png";
    QTest::newRow("digit 0") << GetSystemTimeDigitImagePath(0) << "/data/lobby/systime_0.png";
    QTest::newRow("digit 9") << GetSystemTimeDigitImagePath(9) << "/data/lobby/systime_9.png";
    // The colon follows the ten digits as number 10, so a clock can fetch its separator through
    // the same getter.
    QTest::newRow("colon") << GetSystemTimeDigitImagePath(10) << "/data/lobby/systime_10.png";
}

void TestResourcePaths::chipAndClockFiles()
{
    QFETCH(QString, actual);
    QFETCH(QString, path);
    QCOMPARE(actual, m_base.path() + path);
}

// Returns false when the environment names no program folder, or when the getters do not accept
// the one it names, for example because it has no data/. In the second case the variable stays
// changed.
bool TestResourcePaths::UseProgramFolder()
{
    const QByteArray programFolder = qgetenv("KARVEMO_PROGRAM_DIR");
    if (programFolder.isEmpty())
        return false;
    qputenv(kResourceDirectoryVariable, programFolder);
    return GetBaseDirectory() == QString::fromLocal8Bit(programFolder);
}

bool TestResourcePaths::InProgramData(const QString &path)
{
    // The closing slash matters: a neighbour such as "data2" would otherwise pass as well.
    return path.startsWith(QString::fromLocal8Bit(qgetenv("KARVEMO_PROGRAM_DIR")) + "/data/");
}

void TestResourcePaths::generatedPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // This has to come before the getters below, because the rows store finished paths. Without a
    // program folder those would lie in m_base, which holds no pictures, so no rows are made.
    if (!UseProgramFolder())
        return;
    // Width comes before height, in pixels. One constant per group holds the states of a button to
    // the same size, so a changed picture has to be changed for the whole group.
    const QSize closeButton(44, 17), minimizeButton(29, 17), loginButton(129, 133), icon(73, 67);
    const QSize lobbyStar(21, 20), tableStar(16, 16), seatButton(46, 46), fold(66, 70);
    QTest::newRow("close normal") << GetCloseButtonNormalImagePath() << closeButton;
    QTest::newRow("close hover") << GetCloseButtonHoverImagePath() << closeButton;
    QTest::newRow("close click") << GetCloseButtonClickImagePath() << closeButton;
    QTest::newRow("minimize normal") << GetMinimizeButtonNormalImagePath() << minimizeButton;
    QTest::newRow("minimize hover") << GetMinimizeButtonHoverImagePath() << minimizeButton;
    QTest::newRow("minimize click") << GetMinimizeButtonClickImagePath() << minimizeButton;
    QTest::newRow("login normal") << GetLoginButtonNormalImagePath() << loginButton;
    QTest::newRow("login hover") << GetLoginButtonHoverImagePath() << loginButton;
    QTest::newRow("login click") << GetLoginButtonClickImagePath() << loginButton;
    QTest::newRow("info") << GetInfoIconImagePath() << icon;
    QTest::newRow("warning") << GetWarningIconImagePath() << icon;
    QTest::newRow("error") << GetErrorIconImagePath() << icon;
    QTest::newRow("spinner") << GetSpinnerImagePath() << QSize(24, 24);
    QTest::newRow("level silver") << GetUserLevelSilverImagePath() << lobbyStar;
    QTest::newRow("level light") << GetUserLevelLightImagePath() << lobbyStar;
    QTest::newRow("level dark") << GetUserLevelDarkImagePath() << lobbyStar;
    QTest::newRow("dealer puck") << GetDealerPuckImagePath() << QSize(19, 19);
    QTest::newRow("card back") << GetCardBackSmallImagePath() << QSize(20, 27);
    QTest::newRow("sit normal") << GetSitButtonNormalImagePath() << seatButton;
    QTest::newRow("sit hover") << GetSitButtonHoverImagePath() << seatButton;
    QTest::newRow("sit click") << GetSitButtonClickImagePath() << seatButton;
    QTest::newRow("star silver") << GetPlayerStarSilverImagePath() << tableStar;
    QTest::newRow("star gold") << GetPlayerStarGoldImagePath() << tableStar;
    QTest::newRow("texas fold") << GetTexasFoldImagePath() << fold;
    QTest::newRow("omaha fold") << GetOmahaFoldImagePath() << fold;
    QTest::newRow("default avatar") << GetDefaultAvatarImagePath() << QSize(80, 80);
    // Numbers run from 2 to 14 with the ace as 14, which gives 52 rows. The tag carries colour and
    // number, so a failure names its card.
    for (int colour = 1; colour <= 4; ++colour)
        for (int number = 2; number <= 14; ++number)
            QTest::addRow("card %d %d", colour, number) << GetCardImagePath(colour, number) << QSize(50, 70);
    // The values are strings because GetChipImagePath takes the text that goes into the file name.
    const char *const chips[] = {"1", "5", "25", "100", "500", "1000", "5000", "25000", "100000", "500000",
                                 "1000000", "5000000", "25000000", "100000000", "500000000"};
    for (const char *chip : chips)
        QTest::addRow("chip %s", chip) << GetChipImagePath(chip) << QSize(20, 15);
    // Eleven rows: the digits 0 to 9 and the colon as 10.
    for (int digit = 0; digit <= 10; ++digit)
        QTest::addRow("clock %d", digit) << GetSystemTimeDigitImagePath(digit) << QSize(16, 24);
}

void TestResourcePaths::generatedPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // The checks go from cause to effect: right tree, file present, decodable, right size. A
    // failure thus tells a wrong path from a damaged picture, and the message shows the path.
    QVERIFY2(InProgramData(path), qPrintable(path));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestResourcePaths::generatedSounds_data()
{
    QTest::addColumn<QString>("path");
    // As with the pictures, the switch has to happen before the getters are called for the rows.
    if (!UseProgramFolder())
        return;
    QTest::newRow("dispatch card") << GetDispatchCardSoundPath();
    QTest::newRow("deal") << GetDealSoundPath();
    QTest::newRow("public card") << GetPublicCardSoundPath();
    QTest::newRow("fold") << GetFoldSoundPath();
    QTest::newRow("check") << GetCheckSoundPath();
    QTest::newRow("bet") << GetBetSoundPath();
    QTest::newRow("time alert") << GetTimeAlertSoundPath();
}

void TestResourcePaths::generatedSounds()
{
    QFETCH(QString, path);
    QVERIFY2(InProgramData(path), qPrintable(path));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray wav = file.readAll();
    // 44 bytes is the header of the plain layout checked here: 12 for RIFF, 24 for the format
    // chunk and 8 for the start of the data chunk. A longer file has samples, and the fixed
    // offsets below lie inside it.
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes: a file of 1044 bytes has to say 1036. WAV
    // numbers are little-endian, so they are converted and not read in the machine's own order.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1)); // PCM
    // Offset 36 holds the data chunk only if the format chunk has 16 bytes and no other chunk lies
    // between them, so the sounds must keep to that layout.
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    const quint32 dataBytes = qFromLittleEndian<quint32>(wav.constData() + 40);
    // The samples have to fill the rest of the file: 1000 bytes in a file of 1044. A truncated
    // file or trailing bytes fail here.
    QCOMPARE(dataBytes, quint32(wav.size() - 44));
    const quint32 rate = qFromLittleEndian<quint32>(wav.constData() + 24);
    const quint16 bits = qFromLittleEndian<quint16>(wav.constData() + 34);
    // Bytes divided by bytes per second, counted for one channel. At a rate of 22050 with 16 bits
    // that is 44100 bytes a second, so 22050 bytes last 0.5 s.
    const double seconds = double(dataBytes) / (rate * bits / 8);
    QVERIFY2(seconds > 0.05 && seconds < 1.0, qPrintable(QString::number(seconds)));
}

void TestResourcePaths::spinnerIsAnimated()
{
    // The test makes the switch itself, so it also works when it is run alone.
    if (!UseProgramFolder())
        QSKIP("no program folder");
    QImageReader reader(GetSpinnerImagePath());
    QVERIFY(reader.supportsAnimation());
    // Support for animation can be reported for a file with a single frame, so the number of
    // frames is checked too.
    QVERIFY(reader.imageCount() > 1);
}

void TestResourcePaths::emoticonPageOffersItsPictures()
{
    if (!UseProgramFolder())
        QSKIP("no program folder");
    QFile page(GetBaseDirectory() + "/data/avatar/avatar.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The page is searched as text and no script runs, so this call has to stay in the page letter
    // for letter.
    QVERIFY(html.contains("myObject.AddAvatar(name)"));

    // Captures the name between the quotes: pick('a.gif') gives a.gif. The capture stops at the
    // next quote, so several calls on one line are separate matches.
    const QRegularExpression picked("pick\\('([^']+)'\\)");
    int count = 0;
    for (auto match = picked.globalMatch(html); match.hasNext(); ++count) {
        const QString name = match.next().captured(1);
        QImageReader emoticon(GetBaseDirectory() + "/data/avatar/" + name);
        // canRead() looks for a format the reader knows, so a name without a file or a file that
        // is no picture fails.
        QVERIFY2(emoticon.canRead(), qPrintable(name));
    }
    // Without this, a page in which the pattern matches nothing would pass after an empty loop.
    QVERIFY(count > 0);
}

QTEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
