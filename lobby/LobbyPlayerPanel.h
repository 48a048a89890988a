#ifndef LOBBYPLAYERPANEL_H
#define LOBBYPLAYERPANEL_H

#include "Player.h"

#include <QObject>

class QLabel;
class QPixmap;
class QProgressBar;
namespace Ui
{
class GameLobbyWindow;
}

// The lobby's player panel: user name, nickname, money, experience, the
// experience bar, the six level stars and the avatar. Every text from the
// server is shown as plain text.
class LobbyPlayerPanel : public QObject
{
    Q_OBJECT
public:
    static const int STAR_COUNT = 6;

    LobbyPlayerPanel(Ui::GameLobbyWindow *form, QObject *parent = nullptr);

    // Names, figures and stars of the logged-in player.
    void ShowPlayer(const Player &player);
    // The account figures of a refresh; names and avatar stay.
    void RefreshFigures(const Player &player);

    void ResetLevelStars();
    // 1 to 6 silver stars, or 101 to 106 for 1 to 6 light ones; any other
    // count leaves the stars as they are.
    void SetStarCount(int count);
    // The picture of star 1 to 6.
    QString StarPicture(int star) const;

    // The downloaded avatar, scaled into the avatar's place.
    void ShowAvatar(const QPixmap &image);
    // A clipped avatar, shown as it is.
    void ShowClippedAvatar(const QPixmap &image);

    // The address of the player's avatar on the web host.
    static QString AvatarAddress(const Player &player);

private:
    Ui::GameLobbyWindow *m_form;
    // Entry 0 stays null, so star n is entry n.
    QLabel *m_stars[STAR_COUNT + 1];
    QString m_starPictures[STAR_COUNT + 1];
};

#endif
