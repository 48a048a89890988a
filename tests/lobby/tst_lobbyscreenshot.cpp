// The lobby's texts as a player reads them, in a real X window with the
// client's translation and CJK font: the tournament information lines and
// the caption over the players panel are whole (no text wider or taller than
// its box) and the caption reads on its background. Screenshots go to
// KARVEMO_SCREENSHOT_DIR.
#include "ColourContrast.h"
#include "GameLobbyPresenter.h"
#include "GameLobbyWindow.h"
#include "LobbyTestSupport.h"
#include "ResourcePaths.h"
#include "WindowFactory.h"
#include "ui_GameLobbyWindow.h"

#include <QDir>
#include <QImage>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace
{
// Only the id and the name vary, so the two data rows fill the panel with lines that differ by the
// name alone.
QVariantMap Tournament(int id, const QString &name)
{
    return QVariantMap{{"CONTEST_ID", id},
                       {"CONTEST_NAME", name},
                       {"GAME_TYPE", 1},
                       {"GAME_LIMIT", 2},
                       {"GAME_CAPACITY", 1},
                       {"CONTEST_REGISTER_FEE", "100+10"},
                       {"CONTEST_START_TIME", "12-26 22:07"},
                       {"CONTEST_STATUS", QString::fromUtf8("2:报名中")},
                       {"CONTEST_REGISTER_COUNT", 7},
                       {"CONTEST_MIN_CAPACITY", 20},
                       {"CONTEST_TYPE", "2"}};
}
}

// One window serves all the tests, so its state carries over from one to the next. Each test that
// depends on the page shown therefore clicks the button it needs first.
class TestLobbyScreenshot : public QObject
{
    Q_OBJECT

    QTranslator m_translator;
    boost::shared_ptr<GameLobbyWindow> m_lobby;

    // Borrowed from the window: usable only between initTestCase and cleanupTestCase, while
    // m_lobby holds one.
    Ui::GameLobbyWindow *F() const { return m_lobby->Form(); }

    // Without the variable nothing is written and the test goes on. A failing QVERIFY returns from
    // Save alone, yet still marks the running test as failed.
    void Save(const QImage &shot, const QString &name)
    {
        const QString folder = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            QVERIFY(shot.save(QDir(folder).filePath(name)));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString programDir = qEnvironmentVariable("KARVEMO_PROGRAM_DIR");
        QVERIFY(QDir::setCurrent(programDir));
        qputenv(kResourceDirectoryVariable, programDir.toLocal8Bit());
        QVERIFY(m_translator.load("texaspoker_zh", programDir));
        // Installed before the window is created, so that texts looked up during its construction
        // are already translated. Qt does not take ownership, hence the member that outlives the
        // window.
        QCoreApplication::installTranslator(&m_translator);
        GameLobbyWindow::SetExitHandler([](int) {});
        LobbyTest::ResetSession();
        m_lobby = CreateWindow<GameLobbyWindow>();
        m_lobby->move(0, 0);
        m_lobby->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_lobby.get()));
    }

    void cleanupTestCase()
    {
        // The window goes first: removing the translator sends a language change to windows that
        // still exist.
        m_lobby.reset();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // Both rows run in the same window, so the second also shows that a new list replaces the old:
    // the row count must be 1 again, with 42 in place of 41.
    void tournamentInformationIsWhole_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("short name") << 41 << QString::fromUtf8("每日锦标赛");
        QTest::newRow("name longer than the panel")
            << 42 << QString::fromUtf8("周末豪华大奖赛——千元实物奖品等你来拿，报名从速，名额有限");
    }

    void tournamentInformationIsWhole()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        // The message is handed straight to the presenter, with no connection. The model is read
        // just after the click below, without waiting, so the list must be in place by then.
        m_lobby->GetPresenter()->OnDataRetrievedContests(LobbyTest::Message(
            22, {{"CONTEST_LIST_TYPE", 0}, {"CONTEST_LIST", QVariantList{Tournament(id, name)}}}));
        F()->tvContest->click();
        QTreeView *tree = F()->tvContestList;
        QCOMPARE(tree->model()->rowCount(), 1);
        tree->setCurrentIndex(tree->model()->index(0, 0));
        QListWidget *panel = F()->contest_info;
        QVERIFY(panel->isVisible());
        // Guards the reads of items 0 and 1 below, as item() returns null for a row that does not
        // exist.
        QVERIFY(panel->count() >= 8);
        QCOMPARE(panel->item(0)->text(), name);
        QVERIFY(panel->item(1)->text().contains(QString::fromUtf8("9人桌")));
        // Delivers pending layout and resize events, so the rectangles measured below are settled.
        QCoreApplication::processEvents();

        const QFontMetrics metrics(panel->font());
        // The item view's text margin on each side.
        const int margin = panel->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, panel) + 1;
        for (int i = 0; i < panel->count(); ++i) {
            const QString text = panel->item(i)->text();
            const QRect box = panel->visualItemRect(panel->item(i));
            // Wraps the text at the width left inside the margins, with height to spare. A box 200
            // wide with a margin of 3 offers 194. A word that cannot be broken comes out wider
            // than that; too many lines come out taller than the box, as three lines of 17 (51) in
            // a box of 34.
            const QRect needed = metrics.boundingRect(QRect(0, 0, box.width() - 2 * margin, 100000),
                                                      Qt::TextWordWrap, text);
            // right() is left + width - 1, so a box from 0 that is 200 wide ends at 199 and just
            // fits a viewport of 200.
            QVERIFY2(box.left() >= 0 && box.right() < panel->viewport()->width(), qPrintable(text));
            QVERIFY2(needed.width() <= box.width() - 2 * margin, qPrintable(text));
            QVERIFY2(needed.height() <= box.height(), qPrintable(text));
        }
        Save(m_lobby->grab(panel->parentWidget()->geometry()).toImage(),
             QString("lobby_contest_info_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    }

    void captionIsWholeAndReads_data()
    {
        QTest::addColumn<bool>("contests");
        QTest::newRow("players") << false;
        QTest::newRow("tournament information") << true;
    }

    void captionIsWholeAndReads()
    {
        QFETCH(bool, contests);
        if (contests)
            F()->tvContest->click();
        else
            F()->texasTableBtn->click();
        QLabel *caption = F()->tableContestInfol_text;
        QCOMPARE(caption->text(), contests ? QString::fromUtf8("比赛信息") : QString::fromUtf8("玩家列表"));
        const QFontMetrics metrics(caption->font());
        QVERIFY(metrics.horizontalAdvance(caption->text()) <= caption->contentsRect().width());
        QVERIFY(metrics.height() <= caption->contentsRect().height());

        // The text's colour against the panel's colour just above the caption's text.
        const QImage shot = m_lobby->grab().toImage();
        // A point inside the caption near its top left corner, mapped to window coordinates
        // because the shot covers the whole window.
        const QPoint corner = caption->mapTo(m_lobby.get(), QPoint(3, 2));
        const QColor background = shot.pixelColor(corner);
        // Taken from the palette, not the shot, where smoothed glyph edges blend with the
        // background.
        const QColor text = caption->palette().color(caption->foregroundRole());
        QVERIFY2(Contrast(text, background) >= 4.5,
                 qPrintable(QString("%1 on %2: %3").arg(text.name(), background.name()).arg(Contrast(text, background))));
        Save(m_lobby->grab(caption->parentWidget()->geometry()).toImage(),
             QString("lobby_caption_%1.png").arg(contests ? "contests" : "players"));
    }

    // The avatar's menu speaks the player's language, like the rest of the lobby.
    void avatarMenuIsTranslated()
    {
        QStringList shown;
        // Queued before the event is sent, because an open menu can hold sendEvent in its own
        // event loop; the timer then fires inside that loop and closes the menu. With no menu open
        // it leaves the list empty, and the comparison fails.
        QTimer::singleShot(0, [&shown]() {
            QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The texts are copied before the menu closes, so nothing depends on its actions
            // afterwards.
            for (QAction *action : menu->actions())
                shown << action->text();
            menu->close();
        });
        QLabel *avatar = F()->label_usericon;
        const QPoint middle = avatar->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, middle, avatar->mapToGlobal(middle));
        QApplication::sendEvent(avatar, &event);
        QCOMPARE(shown, QStringList() << QString::fromUtf8("更换头像") << QString::fromUtf8("个人主页"));
    }
};

QTEST_MAIN(TestLobbyScreenshot)
#include "tst_lobbyscreenshot.moc"
