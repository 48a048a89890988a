/*
 * Builds the lobby's answers as variant maps from the world's accounts, the running tables and the
 * tournaments. Login checks name and password and, on success, sends the same figures that
 * PlayerFigures gives later, both through AddFigures. The table lists walk the shared table map
 * and pass over tournament tables, while the tournament lists come ready-made from
 * StandinTournaments. The object keeps no data of its own, just references, so an answer shows the
 * state at the moment of the call.
 */
#include "StandinLobby.h"

#include "StandinTable.h"
#include "StandinTournaments.h"
#include "StandinWorld.h"

#include <QDateTime>

namespace {

// What a player's own figures are, the same whether sent at login or asked for later.
void AddFigures(QVariantMap &body, const StandinWorld &world, const StandinWorld::Account &account)
{
    body.insert(QStringLiteral("PLAYER_ID"), account.id);
    // The money is read from the world at each call. Apart from id, money and level, the figures
    // here are constants, the same for each account.
    body.insert(QStringLiteral("USER_MONEY"), world.Money(account.id));
    body.insert(QStringLiteral("USER_ACC_POINTS"), 320);
    body.insert(QStringLiteral("USER_RANK"), 18);
    body.insert(QStringLiteral("USER_LEVEL"), account.level);
    body.insert(QStringLiteral("USER_CONTRIBUTION"), 45);
    // The cast makes the variant hold a 64-bit integer, where the plain literals around it are
    // stored as int.
    body.insert(QStringLiteral("USER_EXPERIENCE"), qint64(5400));
    body.insert(QStringLiteral("STAR_COUNT"), 3);
    body.insert(QStringLiteral("EXPERIENCE_PERCENT"), 60);
}

} // namespace

// Stores references, so the world, the table map and the tournaments must outlive the lobby.
// Tables put into the map later show up without further steps.
StandinLobby::StandinLobby(StandinWorld &world, const QMap<int, StandinTable *> &tables,
                           const StandinTournaments &tournaments)
    : m_world(world)
    , m_tables(tables)
    , m_tournaments(tournaments)
{
}

// Refusals set status 0 and leave playerId at 0. Code 1 stands for an unknown name as well as a
// wrong password, so the answer does not tell which; code 2 is an account not yet activated.
StandinLobby::Answer StandinLobby::Login(const QVariantMap &body) const
{
    Answer answer;
    const StandinWorld::Account *account = m_world.FindAccountByName(body.value(QStringLiteral("USERNAME")).toString());
    const QByteArray sent = body.value(QStringLiteral("PASSWORD")).toString().toLatin1();
    // Compared in full whatever the first difference, as a server does.
    QByteArray expected = account ? StandinWorld::PasswordDigest(account->password).toLatin1() : QByteArray(32, '\0');
    // The loop runs over the expected digest alone, so the lengths must be compared here: 40
    // characters against 32 give 8, which stays set whatever the loop finds.
    int difference = sent.size() ^ expected.size();
    for (int i = 0; i < expected.size(); ++i)
        difference |= expected.at(i) ^ (i < sent.size() ? sent.at(i) : 0);
    // The test for a missing account stands on its own; the comparison with the filler bytes does
    // not decide it.
    if (!account || difference != 0) {
        answer.status = 0;
        answer.body.insert(QStringLiteral("ERROR_CODE"), 1);
        return answer;
    }
    // Tested after the password, so code 2 goes only to someone who sent the right one.
    if (!account->activated) {
        answer.status = 0;
        answer.body.insert(QStringLiteral("ERROR_CODE"), 2);
        return answer;
    }
    answer.playerId = account->id;
    QVariantMap &b = answer.body;
    AddFigures(b, m_world, *account);
    b.insert(QStringLiteral("USERNAME"), account->userName);
    b.insert(QStringLiteral("USERNICK"), account->nick);
    b.insert(QStringLiteral("USER_THUMBNAIL"), account->thumbnail);
    b.insert(QStringLiteral("ERROR_CODE"), 0);
    return answer;
}

QVariantMap StandinLobby::PlayerFigures(qint64 playerId) const
{
    QVariantMap body;
    const StandinWorld::Account *account = m_world.FindAccount(playerId);
    // An unknown id gets an empty map, without even the server time.
    if (!account)
        return body;
    AddFigures(body, m_world, *account);
    // Local time of the machine, hours and minutes.
    body.insert(QStringLiteral("SERVER_TIME"), QDateTime::currentDateTime().toString(QStringLiteral("HH:mm")));
    return body;
}

QVariantMap StandinLobby::TableList(int gameType) const
{
    QVariantList rows;
    for (const StandinTable *table : m_tables) {
        const StandinTable::Setup &t = table->GetSetup();
        // A contestId of -1 marks a table outside tournaments; others are left out here and in
        // TableIncrement.
        if (t.category != gameType || t.contestId != -1)
            continue;
        // Level and depth are not taken from the table's own setup but looked up by id in the
        // world's list. A table missing from that list keeps these defaults.
        int level = 4;
        int depth = 1;
        for (const StandinWorld::TableSetup &setup : m_world.Tables()) {
            if (setup.id == t.id) {
                level = setup.level;
                depth = setup.chipDepth;
            }
        }
        // The blinds go out twice, as a text such as 5/10 and as separate numbers. The count of
        // waiting players is fixed at 0.
        rows.append(QVariantMap{{QStringLiteral("GAME_CATEGORY"), t.category},
                                {QStringLiteral("TABLE_ID"), t.id},
                                {QStringLiteral("TABLE_NAME"), t.name},
                                {QStringLiteral("PLAYER_COUNT"), table->Seated().size()},
                                {QStringLiteral("WAITING_COUNT"), 0},
                                {QStringLiteral("TABLE_BET_RANGE"), QStringLiteral("%1/%2").arg(t.smallBlind).arg(t.bigBlind)},
                                {QStringLiteral("GAME_TABLE_BET_LOW"), t.smallBlind},
                                {QStringLiteral("GAME_TABLE_BET_HIGH"), t.bigBlind},
                                {QStringLiteral("GAME_CAPACITY"), t.capacityCode},
                                {QStringLiteral("IP"), m_world.Host()},
                                {QStringLiteral("PORT"), int(m_world.Port())},
                                {QStringLiteral("GAME_LEVEL"), level},
                                {QStringLiteral("GAME_LIMIT_TYPE"), t.limitType},
                                {QStringLiteral("CHIP_DEPTH"), depth}});
    }
    return {{QStringLiteral("GAME_TYPE"), gameType}, {QStringLiteral("GAME_TABLES"), rows}};
}

// Uses the same filter as TableList, so both cover the same tables and a row can be matched by
// TABLE_ID. Just the player count is sent as the changing part.
QVariantMap StandinLobby::TableIncrement(int gameType) const
{
    QVariantList rows;
    for (const StandinTable *table : m_tables) {
        const StandinTable::Setup &t = table->GetSetup();
        if (t.category != gameType || t.contestId != -1)
            continue;
        rows.append(QVariantMap{{QStringLiteral("TABLE_ID"), t.id},
                                {QStringLiteral("GAME_CATEGORY"), t.category},
                                {QStringLiteral("PLAYER_COUNT"), table->Seated().size()}});
    }
    return {{QStringLiteral("GAME_TYPE"), gameType}, {QStringLiteral("GAME_TABLES"), rows}};
}

QVariantMap StandinLobby::TournamentList(bool sng) const
{
    // The flag both selects the rows and goes back in the answer, which tells the two lists apart.
    return {{QStringLiteral("CONTEST_LIST_TYPE"), sng}, {QStringLiteral("CONTEST_LIST"), m_tournaments.ListRows(sng)}};
}

QVariantMap StandinLobby::TournamentIncrement(bool sng) const
{
    return {{QStringLiteral("CONTEST_LIST_TYPE"), sng},
            {QStringLiteral("CONTEST_LIST"), m_tournaments.IncrementRows(sng)}};
}

QVariantMap StandinLobby::JoinedTournaments(qint64 playerId) const
{
    return {{QStringLiteral("JOINED_CONTEST"), m_tournaments.JoinedRows(playerId)}};
}

QVariantMap StandinLobby::PlayersInTable(int tableId, int contestId) const
{
    // A tournament's players are those at the table it plays at.
    const StandinTable *table = contestId != -1 ? m_tournaments.TableOf(contestId, tableId) : m_tables.value(tableId);
    QVariantList rows;
    // The lookup gives null for an unknown cash table. The contest is compared too, so asking with
    // -1 for a tournament's table yields no players.
    if (table && table->Id() == tableId && table->GetSetup().contestId == contestId) {
        for (const StandinTable::SeatView &s : table->Standing()) {
            rows.append(QVariantMap{{QStringLiteral("PLAYER_ID"), s.id},
                                    {QStringLiteral("USERNICK"), s.nick},
                                    {QStringLiteral("USER_GEOIP"), s.location},
                                    {QStringLiteral("CHIP_COUNT"), s.chips}});
        }
    }
    // Both ids are returned even when the list is empty, so the answer can still be matched to its
    // request.
    return {{QStringLiteral("TABLE_ID"), tableId},
            {QStringLiteral("CONTEST_ID"), contestId},
            {QStringLiteral("PLAYER_LIST"), rows}};
}
