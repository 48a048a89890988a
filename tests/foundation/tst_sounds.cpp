/*
 * Checks which file and repeat count PlaySoundFile() and PlaySoundFileRepeated() hand to the
 * installed player, how the sound option silences them and reports its changes, and when
 * QtSoundPlayer stops counting a sound as playing. Most tests listen through a recording player
 * that is installed before each test and removed after it. The two tests that build a
 * QtSoundPlayer call it directly, so neither the option nor the installed player takes part. The
 * option and the installed player are process-wide state, which is why both are reset around each
 * test.
 */
#include "OptionConfig.h"
#include "QtSoundPlayer.h"
#include "RecordingSoundPlayer.h"
#include "ResourcePaths.h"
#include "SoundPlayback.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eventsPlayTheirFiles_data();
    void eventsPlayTheirFiles();
    void switchingOffSilencesEverySound_data();
    void switchingOffSilencesEverySound();
    void emptyPathPlaysNothing();
    void dealSoundRepeatsPerCard_data();
    void dealSoundRepeatsPerCard();
    void changeSignalsOnceWithOldAndNew();
    void slotSeesOldValueDuringSignal();
    void missingFilePlaysNothing();
    void installedPlayerIsReplaced();
    void generatedSoundIsReleasedWhenDone();

private:
    // Installed by pointer, so as a member it outlives each test function that plays through it.
    RecordingSoundPlayer m_recorder;
};

// Runs before the first init(), which would otherwise force the option on and hide its starting
// value.
void TestSounds::initTestCase()
{
    // Every start begins with sound on.
    QVERIFY(OptionConfig::Instance()->IsSoundEnabled());
}

void TestSounds::init()
{
    OptionConfig::Instance()->SetSoundEnabled(true);
    m_recorder.Clear();
    SetSoundPlayer(&m_recorder);
}

void TestSounds::cleanup()
{
    // Also drops the local player that installedPlayerIsReplaced() leaves installed.
    SetSoundPlayer(nullptr);
    OptionConfig::Instance()->SetSoundEnabled(true);
}

void TestSounds::eventsPlayTheirFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::newRow("dispatch card") << GetDispatchCardSoundPath() << "/data/sound/DispatchCard.wav";
    QTest::newRow("deal") << GetDealSoundPath() << "/data/sound/Deal.wav";
    QTest::newRow("public card") << GetPublicCardSoundPath() << "/data/sound/publicCard.wav";
    QTest::newRow("fold") << GetFoldSoundPath() << "/data/sound/Fold.wav";
    QTest::newRow("check") << GetCheckSoundPath() << "/data/sound/Check.wav";
    QTest::newRow("bet") << GetBetSoundPath() << "/data/sound/Bet.wav";
    QTest::newRow("time alert") << GetTimeAlertSoundPath() << "/data/sound/TimeAlert.wav";
}

void TestSounds::eventsPlayTheirFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    // Only the end is compared, because the folder in front depends on where the resources are
    // found.
    QVERIFY(path.endsWith(file));
    PlaySoundFile(path);
    QCOMPARE(m_recorder.Paths(), QStringList{path});
    QCOMPARE(m_recorder.Sounds().first().times, 1);
}

void TestSounds::switchingOffSilencesEverySound_data()
{
    // The same rows serve here; the file column is simply not fetched.
    eventsPlayTheirFiles_data();
}

void TestSounds::switchingOffSilencesEverySound()
{
    QFETCH(QString, path);
    OptionConfig::Instance()->SetSoundEnabled(false);
    PlaySoundFile(path);
    PlaySoundFileRepeated(path, 3);
    QVERIFY(m_recorder.Sounds().isEmpty());

    // Exactly one entry afterwards shows that the two silenced calls were dropped, not kept for
    // later.
    OptionConfig::Instance()->SetSoundEnabled(true);
    PlaySoundFile(path);
    QCOMPARE(m_recorder.Paths(), QStringList{path});
}

void TestSounds::emptyPathPlaysNothing()
{
    // init() has switched sound on, so the empty path alone accounts for the silence.
    PlaySoundFile(QString());
    PlaySoundFileRepeated(QString(), 2);
    QVERIFY(m_recorder.Sounds().isEmpty());
}

void TestSounds::dealSoundRepeatsPerCard_data()
{
    QTest::addColumn<int>("cards");
    // Counts calls to the player, not repeats: 36 cards give one entry whose times is 36, and 0
    // cards give no entry.
    QTest::addColumn<int>("plays");
    QTest::newRow("heads up, two cards each") << 4 << 1;
    QTest::newRow("full Omaha table") << 36 << 1;
    QTest::newRow("no cards") << 0 << 0;
}

void TestSounds::dealSoundRepeatsPerCard()
{
    QFETCH(int, cards);
    QFETCH(int, plays);
    PlaySoundFileRepeated(GetDispatchCardSoundPath(), cards);
    QCOMPARE(m_recorder.Sounds().size(), plays);
    // With 0 cards the list is empty, and first() may not be called on it.
    if (plays) {
        QCOMPARE(m_recorder.Sounds().first().path, GetDispatchCardSoundPath());
        QCOMPARE(m_recorder.Sounds().first().times, cards);
    }
}

void TestSounds::changeSignalsOnceWithOldAndNew()
{
    QSignalSpy spy(OptionConfig::Instance(), &OptionConfig::SignalSoundConfigChanged);
    OptionConfig::Instance()->SetSoundEnabled(false);
    // Setting the value it already has must not signal, so the count stays at 1.
    OptionConfig::Instance()->SetSoundEnabled(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QVERIFY(!OptionConfig::Instance()->IsSoundEnabled());

    OptionConfig::Instance()->SetSoundEnabled(true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(1).toBool(), true);
}

void TestSounds::slotSeesOldValueDuringSignal()
{
    QList<bool> seen;
    // The slot runs inside SetSoundEnabled(false) and still reads true: the signal goes out before
    // the new value is stored.
    const QMetaObject::Connection connection = connect(
        OptionConfig::Instance(), &OptionConfig::SignalSoundConfigChanged, this,
        [&seen](bool, bool) { seen << OptionConfig::Instance()->IsSoundEnabled(); });
    OptionConfig::Instance()->SetSoundEnabled(false);
    // The lambda holds a reference to the local list, and cleanup() changes the option again, so
    // the connection has to end before this function returns.
    disconnect(connection);
    QCOMPARE(seen, QList<bool>{true});
}

void TestSounds::missingFilePlaysNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtSoundPlayer player;
    player.Play(dir.path() + "/data/sound/Missing.wav");
    player.PlayRepeated(dir.path() + "/data/sound/Missing.wav", 3);
    // A path that exists but is a folder counts as no sound, just like the missing file.
    player.Play(dir.path());
    QCOMPARE(player.PlayingCount(), 0);
}

void TestSounds::installedPlayerIsReplaced()
{
    RecordingSoundPlayer other;
    // Installing a player returns the one it replaces, here the recorder from init().
    QCOMPARE(SetSoundPlayer(&other), &m_recorder);
    PlaySoundFile(GetBetSoundPath());
    QCOMPARE(other.Paths(), QStringList{GetBetSoundPath()});
    QVERIFY(m_recorder.Sounds().isEmpty());
    QCOMPARE(GetSoundPlayer(), &other);
}

void TestSounds::generatedSoundIsReleasedWhenDone()
{
    const QByteArray programFolder = qgetenv("KARVEMO_PROGRAM_DIR");
    if (programFolder.isEmpty())
        QSKIP("no program folder");
    // The variable matters only while the path is built; the finished string keeps pointing into
    // the program folder after it is unset.
    qputenv(kResourceDirectoryVariable, programFolder);
    const QString path = GetTimeAlertSoundPath();
    qunsetenv(kResourceDirectoryVariable);
    QVERIFY(QFileInfo(path).isFile());

    // A machine without an audio output plays nothing; otherwise the sound
    // ends and its effect is dropped.
    QtSoundPlayer player;
    player.Play(path);
    QCOMPARE(player.PlayingCount(), player.HasOutput() ? 1 : 0);
    // The wait keeps processing events, which lets the player learn that the sound has ended.
    QTRY_COMPARE_WITH_TIMEOUT(player.PlayingCount(), 0, 5000);
}

QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
