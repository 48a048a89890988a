#ifndef PLAYPLACES_H
#define PLAYPLACES_H

#include <QPoint>
#include <QSize>
#include <QVariantMap>

// What the unattended plays know of the client's windows: their sizes, by
// which they are found on the X display, and places inside them to click;
// and how the stand-in's record names what it received and answered.
namespace PlayPlaces
{
const QSize kLoginWindow(501, 326);
const QSize kMessageDialog(344, 179);
const QSize kLobbyWindow(1024, 738);
const QSize kWelcomeWindow(710, 350);
const QSize kBuyInDialog(393, 332);
// Inside the buy-in dialog: its OK button.
const QPoint kBuyInOk(225, 309);
// Places inside the login window: the two fields; inside the message dialog:
// its OK button.
const QPoint kUserNameField(175, 259);
const QPoint kPasswordField(175, 281);
const QPoint kMessageOk(171, 154);
// Inside the lobby window: the tabs of its four lists.
const QPoint kTexasTab(113, 178);
const QPoint kOmahaTab(284, 178);
const QPoint kSngTab(455, 178);
const QPoint kContestTab(628, 178);
// The close button of the welcome page's window.
const QPoint kWelcomeClose(684, 12);
// Inside a nine-seat table window: seat 9's sit button (free at every
// Texas hold'em and Omaha table of the stand-in); inside a table window the
// wait-for-the-big-blind box.
const QPoint kSeat9(623, 135);
const QPoint kWaitForBigBlind(575, 621);
// The player lin.
const int kMe = 10001;

// A message the stand-in received.
inline bool IsGame(const QVariantMap &record, int id)
{
    return record.value("kind") == "game" && record.value("id").toInt() == id;
}

// The stand-in's answer to a message.
inline bool IsAnswer(const QVariantMap &record, int id, int status)
{
    return record.value("kind") == "answer" && record.value("id").toInt() == id &&
           record.value("status").toInt() == status;
}
}

#endif
