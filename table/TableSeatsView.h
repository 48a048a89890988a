#ifndef TABLESEATSVIEW_H
#define TABLESEATSVIEW_H

#include "Player.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <boost/shared_ptr.hpp>

class QLabel;
class QTimer;
class RemoteImageHelper;
class TableCardsView;
class TableChipsView;
class TableSeatLayout;
class TableWindowHost;
struct TableSeatTables;

// The nine seats of a table window and the players in them: name, chips,
// avatar, stars and marks, the dealer puck, posted blinds, the action texts
// with their sounds, the away display, the acting seat's blinking frame, and
// what a click on a seat does.
class TableSeatsView : public QObject
{
    Q_OBJECT
public:
    TableSeatsView(TableSeatTables &tables, TableWindowHost &host, TableSeatLayout &layout, TableCardsView &cards,
                   TableChipsView &chips, QObject *parent = nullptr);
    ~TableSeatsView() override;

    void SetPlayer(int seat, boost::shared_ptr<Player> player);
    void SetDealer(int seat);
    void ClearDealer();
    void SetSmallBlind(int seat, qint64 amount);
    void SetBigBlind(int seat, qint64 amount);
    void SetFoldPlayer(int seat);
    void SetCallPlayer(int seat);
    void SetCheckPlayer(int seat);
    void SetBetPlayer(int seat);
    void SetRaisePlayer(int seat);
    void SetAllInPlayer(int seat);
    void SetWinnerPlayer(int seat);
    void ClearPlayerActions();
    void UpdatePlayerBalance(int seat, qint64 chips);
    void RemovePlayer(int seat);
    void ClearPlayerSeat(int seat);
    void HighlightPlayer(int seat);
    void UnHighlightPlayer(int seat);
    void SetSeatsClickable(bool clickable) { m_seatsClickable = clickable; }
    void ShowCertification(int seat);
    void SetPlayerAway(int seat);
    void SetPlayerStars(int seat, int stars);
    void ClearPlayerStars(int seat);
    void ShowRoleMarks(int seat, int roles);
    // Free seats get their sit pictures back; their next player's avatar is
    // downloaded afresh.
    void ResetEmptySeats();
    // A new single-shot away timer, the former one dropped with any pending
    // time-out.
    void RenewAwayTimer();
    void SetAwayDisplayInterval(int ms) { m_awayDisplayMs = ms; }
    // contestId -1: a cash table, whose free seats can be taken.
    void SetContestId(long contestId) { m_contestId = contestId; }

    static QString AvatarUrl(const Player &player);
    int GetDealerSeat() const { return m_dealerSeat; }
    QString GetAvatarUrl(int seat) const { return m_avatarUrls.value(seat); }
    QTimer *GetAwayTimer() const { return m_awayTimer; }

    // A click on the seat's sit button or empty-seat text.
    void OnSeatClicked(int seat);

signals:
    // A free seat was chosen: the buy-in dialog is to open for it.
    void SignalTakeSeat(int seat);

public slots:
    void OnImageDownloaded(int seat, boost::shared_ptr<QPixmap> picture);
    void OnClearAwayTimeout();

private:
    void ShowAvatar(int seat, const QPixmap &picture);
    void SetActionText(int seat, const QString &text, const QString &sound, bool becomesLast);
    void OpenPlayerPage(int seat);

    TableSeatTables &m_tables;
    TableWindowHost &m_host;
    TableSeatLayout &m_layout;
    TableCardsView &m_cards;
    TableChipsView &m_chips;
    boost::shared_ptr<RemoteImageHelper> m_avatarDownloaders[10];
    QMap<int, QString> m_avatarUrls;
    QTimer *m_awayTimer = nullptr;
    int m_awayDisplayMs = 3000;
    int m_dealerSeat = 0;
    bool m_seatsClickable = false;
    long m_contestId = -1;
    QLabel *m_lastActionNameLabel = nullptr;
    QLabel *m_lastActionStatusLabel = nullptr;
    // The acting seat's frame blinks in this window's own rhythm.
    bool m_highlightBlinkPhase = false;
};

#endif
