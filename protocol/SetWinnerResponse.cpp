/*
 * Turns the list of winners in the body into a map from rank to winners, on demand. Each public
 * reader calls ParseWinners first, which fills the shared map once and returns at once afterwards,
 * so m_winners is never null when a reader uses it.
 */
#include "SetWinnerResponse.h"

#include "BodyReader.h"
#include "ProtocolKeys.h"

SetWinnerResponse::SetWinnerResponse()
    : m_parsed(false)
{
}

void SetWinnerResponse::ParseWinners() const
{
    if (m_parsed)
        return;
    BodyReader::Log(" : in SetWinnerResponse parse");
    boost::shared_ptr<WinnersByRank> winners(new WinnersByRank);
    const QVariantList entries = BodyReader(GetBody()).List(ProtocolKeys::WINNERS);
    for (const QVariant &entry : entries)
    {
        const BodyReader row(entry);
        WinnerPtr winner(new Winner);
        winner->SetPlayerId(row.Int64(ProtocolKeys::PLAYER_ID));
        winner->SetRank(row.Int(ProtocolKeys::RANK));
        // A row without positions leaves the winner's card positions unset instead of giving it an
        // empty list.
        const QVariantList positions = row.List(ProtocolKeys::CARD_POSITION);
        if (!positions.isEmpty())
        {
            boost::shared_ptr<QList<int> > list(new QList<int>);
            for (const QVariant &position : positions)
                list->append(position.toInt());
            winner->SetCardPositions(list);
        }
        // The lookup inserts a null list for a new rank, which is filled at once, so GetWinner can
        // dereference each list. Rows ranked 1, 2, 1 give two lists, the first with two winners.
        WinnerListPtr &rankList = (*winners)[winner->GetRank()];
        if (!rankList)
            rankList.reset(new WinnerList);
        rankList->append(winner);
    }
    m_winners = winners;
    m_parsed = true;
    BodyReader::Log(" : out SetWinnerResponse parse");
}

int SetWinnerResponse::GetRankCount() const
{
    ParseWinners();
    return m_winners->size();
}

WinnerListPtr SetWinnerResponse::GetWinners(int rank) const
{
    ParseWinners();
    return m_winners->value(rank);
}

WinnerPtr SetWinnerResponse::GetWinner(qint64 playerId) const
{
    ParseWinners();
    for (WinnersByRank::const_iterator it = m_winners->constBegin(); it != m_winners->constEnd(); ++it)
    {
        for (const WinnerPtr &winner : *it.value())
        {
            if (winner->GetPlayerId() == playerId)
                return winner;
        }
    }
    return WinnerPtr();
}
