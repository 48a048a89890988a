/*
 * Checks how the "SkinIndex" setting selects the table, background and seat frame pictures and the
 * text styles, and how a row number selects a preview picture. The resource folder is redirected
 * through an environment variable to a temporary folder without pictures, so most tests compare
 * paths as text. The last test points the variable at a real program folder and loads the
 * pictures. The setting and the variable are shared by the whole process, so each test that
 * depends on the setting writes it first, and the last test puts the variable back.
 */
#include "ConfigStore.h"
#include "ResourcePaths.h"
#include "TableSkin.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestTableSkins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void currentSkin_data();
    void currentSkin();
    void changedSettingTakesEffectAtOnce();
    void previewFollowsRowNotSetting_data();
    void previewFollowsRowNotSetting();
    void skinTable_data();
    void skinTable();
    void generatedSkinPictures_data();
    void generatedSkinPictures();

private:
    // The resource folder override found at the start, put back by cleanupTestCase().
    QByteArray m_savedOverride;
    // Stands in as the resource folder; it is deleted together with the test object.
    QTemporaryDir m_base;
};

void TestTableSkins::initTestCase()
{
    // Comes first so that standard locations asked for later are the test ones, not the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    m_savedOverride = qgetenv(kResourceDirectoryVariable);
    QVERIFY(m_base.isValid());
    QVERIFY(QDir(m_base.path()).mkpath("data"));
    // Has to be set before a path is requested, since the expected paths all start with this
    // folder.
    qputenv(kResourceDirectoryVariable, m_base.path().toUtf8());
}

void TestTableSkins::cleanupTestCase()
{
    ConfigStore::Instance().Set("SkinIndex", "0");
    qputenv(kResourceDirectoryVariable, m_savedOverride);
}

// Settings "0" to "4" name a skin; a number outside that range, text that is no number and an
// empty value all give the same results as "0". The frameKind column is the part between the base
// name and ".png": "_wood" gives player_info_left_normal_wood.png, and an empty one gives
// player_info_left_normal.png. Frames do not always share the skin's colour: blue, green and red
// all use "_red".
void TestTableSkins::currentSkin_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("frameKind");
    QTest::addColumn<QString>("seatText");
    QTest::addColumn<QString>("statusText");
    QTest::newRow("0 default") << "0" << "game_table_20110411.png" << "table_background_20110411.png" << ""
                               << "color:white;" << "color:#FFE400;";
    QTest::newRow("1 wood: black texts") << "1" << "game_table_wood.png" << "table_background_wood.png" << "_wood"
                                         << "color:black;" << "color:black;";
    QTest::newRow("2 blue") << "2" << "game_table_blue.png" << "table_background_blue.png" << "_red"
                            << "color:white;" << "color:#FFE400;";
    QTest::newRow("3 green: wood background, red frames")
        << "3" << "game_table_green.png" << "table_background_wood.png" << "_red" << "color:white;" << "color:#FFE400;";
    QTest::newRow("4 red") << "4" << "game_table_red.png" << "table_background_red.png" << "_red"
                           << "color:white;" << "color:#FFE400;";
    QTest::newRow("5 is default") << "5" << "game_table_20110411.png" << "table_background_20110411.png" << ""
                                  << "color:white;" << "color:#FFE400;";
    QTest::newRow("-1 is default") << "-1" << "game_table_20110411.png" << "table_background_20110411.png" << ""
                                   << "color:white;" << "color:#FFE400;";
    QTest::newRow("x is default") << "x" << "game_table_20110411.png" << "table_background_20110411.png" << ""
                                  << "color:white;" << "color:#FFE400;";
    QTest::newRow("empty is default") << "" << "game_table_20110411.png" << "table_background_20110411.png" << ""
                                      << "color:white;" << "color:#FFE400;";
}

void TestTableSkins::currentSkin()
{
    QFETCH(QString, setting);
    QFETCH(QString, table);
    QFETCH(QString, background);
    QFETCH(QString, frameKind);
    QFETCH(QString, seatText);
    QFETCH(QString, statusText);

    ConfigStore::Instance().Set("SkinIndex", setting);
    const QString folder = m_base.path() + "/data/table/";
    QCOMPARE(GetSkinGameTableImagePath(), folder + table);
    QCOMPARE(GetSkinTableBackgroundImagePath(), folder + background);
    // True asks for the left seat's frame, false for the right one.
    QCOMPARE(GetSkinPlayerInfoImagePath(true), folder + "player_info_left_normal" + frameKind + ".png");
    QCOMPARE(GetSkinPlayerInfoImagePath(false), folder + "player_info_right_normal" + frameKind + ".png");
    QCOMPARE(GetSkinPlayerInfoHighlightImagePath(true), folder + "player_info_left_highlight" + frameKind + ".png");
    QCOMPARE(GetSkinPlayerInfoHighlightImagePath(false), folder + "player_info_right_highlight" + frameKind + ".png");
    QCOMPARE(GetSkinPlayerTextStyle(), seatText);
    QCOMPARE(GetSkinStatusTextStyle(), statusText);
}

// The two lookups follow each other with only the setting changed between them, so a skin
// remembered from the first call would return blue again and fail.
void TestTableSkins::changedSettingTakesEffectAtOnce()
{
    ConfigStore::Instance().Set("SkinIndex", "2");
    QVERIFY(GetSkinGameTableImagePath().endsWith("/data/table/game_table_blue.png"));
    ConfigStore::Instance().Set("SkinIndex", "1");
    QVERIFY(GetSkinGameTableImagePath().endsWith("/data/table/game_table_wood.png"));
}

// Unlike the setting, a row outside 0 to 4 does not fall back to the default skin; it gives an
// empty path.
void TestTableSkins::previewFollowsRowNotSetting_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("preview");
    QTest::newRow("0") << 0 << "/data/table/table_preview_normal.jpg";
    QTest::newRow("1") << 1 << "/data/table/table_preview_wood.jpg";
    QTest::newRow("2") << 2 << "/data/table/table_preview_blue.jpg";
    QTest::newRow("3") << 3 << "/data/table/table_preview_green.jpg";
    QTest::newRow("4") << 4 << "/data/table/table_preview_red.jpg";
    QTest::newRow("5 none") << 5 << "";
    QTest::newRow("-1 none") << -1 << "";
}

void TestTableSkins::previewFollowsRowNotSetting()
{
    QFETCH(int, row);
    QFETCH(QString, preview);
    // Fixed at 4 for all rows, so a preview taken from the setting would come out red and fail on
    // every row but 4.
    ConfigStore::Instance().Set("SkinIndex", "4");
    // Where no preview is expected the folder must not be added, or the comparison would be with
    // the bare folder path instead of an empty string.
    QCOMPARE(GetSkinPreviewImagePath(row), preview.isEmpty() ? QString() : m_base.path() + preview);
}

// Pins the order of the table. A stored setting is a position in it, so moving an entry would give
// a player who chose "2" something other than blue.
void TestTableSkins::skinTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "default";
    QTest::newRow("1") << 1 << "wood";
    QTest::newRow("2") << 2 << "blue";
    QTest::newRow("3") << 3 << "green";
    QTest::newRow("4") << 4 << "red";
}

void TestTableSkins::skinTable()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    const TableSkin &skin = TableSkins[row];
    QCOMPARE(skin.name, name);
    // The table holds paths without the resource folder, which is put in front on lookup; each
    // must therefore begin with the slash.
    for (const QString &picture : {skin.previewImage, skin.tableImage, skin.seatFrameLeft, skin.seatFrameRight,
                                   skin.seatFrameHighlightLeft, skin.seatFrameHighlightRight, skin.backgroundImage})
        QVERIFY2(picture.startsWith("/data/table/"), qPrintable(picture));
}

void TestTableSkins::generatedSkinPictures_data()
{
    QTest::addColumn<int>("row");
    // Rows come from the table itself, so an added skin is covered without a change here. The name
    // goes through "%s" because addRow() takes a format string.
    for (int row = 0; row < TableSkinCount; ++row)
        QTest::addRow("%s", qPrintable(TableSkins[row].name)) << row;
}

void TestTableSkins::generatedSkinPictures()
{
    QFETCH(int, row);
    const QByteArray programFolder = qgetenv("KARVEMO_PROGRAM_DIR");
    if (programFolder.isEmpty())
        QSKIP("no program folder");
    // Both the variable and the setting must be in place before the list below is built, because
    // the paths are worked out at that moment. The preview is the exception for the setting: it
    // takes the row directly.
    qputenv(kResourceDirectoryVariable, programFolder);
    ConfigStore::Instance().Set("SkinIndex", QString::number(row));

    const QList<QPair<QString, QSize>> pictures = {
        {GetSkinGameTableImagePath(), QSize(580, 311)},
        {GetSkinTableBackgroundImagePath(), QSize(796, 704)},
        {GetSkinPlayerInfoImagePath(true), QSize(150, 60)},
        {GetSkinPlayerInfoImagePath(false), QSize(150, 60)},
        {GetSkinPlayerInfoHighlightImagePath(true), QSize(150, 60)},
        {GetSkinPlayerInfoHighlightImagePath(false), QSize(150, 60)},
        {GetSkinPreviewImagePath(row), QSize(230, 156)},
    };
    // Put back before the first check, since a failing check returns from the function at once and
    // would leave the program folder set for the next row.
    qputenv(kResourceDirectoryVariable, m_base.path().toUtf8());
    for (const auto &picture : pictures) {
        // Confirms the paths follow the variable's new value and not the temporary folder used so
        // far.
        QVERIFY2(picture.first.startsWith(QString::fromLocal8Bit(programFolder) + "/data/table/"),
                 qPrintable(picture.first));
        const QImage image(picture.first);
        // A null image means the file is missing or could not be decoded; checking it first names
        // the file in the failure, which the size comparison would not.
        QVERIFY2(!image.isNull(), qPrintable(picture.first));
        QCOMPARE(image.size(), picture.second);
    }
}

QTEST_MAIN(TestTableSkins)
#include "tst_tableskins.moc"
