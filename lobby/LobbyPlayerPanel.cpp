/*
 * Writes a player's data into the labels of the lobby form, which the panel borrows and does not
 * delete. The form's labels must exist before the panel is built, because the constructor copies
 * the star labels into an array. ShowPlayer sets the names and goes on through RefreshFigures to
 * SetStarCount. The path of each star's picture is kept beside its label, since a pixmap does not
 * tell which file it came from.
 */
#include "LobbyPlayerPanel.h"

#include "FunctionTrace.h"
#include "ResourcePaths.h"
#include "ServerText.h"
#include "WebPageUrls.h"
#include "ui_GameLobbyWindow.h"

#include <QPixmap>

LobbyPlayerPanel::LobbyPlayerPanel(Ui::GameLobbyWindow *form, QObject *parent) : QObject(parent), m_form(form)
{
    m_stars[0] = nullptr;
    m_stars[1] = form->label_star1;
    m_stars[2] = form->label_star2;
    m_stars[3] = form->label_star3;
    m_stars[4] = form->label_star4;
    m_stars[5] = form->label_star5;
    m_stars[6] = form->label_star6;
    // A label left on automatic detection would render a nickname such as "<b>x</b>" as bold text
    // instead of showing its characters.
    for (QLabel *label : {form->label_username, form->label_name, form->label_money, form->label_experience})
        label->setTextFormat(Qt::PlainText);
}

void LobbyPlayerPanel::ShowPlayer(const Player &player)
{
    m_form->label_username->setText(ServerText::Bounded(player.GetUserName(), ServerText::NameLength));
    m_form->label_name->setText(player.GetUserNick());
    RefreshFigures(player);
}

void LobbyPlayerPanel::RefreshFigures(const Player &player)
{
    m_form->label_money->setText(QString::number(player.GetUserMoney()));
    m_form->label_experience->setText(QString::number(player.GetUserExperience()));
    SetStarCount(player.GetStarCount());
    m_form->label_level_background->setValue(player.GetExperiencePercent());
    // Paints the bar at once instead of waiting for the event loop.
    m_form->label_level_background->repaint();
}

void LobbyPlayerPanel::ResetLevelStars()
{
    TRACE_FUNCTION("ResetLevelStars");
    const QString dark = GetUserLevelDarkImagePath();
    for (int star = 1; star <= STAR_COUNT; ++star) {
        m_stars[star]->setPixmap(QPixmap(dark));
        m_starPictures[star] = dark;
    }
}

void LobbyPlayerPanel::SetStarCount(int count)
{
    TRACE_FUNCTION("SetStarCount");
    int lit = 0;
    QString picture;
    // A count of 3 lights stars 1 to 3 in silver, and 104 gives 104 - 100 = 4 light ones. Counts
    // such as 0, 7 or 107 return before the reset, so only ResetLevelStars makes all the stars
    // dark.
    if (count >= 1 && count <= STAR_COUNT) {
        lit = count;
        picture = GetUserLevelSilverImagePath();
    } else if (count >= 101 && count <= 100 + STAR_COUNT) {
        lit = count - 100;
        picture = GetUserLevelLightImagePath();
    } else {
        return;
    }
    // Darkening all six first clears what a higher count left: going from 5 to 2, stars 3 to 5
    // turn dark.
    ResetLevelStars();
    const QPixmap pixmap(picture);
    for (int star = 1; star <= lit; ++star) {
        m_stars[star]->setPixmap(pixmap);
        m_starPictures[star] = picture;
    }
}

QString LobbyPlayerPanel::StarPicture(int star) const
{
    // Empty for a number outside 1 to 6, and for a star whose picture has not been set yet.
    return star >= 1 && star <= STAR_COUNT ? m_starPictures[star] : QString();
}

void LobbyPlayerPanel::ShowAvatar(const QPixmap &image)
{
    QLabel *avatar = m_form->label_usericon;
    // A null image is passed on unscaled and empties the label. Otherwise the proportions stay:
    // 200 by 100 in a place of 50 by 50 becomes 50 by 25.
    avatar->setPixmap(image.isNull() ? image
                                     : image.scaled(avatar->width(), avatar->height(), Qt::KeepAspectRatio,
                                                    Qt::FastTransformation));
}

void LobbyPlayerPanel::ShowClippedAvatar(const QPixmap &image)
{
    m_form->label_usericon->setPixmap(image);
}

QString LobbyPlayerPanel::AvatarAddress(const Player &player)
{
    return WebPageUrls::AvatarUrl(player.GetPlayerId(), player.GetUserName(), player.GetUserThumbnail());
}
