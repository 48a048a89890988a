#include "PlayBench.h"

#include "ConfigStore.h"
#include "Connection.h"
#include "LoginCommand.h"
#include "LoginResponse.h"
#include "OmahaGameTableWindow.h"
#include "ResourcePaths.h"
#include "SessionData.h"
#include "StringMd5.h"
#include "TexasPokerGameTable.h"
#include "WebPageUrls.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>

// Changes state of the whole process: the standard paths, the resource variable and the working
// directory. KARVEMO_PROGRAM_DIR must be set beforehand, since the last two come from it.
PlayBench::PlayBench()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
    // The forms' style sheets name their pictures from the program folder.
    QDir::setCurrent(qEnvironmentVariable("KARVEMO_PROGRAM_DIR"));
}

PlayBench::~PlayBench()
{
    // The window goes first, while the servers it was opened against still exist.
    if (m_window) {
        m_window->hide();
        m_window.reset();
    }
    m_server.reset();
    m_web.reset();
}

// On false, Attach has not run, so the port and web address are not set and LogIn or Open must not
// follow. thinkMs changes only the bots' thinking time; the other timings keep their defaults.
bool PlayBench::Start(int thinkMs)
{
    if (!m_dir.isValid() || !m_record.Open(m_dir.filePath(QStringLiteral("record.jsonl"))))
        return false;
    m_server.reset(new StandinGameServer(m_world, m_record));
    m_web.reset(new StandinWebHost(m_world, m_record));
    // The stand-in keeps a real server's pace, its players a little quicker.
    StandinTable::Timing timing;
    timing.botThinkMs = thinkMs;
    // Timing and ledger check are set before Listen, so they hold from the first client on.
    m_server->SetTableTiming(timing);
    // The first event that breaks the ledger ends the play, saying what broke.
    m_server->CheckLedger([](const QString &broken) { qFatal("ledger: %s", qPrintable(broken)); });
    if (!m_server->Listen() || !m_web->Listen())
        return false;
    Attach(m_server->Port(), m_web->BaseUrl());
    return true;
}

// Enough by itself when the servers run elsewhere. m_server then stays null, so Open by table id
// returns false and the overload taking a Setup is the one to use.
void PlayBench::Attach(quint16 gamePort, const QString &webUrl)
{
    m_port = gamePort;
    m_webUrl = webUrl;
    ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, webUrl);
}

QString PlayBench::WebUrl() const
{
    return m_webUrl;
}

// Waits up to 5 seconds for the connection and again for the answer, so a failure can take about
// 10 seconds. Only a LoginResponse with status 1 sets the session's player.
bool PlayBench::LogIn(const QString &userName, const QString &password)
{
    boost::shared_ptr<Connection> connection =
        Connection::CreateConnection(QStringLiteral("127.0.0.1"), m_port);
    // Both spies exist before Open, so neither signal can slip by unseen.
    QSignalSpy connected(connection.get(), &Connection::SignalConnected);
    QSignalSpy login(connection.get(), &Connection::SignalLogin);
    connection->Open();
    if (!connected.wait(5000))
        return false;
    connection->SendCommandAsync(
        boost::shared_ptr<BaseCommand>(new LoginCommand(userName, StringMd5(password), true)));
    if (!login.wait(5000))
        return false;
    const boost::shared_ptr<BaseResponse> reply = login.first().first().value<boost::shared_ptr<BaseResponse>>();
    // The signal carries the base type; the cast gives null for any other kind of response, which
    // counts as a failed login.
    const boost::shared_ptr<LoginResponse> answer = boost::dynamic_pointer_cast<LoginResponse>(reply);
    if (!answer || answer->GetCommandStatus() != 1)
        return false;
    SessionData::Instance().SetCurrentPlayer(answer->GetPlayer());
    // The login's connection lives on, as the lobby keeps it.
    static QList<boost::shared_ptr<Connection>> kept;
    // The list is static, so each login's connection is held until the process ends, even after
    // the bench is gone.
    kept.append(connection);
    return true;
}

// 0 means that no player is logged in.
qint64 PlayBench::MyId() const
{
    const PlayerPtr me = SessionData::Instance().GetCurrentPlayer();
    return me ? me->GetPlayerId() : 0;
}

// Takes the setup from the bench's own game server; false without one or when it has no such
// table.
bool PlayBench::Open(int tableId)
{
    const StandinTable *standin = m_server ? m_server->Table(tableId) : nullptr;
    return standin && Open(standin->GetSetup());
}

// Fills in a table from the setup, with blinds of 5 and 10 giving the range "5/10", and shows a
// window on it. m_window and m_tableId are replaced even when the result is false.
bool PlayBench::Open(const StandinTable::Setup &setup)
{
    const int tableId = setup.id;
    // The table as the lobby's list gives it.
    boost::shared_ptr<TexasPokerGameTable> table(new TexasPokerGameTable);
    table->SetTableId(setup.id);
    table->SetTableName(setup.name);
    table->SetGameCategory(setup.category);
    table->SetBetLow(setup.smallBlind);
    table->SetBetHigh(setup.bigBlind);
    table->SetTableBetRange(QStringLiteral("%1/%2").arg(setup.smallBlind).arg(setup.bigBlind));
    table->SetGameCapacity(setup.capacityCode);
    table->SetGameLimitType(setup.limitType);
    table->SetIp(QStringLiteral("127.0.0.1"));
    table->SetPort(m_port);
    m_tableId = tableId;
    if (setup.category == 2)
        m_window = CreateOmahaGameTableWindow(nullptr, Qt::WindowFlags());
    else
        m_window = CreateGameTableWindow(nullptr, Qt::WindowFlags());
    m_window->SetGameTable(table);
    m_window->ShowWindow(true);
    // True says only that the window is on screen, not that the server's state of the table has
    // arrived.
    return QTest::qWaitForWindowExposed(m_window.get());
}

// Makes the reading methods work on a window opened elsewhere. The pointer does not keep it alive,
// so the window must outlast the bench's use of it.
void PlayBench::Follow(GameTableWindow *window, int tableId)
{
    // Not the bench's: the one who opened it closes it.
    m_window = boost::shared_ptr<GameTableWindow>(window, [](GameTableWindow *) {});
    m_tableId = tableId;
}

// Bodies come in the order of the record. A game record without an id reads as id 0.
QList<QVariantMap> PlayBench::Received(int id) const
{
    QList<QVariantMap> found;
    for (const QVariantMap &record : Recorded(QStringLiteral("game"))) {
        if (record.value(QStringLiteral("id")).toInt() == id)
            found.append(record.value(QStringLiteral("body")).toMap());
    }
    return found;
}

// Reads the whole file anew on each call, so records written since the last call are included. The
// empty piece after the last line end gives an empty map, which has no kind and drops out.
QList<QVariantMap> PlayBench::Recorded(const QString &kind) const
{
    QList<QVariantMap> found;
    QFile file(m_dir.filePath(QStringLiteral("record.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QVariantMap record = QJsonDocument::fromJson(line).toVariant().toMap();
        if (record.value(QStringLiteral("kind")) == kind)
            found.append(record);
    }
    return found;
}

// Being visible and enabled is not enough: the widget, or something inside it, must also be what
// lies at its centre. A panel over the centre makes this false.
bool PlayBench::Clickable(QWidget *widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    QWidget *top = widget->window();
    const QPoint centre = widget->mapTo(top, widget->rect().center());
    QWidget *hit = top->childAt(centre);
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

// The event goes straight to the widget, whatever covers it, so ask Clickable first when a real
// player's click is meant.
void PlayBench::Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Takes the first run of digits, with a minus if there is one: "Pot: 1500" gives 1500, but "1,500"
// gives 1. A missing label or a text without digits gives 0, the same as a shown 0.
qint64 PlayBench::Number(const QLabel *label)
{
    if (!label)
        return 0;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    return number.match(label->text()).captured(0).toLongLong();
}

int PlayBench::SeatCount() const
{
    return 9;
}

// Reads the text even if the label is hidden, as PotShown does too.
qint64 PlayBench::ChipsShown(int seat) const
{
    return Number(Find<QLabel>(QStringLiteral("textLabel_Cash%1").arg(seat)));
}

qint64 PlayBench::PotShown() const
{
    return Number(Find<QLabel>(QStringLiteral("label_potAmount")));
}

// Hidden labels are left out, so a position in the list is not a label number: with only labels 1
// and 3 showing 40 and 60, the result is 40, 60.
QList<qint64> PlayBench::PotChipsShown() const
{
    QList<qint64> amounts;
    for (int i = 1; i <= 9; ++i) {
        QLabel *label = Find<QLabel>(QStringLiteral("label_potAmountChip%1").arg(i));
        if (label && label->isVisible())
            amounts.append(Number(label));
    }
    return amounts;
}

// A count rather than a seat, so a puck left behind at an old seat shows up as 2.
int PlayBench::DealerButtonsShown() const
{
    int shown = 0;
    for (int seat = 1; seat <= 9; ++seat) {
        // The puck is the label's picture.
        QLabel *button = Find<QLabel>(QStringLiteral("textLabel_Button%1").arg(seat));
        shown += button && button->isVisible() && !button->pixmap(Qt::ReturnByValue).isNull() ? 1 : 0;
    }
    return shown;
}

int PlayBench::BoardCardsShown() const
{
    int shown = 0;
    for (int i = 1; i <= 5; ++i) {
        QLabel *card = Find<QLabel>(QStringLiteral("pixmapLabel_publicCard%1").arg(i));
        shown += card && card->isVisible() && !card->pixmap(Qt::ReturnByValue).isNull() ? 1 : 0;
    }
    return shown;
}

// Tries four cards for every seat; in a two-card hand the labels without a picture add nothing.
int PlayBench::FacesShown(int seat) const
{
    int shown = 0;
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        QLabel *face = Find<QLabel>(QStringLiteral("big_thumbnail%1%2").arg(seat).arg(QLatin1Char(letter)));
        shown += face && face->isVisible() && !face->pixmap(Qt::ReturnByValue).isNull() ? 1 : 0;
    }
    return shown;
}

// Tests 49 points on each card, at every eighth of its width and height but not on its edges.
// count may be at most 4, the number of letters.
bool PlayBench::MyCardsOnTop(int seat, int count) const
{
    // Nothing but the cards themselves (they overlap each other) lies over
    // any part of them, and each shows somewhere.
    const char letters[] = {'a', 'b', 'c', 'd'};
    QList<QWidget *> faces;
    for (int i = 0; i < count; ++i) {
        QLabel *face = Find<QLabel>(QStringLiteral("big_thumbnail%1%2").arg(seat).arg(QLatin1Char(letters[i])));
        if (!face || !face->isVisible() || face->pixmap(Qt::ReturnByValue).isNull())
            return false;
        faces.append(face);
    }
    for (QWidget *face : faces) {
        bool seen = false;
        for (int x = 1; x < 8; ++x) {
            for (int y = 1; y < 8; ++y) {
                const QPoint point = face->mapTo(m_window.get(), QPoint(face->width() * x / 8, face->height() * y / 8));
                QWidget *top = TopPaintedAt(point);
                // Another widget on top, or none at all, fails the check at once.
                if (!faces.contains(top))
                    return false;
                // Cards may cover each other, so a card needs to be topmost at just one of its
                // points.
                seen = seen || top == face;
            }
        }
        if (!seen)
            return false;
    }
    return true;
}

// Looks at one point near each card's top left corner, where that very card must be topmost. The
// rest of the card may be covered; whether it is, this does not tell.
bool PlayBench::MyCardsStandBehindThePlate(int seat, int count) const
{
    const char letters[] = {'a', 'b', 'c', 'd'};
    for (int i = 0; i < count; ++i) {
        QLabel *face = Find<QLabel>(QStringLiteral("big_thumbnail%1%2").arg(seat).arg(QLatin1Char(letters[i])));
        if (!face || !face->isVisible() || face->pixmap(Qt::ReturnByValue).isNull())
            return false;
        if (TopPaintedAt(face->mapTo(m_window.get(), QPoint(6, 8))) != face)
            return false;
    }
    return true;
}

// Describes each card in words, for use when one of the two checks above fails. A missing label
// gives "no card" and the loop goes on, so there is one entry per card.
QString PlayBench::OnMyCards(int seat, int count) const
{
    const char letters[] = {'a', 'b', 'c', 'd'};
    QStringList found;
    for (int i = 0; i < count; ++i) {
        QLabel *face = Find<QLabel>(QStringLiteral("big_thumbnail%1%2").arg(seat).arg(QLatin1Char(letters[i])));
        if (!face) {
            found.append(QStringLiteral("no card"));
            continue;
        }
        QWidget *hit = TopPaintedAt(face->mapTo(m_window.get(), face->rect().center()));
        found.append(QStringLiteral("%1 %2, pixmap %3, at its centre %4")
                         .arg(face->objectName(), face->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                              face->pixmap(Qt::ReturnByValue).isNull() ? QStringLiteral("none") : QStringLiteral("set"),
                              hit ? hit->objectName() : QStringLiteral("nothing")));
    }
    return found.join(QStringLiteral("; "));
}

namespace
{
// An empty label can lie over a card without hiding it, so TopPaintedAt looks through it. Any
// other widget, and a label with a fill or style sheet of its own, counts as painted.
bool PaintsNothing(const QWidget *widget)
{
    const QLabel *label = qobject_cast<const QLabel *>(widget);
    if (!label || label->autoFillBackground() || !label->styleSheet().isEmpty())
        return false;
    return label->pixmap(Qt::ReturnByValue).isNull() && label->text().isEmpty() && !label->movie();
}

// The last (topmost) visible widget under the point, children over parents.
QWidget *TopAt(QWidget *parent, const QPoint &point, const std::function<bool(QWidget *)> &counts)
{
    const QObjectList children = parent->children();
    // Qt keeps child widgets in stacking order with the topmost last, hence the walk from the end.
    for (int i = children.size() - 1; i >= 0; --i) {
        QWidget *child = qobject_cast<QWidget *>(children.at(i));
        if (!child || !child->isVisible() || child->isWindow() || !child->geometry().contains(point))
            continue;
        // Each level works in its own coordinates: the point (50, 60) in a child placed at (40,
        // 40) becomes (10, 20).
        if (QWidget *inner = TopAt(child, point - child->pos(), counts))
            return inner;
        // A child that does not count is passed over, and the search goes on with the siblings
        // beneath it.
        if (counts(child))
            return child;
    }
    return nullptr;
}
}

// Needs a window in m_window. Null means that only the window's own background lies there.
QWidget *PlayBench::TopPaintedAt(const QPoint &windowPoint) const
{
    return TopAt(m_window.get(), windowPoint, [](QWidget *w) { return !PaintsNothing(w); });
}

// Judged by the buttons, not by the server: one of the two that can be clicked is enough.
bool PlayBench::IsMyTurn() const
{
    return Clickable(Find<QWidget>(QStringLiteral("pushButton_CallCheck")))
           || Clickable(Find<QWidget>(QStringLiteral("pushButton_BetRaise")));
}

// A snapshot in plain values, so that two views can be compared. Seats whose cash label is hidden
// or empty are missing from "chips" rather than given as 0.
QVariantMap PlayBench::ViewState() const
{
    QVariantList board;
    for (int i = 1; i <= 5; ++i) {
        QLabel *card = Find<QLabel>(QStringLiteral("pixmapLabel_publicCard%1").arg(i));
        if (!card || !card->isVisible() || card->pixmap(Qt::ReturnByValue).isNull())
            continue;
        // One fixed format makes the digest depend on the pixels and not on how the pixmap stored
        // them, so equal pictures give equal texts.
        const QImage image = card->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
        const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
        board.append(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    }
    QVariantMap chips;
    for (int seat = 1; seat <= 9; ++seat) {
        QLabel *cash = Find<QLabel>(QStringLiteral("textLabel_Cash%1").arg(seat));
        if (cash && cash->isVisible() && !cash->text().isEmpty())
            chips.insert(QString::number(seat), ChipsShown(seat));
    }
    return {{QStringLiteral("board"), board},
            {QStringLiteral("pot"), PotShown()},
            {QStringLiteral("chips"), chips},
            {QStringLiteral("chat"), m_window ? QVariant(m_window->GetChatHistory()) : QVariant(QStringList())}};
}

// Returns the path written, or an empty string without a window or when saving fails. A picture of
// the same name is overwritten.
QString PlayBench::Screenshot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return m_window && m_window->grab().save(path) ? path : QString();
}

// inherits also accepts the name of a base class, so "QDialog" would find any visible dialog. With
// several matches the first in Qt's list is returned.
QWidget *PlayBench::ShownDialog(const char *className) const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}
