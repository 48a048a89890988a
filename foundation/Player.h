/*
 * Declares a plain value holder for one participant, read and written through getter and setter
 * pairs. Code that must see the same player shares it through PlayerPtr, so a change made through
 * one pointer shows through every other; copying a Player instead gives separate figures.
 */
#ifndef PLAYER_H
#define PLAYER_H

#include "Card.h"

#include <QString>
#include <QtGlobal>
#include <boost/shared_ptr.hpp>

// One participant: identity and account figures from the lobby, and the
// per-table state that the table presenters keep up to date during a hand.
class Player
{
public:
    // Leaves a player with id 0 and empty names, so the caller has to fill in the identity before
    // GetUserKey gives a useful key.
    Player();

    // "<player id>_<user name>", enciphered by the process-wide codec when
    // encrypt is true.
    QString GetUserKey(bool encrypt) const;

    qint64 GetPlayerId() const;
    void SetPlayerId(qint64 value);
    QString GetUserName() const;
    void SetUserName(const QString &value);
    QString GetUserNick() const;
    void SetUserNick(const QString &value);
    qint64 GetBalance() const;
    void SetBalance(qint64 value);
    qint64 GetBetAmount() const;
    void SetBetAmount(qint64 value);
    QString GetUserGeoip() const;
    void SetUserGeoip(const QString &value);
    qint64 GetUserExperience() const;
    void SetUserExperience(qint64 value);
    bool IsDealer() const;
    void SetDealer(bool value);
    int GetUserAccPoints() const;
    void SetUserAccPoints(int value);
    int GetUserRank() const;
    void SetUserRank(int value);
    int GetUserLevel() const;
    void SetUserLevel(int value);
    int GetUserContribution() const;
    void SetUserContribution(int value);
    qint64 GetUserMoney() const;
    void SetUserMoney(qint64 value);
    bool IsInGame() const;
    void SetInGame(bool value);
    bool IsFold() const;
    void SetFold(bool value);
    bool IsAllIn() const;
    void SetAllIn(bool value);
    bool HasActed() const;
    void SetActed(bool value);
    int GetUserThumbnail() const;
    void SetUserThumbnail(int value);
    int GetExperiencePercent() const;
    void SetExperiencePercent(int value);
    int GetStarCount() const;
    void SetStarCount(int value);
    CardListPtr GetCards() const;
    void SetCards(const CardListPtr &value);
    int GetAction() const;
    void SetAction(int value);
    int GetUserRoles() const;
    void SetUserRoles(int value);
    int GetUserStatus() const;
    void SetUserStatus(int value);

private:
    // The id, the money amounts and the experience are 64-bit; passing them through an int would
    // cut large values.
    qint64 m_playerId;
    QString m_userName;
    QString m_userNick;
    qint64 m_balance;
    qint64 m_betAmount;
    QString m_userGeoip;
    qint64 m_userExperience;
    // This flag and the ones below are independent of each other: setting one, such as all-in,
    // does not touch the rest or the amounts.
    bool m_dealer;
    int m_userAccPoints;
    int m_userRank;
    int m_userLevel;
    int m_userContribution;
    qint64 m_userMoney;
    bool m_inGame;
    bool m_fold;
    bool m_allIn;
    bool m_acted;
    // The only number that does not start at 0: it is 1 until it is set.
    int m_userThumbnail;
    int m_experiencePercent;
    int m_starCount;
    CardListPtr m_cards;
    int m_action;
    int m_userRoles;
    int m_userStatus;
};

// Shared ownership: the player lives until the last PlayerPtr to it is gone.
typedef boost::shared_ptr<Player> PlayerPtr;

#endif
