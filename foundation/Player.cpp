/*
 * Stores the figures of one participant and hands them back unchanged, with two exceptions: the
 * nick is bounded when it is set, and GetUserKey derives a text from the id and the user name.
 * Setters neither check ranges nor notify anyone, so a view has to read the getters again after a
 * change. There is no locking either, so threads that share a player need their own agreement on
 * who writes.
 */
#include "Player.h"

#include "MessageCipher.h"
#include "ServerText.h"

// Numbers start at 0 and flags at false, except the thumbnail, which starts at 1. The strings and
// the card list are not named here and get their default-constructed values.
Player::Player()
    : m_playerId(0),
      m_balance(0),
      m_betAmount(0),
      m_userExperience(0),
      m_dealer(false),
      m_userAccPoints(0),
      m_userRank(0),
      m_userLevel(0),
      m_userContribution(0),
      m_userMoney(0),
      m_inGame(false),
      m_fold(false),
      m_allIn(false),
      m_acted(false),
      m_userThumbnail(1),
      m_experiencePercent(0),
      m_starCount(0),
      m_action(0),
      m_userRoles(0),
      m_userStatus(0)
{
}

// Player 42 with the user name "ann" gives "42_ann". The key follows the current id and name, so
// it changes when either is set again; callers should ask for it after both are filled in.
QString Player::GetUserKey(bool encrypt) const
{
    // The two-argument arg() replaces both markers in one pass, so a user name that itself
    // contains "%1" or "%2" goes into the key as it is.
    const QString key = QString("%1_%2").arg(QString::number(m_playerId), m_userName);
    return encrypt ? GetMessageCipher().EncryptMessage(key) : key;
}

qint64 Player::GetPlayerId() const { return m_playerId; }
void Player::SetPlayerId(qint64 value) { m_playerId = value; }
QString Player::GetUserName() const { return m_userName; }
void Player::SetUserName(const QString &value) { m_userName = value; }
QString Player::GetUserNick() const { return m_userNick; }
// The nick goes through ServerText::Bounded with NameLength before it is stored, so GetUserNick
// can differ from the value passed in. The user name is kept as given, because GetUserKey builds
// the key from it.
void Player::SetUserNick(const QString &value) { m_userNick = ServerText::Bounded(value, ServerText::NameLength); }
qint64 Player::GetBalance() const { return m_balance; }
void Player::SetBalance(qint64 value) { m_balance = value; }
qint64 Player::GetBetAmount() const { return m_betAmount; }
void Player::SetBetAmount(qint64 value) { m_betAmount = value; }
QString Player::GetUserGeoip() const { return m_userGeoip; }
void Player::SetUserGeoip(const QString &value) { m_userGeoip = value; }
qint64 Player::GetUserExperience() const { return m_userExperience; }
void Player::SetUserExperience(qint64 value) { m_userExperience = value; }
bool Player::IsDealer() const { return m_dealer; }
void Player::SetDealer(bool value) { m_dealer = value; }
int Player::GetUserAccPoints() const { return m_userAccPoints; }
void Player::SetUserAccPoints(int value) { m_userAccPoints = value; }
int Player::GetUserRank() const { return m_userRank; }
void Player::SetUserRank(int value) { m_userRank = value; }
int Player::GetUserLevel() const { return m_userLevel; }
void Player::SetUserLevel(int value) { m_userLevel = value; }
int Player::GetUserContribution() const { return m_userContribution; }
void Player::SetUserContribution(int value) { m_userContribution = value; }
qint64 Player::GetUserMoney() const { return m_userMoney; }
void Player::SetUserMoney(qint64 value) { m_userMoney = value; }
bool Player::IsInGame() const { return m_inGame; }
void Player::SetInGame(bool value) { m_inGame = value; }
bool Player::IsFold() const { return m_fold; }
void Player::SetFold(bool value) { m_fold = value; }
bool Player::IsAllIn() const { return m_allIn; }
void Player::SetAllIn(bool value) { m_allIn = value; }
bool Player::HasActed() const { return m_acted; }
void Player::SetActed(bool value) { m_acted = value; }
int Player::GetUserThumbnail() const { return m_userThumbnail; }
void Player::SetUserThumbnail(int value) { m_userThumbnail = value; }
int Player::GetExperiencePercent() const { return m_experiencePercent; }
void Player::SetExperiencePercent(int value) { m_experiencePercent = value; }
int Player::GetStarCount() const { return m_starCount; }
void Player::SetStarCount(int value) { m_starCount = value; }
CardListPtr Player::GetCards() const { return m_cards; }
// Stores the pointer object as passed; the cards themselves are not copied by this class.
void Player::SetCards(const CardListPtr &value) { m_cards = value; }
int Player::GetAction() const { return m_action; }
void Player::SetAction(int value) { m_action = value; }
int Player::GetUserRoles() const { return m_userRoles; }
void Player::SetUserRoles(int value) { m_userRoles = value; }
int Player::GetUserStatus() const { return m_userStatus; }
void Player::SetUserStatus(int value) { m_userStatus = value; }
