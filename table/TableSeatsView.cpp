/*
 * Turns table events into changes of the seat widgets, and clicks on seats into a request to sit
 * down or a player's page. The avatar URL remembered for a seat decides whether a new picture is
 * fetched and whether one arriving late is still wanted. Betting actions pass through
 * SetActionText, which remembers the labels of the last seat to act so that the next action can
 * give that seat its name back. The seat tables must be filled before this object is built, and
 * RenewAwayTimer must have run before an away notice can expire by itself.
 */
#include "TableSeatsView.h"

#include "ChipLabel.h"
#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "QImageButton.h"
#include "RemoteImageHelper.h"
#include "ResourcePaths.h"
#include "SessionData.h"
#include "SoundPlayback.h"
#include "StringMd5.h"
#include "TableCardsView.h"
#include "TableChipsView.h"
#include "TableSeatLayout.h"
#include "TableSeatTables.h"
#include "TableWindowHost.h"
#include "WebPageUrls.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace
{
// Returns true for a seat outside 1 to 9 and logs the caller's name. Callers leave at once then,
// as the seat is used unchecked as an array index afterwards.
bool Refuse(int seat, const char *name)
{
    if (TableSeatTables::IsSeat(seat))
        return false;
    qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In " + name + " 1";
    return true;
}
}

// The five collaborators are kept as references, so they must outlive this object.
TableSeatsView::TableSeatsView(TableSeatTables &tables, TableWindowHost &host, TableSeatLayout &layout,
                               TableCardsView &cards, TableChipsView &chips, QObject *parent)
    : QObject(parent), m_tables(tables), m_host(host), m_layout(layout), m_cards(cards), m_chips(chips)
{
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        // Each seat has its own downloader, so fetches for different seats do not share one. Entry
        // 0 stays empty.
        m_avatarDownloaders[seat].reset(new RemoteImageHelper);
        connect(m_avatarDownloaders[seat].get(), &RemoteImageHelper::ImageDownloaded, this,
                &TableSeatsView::OnImageDownloaded);
        // An empty URL means that no picture is expected for the seat.
        m_avatarUrls.insert(seat, QString());
        QObject::connect(m_tables.sitButtons[seat], &QAbstractButton::clicked, this, [this, seat] { OnSeatClicked(seat); });
        QObject::connect(m_tables.seatLabels[seat], &QAbstractButton::clicked, this, [this, seat] { OnSeatClicked(seat); });
    }
}

TableSeatsView::~TableSeatsView()
{
}

// A nonzero thumbnail number selects a stock picture. Otherwise the address is built from the
// first six characters of the key's hash, in pairs, and the player id: a hash starting with a1b2c3
// gives a1, b2 and c3.
QString TableSeatsView::AvatarUrl(const Player &player)
{
    const int thumbnail = player.GetUserThumbnail();
    if (thumbnail != 0)
        return WebPageUrls::StockAvatarUrl().arg(thumbnail);
    const QString hash = StringMd5(player.GetUserKey(false));
    return WebPageUrls::UploadedAvatarUrl()
        .arg(hash.mid(0, 2), hash.mid(2, 2), hash.mid(4, 2), QString::number(player.GetPlayerId()));
}

void TableSeatsView::SetPlayer(int seat, boost::shared_ptr<Player> player)
{
    TRACE_FUNCTION("SetPlayer");
    if (Refuse(seat, "SetPlayer") || !player)
        return;
    m_tables.statusLabels[seat]->hide();
    m_tables.seatLabels[seat]->hide();
    m_tables.nameLabels[seat]->setText(player->GetUserNick());
    m_tables.sitButtons[seat]->setToolTip(m_tables.variant.Translate("click to see personal information"));
    m_tables.cashLabels[seat]->setText(QString::number(player->GetBalance()));
    SetPlayerStars(seat, player->GetStarCount());
    ShowRoleMarks(seat, player->GetUserRoles());
    const QString url = AvatarUrl(*player);
    // Seating the same player again with an unchanged picture starts no new download and leaves
    // the shown avatar alone.
    if (url != m_avatarUrls.value(seat)) {
        // Stored before the download starts, because OnImageDownloaded drops a picture whose seat
        // has no URL.
        m_avatarUrls[seat] = url;
        // A taken seat never shows the free-seat picture, even when the
        // player's own never comes.
        ShowAvatar(seat, QPixmap(GetDefaultAvatarImagePath()));
        m_avatarDownloaders[seat]->Download(seat, url);
    }
}

// Fits the picture into 46 by 46 without distortion, so 92 by 46 becomes 46 by 23. The same result
// is passed for all three pixmaps of the button.
void TableSeatsView::ShowAvatar(int seat, const QPixmap &picture)
{
    const QPixmap scaled = picture.scaled(46, 46, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_tables.sitButtons[seat]->SetPixmaps(scaled, scaled, scaled, QString());
}

void TableSeatsView::OnImageDownloaded(int seat, boost::shared_ptr<QPixmap> picture)
{
    // When no usable picture arrives, the default avatar set by SetPlayer stays in place.
    if (Refuse(seat, "OnImageDownloaded") || !picture || picture->isNull())
        return;
    // The seat was emptied while the picture was on its way. A seat given to
    // someone else has its downloader fetch the newcomer's picture instead.
    if (m_avatarUrls.value(seat).isEmpty())
        return;
    ShowAvatar(seat, *picture);
}

// The number carries both metal and count: 1 to 6 are silver stars, 101 to 106 gold ones. So 4
// shows four silver stars and 103 shows three gold ones.
void TableSeatsView::SetPlayerStars(int seat, int stars)
{
    if (!TableSeatTables::IsSeat(seat))
        return;
    QString picture;
    int count = 0;
    if (stars >= 1 && stars <= 6) {
        picture = GetPlayerStarSilverImagePath();
        count = stars;
    } else if (stars >= 101 && stars <= 106) {
        picture = GetPlayerStarGoldImagePath();
        count = stars - 100;
    } else {
        return;
    }
    // All six labels are emptied first, otherwise going from five stars to two would leave three
    // old ones standing.
    ClearPlayerStars(seat);
    const QPixmap star(picture);
    for (int i = 0; i < count; ++i)
        m_tables.starLabels[seat][i]->setPixmap(star);
}

void TableSeatsView::ClearPlayerStars(int seat)
{
    if (!TableSeatTables::IsSeat(seat))
        return;
    for (QLabel *star : m_tables.starLabels[seat])
        star->setPixmap(QPixmap());
}

// Only bit 0 is tested, so roles 1 and 3 both show the mark. Nothing is hidden here;
// ClearPlayerSeat takes the mark away.
void TableSeatsView::ShowRoleMarks(int seat, int roles)
{
    if (roles & 1)
        ShowCertification(seat);
    // Bit 1 marks a role the table shows nothing for.
}

void TableSeatsView::ShowCertification(int seat)
{
    if (TableSeatTables::IsSeat(seat))
        m_tables.certificationLabels[seat]->show();
}

// The puck of the former dealer is not removed here, and its seat number is overwritten.
// ClearDealer therefore has to be called before the puck moves on.
void TableSeatsView::SetDealer(int seat)
{
    TRACE_FUNCTION("SetDealer");
    if (!TableSeatTables::IsSeat(seat))
        return;
    qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In SetDealer 1";
    m_tables.dealerButtons[seat]->setPixmap(QPixmap(GetDealerPuckImagePath()));
    m_dealerSeat = seat;
    PlaySoundFile(GetDealSoundPath());
}

// Takes the puck from the remembered seat but keeps the number, so GetDealerSeat still names the
// last dealer. Before the first SetDealer that number is 0 and nothing happens.
void TableSeatsView::ClearDealer()
{
    TRACE_FUNCTION("ClearDealer");
    if (!TableSeatTables::IsSeat(m_dealerSeat))
        return;
    qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In ClearDealer 1";
    m_tables.dealerButtons[m_dealerSeat]->setPixmap(QPixmap());
}

void TableSeatsView::SetSmallBlind(int seat, qint64 amount)
{
    TRACE_FUNCTION("SetSmallBlind");
    if (Refuse(seat, "SetSmallBlind"))
        return;
    // The host's bet for the seat grows by the blind, while the chip label is given the posted
    // amount itself together with the big blind.
    m_host.AddBetAmount(seat, amount);
    m_tables.betChipLabels[seat]->SetAmount(m_host.GetBigBlind(), amount);
    m_chips.PlaceBetChipLabel(seat);
}

void TableSeatsView::SetBigBlind(int seat, qint64 amount)
{
    TRACE_FUNCTION("SetBigBlind");
    if (Refuse(seat, "SetBigBlind"))
        return;
    m_host.AddBetAmount(seat, amount);
    m_tables.betChipLabels[seat]->SetAmount(m_host.GetBigBlind(), amount);
    m_chips.PlaceBetChipLabel(seat);
}

// Puts an action text in place of the player's name. The seat is not checked here, so callers must
// do that first. With becomesLast the former actor gets the name back: if seat 3 calls and seat 5
// then raises, seat 3 shows its name again and seat 5 shows the raise.
void TableSeatsView::SetActionText(int seat, const QString &text, const QString &sound, bool becomesLast)
{
    if (becomesLast) {
        // The former actor is restored before the new text is set. In the other order, a seat
        // acting twice in a row would lose its new text at once.
        if (m_lastActionNameLabel)
            m_lastActionNameLabel->show();
        if (m_lastActionStatusLabel) {
            m_lastActionStatusLabel->setText(QString());
            m_lastActionStatusLabel->hide();
        }
    }
    m_tables.nameLabels[seat]->hide();
    m_tables.statusLabels[seat]->setText(text);
    m_tables.statusLabels[seat]->show();
    m_tables.seatLabels[seat]->hide();
    if (!sound.isEmpty())
        PlaySoundFile(sound);
    if (becomesLast) {
        m_lastActionNameLabel = m_tables.nameLabels[seat];
        m_lastActionStatusLabel = m_tables.statusLabels[seat];
    }
}

void TableSeatsView::SetFoldPlayer(int seat)
{
    TRACE_FUNCTION("SetFoldPlayer");
    if (!TableSeatTables::IsSeat(seat))
        return;
    const bool mine = m_host.IsMySeat(seat);
    // Only the user's own seat gets the fold picture, and only when the variant supplies one.
    if (mine && m_tables.variant.foldImagePath)
        m_tables.foldLabels[seat]->setPixmap(QPixmap(m_tables.variant.foldImagePath()));
    m_cards.StartFoldAnimation(seat, mine);
    SetActionText(seat, m_tables.variant.Translate("Fold"), GetFoldSoundPath(), true);
}

void TableSeatsView::SetCallPlayer(int seat)
{
    TRACE_FUNCTION("SetCallPlayer");
    if (!Refuse(seat, "SetCallPlayer"))
        SetActionText(seat, m_tables.variant.Translate("Call"), GetBetSoundPath(), true);
}

void TableSeatsView::SetCheckPlayer(int seat)
{
    TRACE_FUNCTION("SetCheckPlayer");
    if (!Refuse(seat, "SetCheckPlayer"))
        SetActionText(seat, m_tables.variant.Translate("Check"), GetCheckSoundPath(), true);
}

void TableSeatsView::SetBetPlayer(int seat)
{
    TRACE_FUNCTION("SetBetPlayer");
    if (!Refuse(seat, "SetBetPlayer"))
        SetActionText(seat, m_tables.variant.Translate("Bet"), GetBetSoundPath(), true);
}

void TableSeatsView::SetRaisePlayer(int seat)
{
    TRACE_FUNCTION("SetRaisePlayer");
    if (!Refuse(seat, "SetRaisePlayer"))
        SetActionText(seat, m_tables.variant.Translate("Raise"), GetBetSoundPath(), true);
}

void TableSeatsView::SetAllInPlayer(int seat)
{
    TRACE_FUNCTION("SetAllInPlayer");
    // The empty sound path makes this action silent.
    if (!Refuse(seat, "SetAllInPlayer"))
        SetActionText(seat, m_tables.variant.Translate("All-In"), QString(), true);
}

void TableSeatsView::SetWinnerPlayer(int seat)
{
    TRACE_FUNCTION("SetWinnerPlayer");
    // A winner does not become the last actor, so several winners can be shown side by side
    // without one wiping out another.
    if (!Refuse(seat, "SetWinnerPlayer"))
        SetActionText(seat, m_tables.variant.Translate("Winner"), QString(), false);
}

// Ends the display of actions at all nine seats. An empty name marks a vacant seat, which gets its
// empty-seat text back.
void TableSeatsView::ClearPlayerActions()
{
    TRACE_FUNCTION("ClearPlayerActions");
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        m_tables.nameLabels[seat]->show();
        m_tables.statusLabels[seat]->setText(QString());
        if (m_tables.nameLabels[seat]->text().isEmpty()) {
            m_tables.statusLabels[seat]->hide();
            m_tables.seatLabels[seat]->show();
        }
    }
    // Forgotten so that the next action does not restore a seat that has been reset already.
    m_lastActionNameLabel = nullptr;
    m_lastActionStatusLabel = nullptr;
}

// The notice bypasses SetActionText, so it plays no sound and leaves the last actor as it was.
void TableSeatsView::SetPlayerAway(int seat)
{
    if (!TableSeatTables::IsSeat(seat))
        return;
    m_tables.nameLabels[seat]->hide();
    m_tables.statusLabels[seat]->setText(m_tables.variant.Translate("Away"));
    m_tables.statusLabels[seat]->show();
    // All seats share one timer, and each new notice restarts it. At 3000 ms, seat 2 going away at
    // 0 and seat 5 at 2000 both get their names back at 5000.
    if (m_awayTimer)
        m_awayTimer->start(m_awayDisplayMs);
}

void TableSeatsView::OnClearAwayTimeout()
{
    const QString away = m_tables.variant.Translate("Away");
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        QLabel *status = m_tables.statusLabels[seat];
        // The text is compared so that a seat which has acted since keeps its action on show.
        // isHidden tells only whether the label itself was hidden, so the test also works while
        // the whole window is not visible.
        if (!status->isHidden() && status->text() == away) {
            m_tables.nameLabels[seat]->show();
            status->hide();
        }
    }
}

// Deleting a null pointer does nothing, so the first call needs no special case. The new timer
// belongs to this object and does not run until SetPlayerAway starts it.
void TableSeatsView::RenewAwayTimer()
{
    delete m_awayTimer;
    m_awayTimer = new QTimer(this);
    m_awayTimer->setSingleShot(true);
    connect(m_awayTimer, &QTimer::timeout, this, &TableSeatsView::OnClearAwayTimeout);
}

// Each call draws one phase of the blinking and flips to the other, so the caller has to repeat
// it. The first call shows the highlighted frame. The phase is shared by all seats and carries
// over when the turn passes on.
void TableSeatsView::HighlightPlayer(int seat)
{
    TRACE_FUNCTION("HighlightPlayer");
    if (Refuse(seat, "HighlightPlayer"))
        return;
    m_tables.infoLabels[seat]->setPixmap(m_layout.PanelPixmap(seat, !m_highlightBlinkPhase));
    m_highlightBlinkPhase = !m_highlightBlinkPhase;
}

void TableSeatsView::UnHighlightPlayer(int seat)
{
    TRACE_FUNCTION("UnHighlightPlayer");
    if (Refuse(seat, "UnHighlightPlayer"))
        return;
    m_tables.infoLabels[seat]->setPixmap(m_layout.PanelPixmap(seat, false));
}

void TableSeatsView::UpdatePlayerBalance(int seat, qint64 chips)
{
    TRACE_FUNCTION("UpdatePlayerBalance");
    if (!Refuse(seat, "UpdatePlayerBalance"))
        m_tables.cashLabels[seat]->setText(QString::number(chips));
}

void TableSeatsView::OnSeatClicked(int seat)
{
    TRACE_FUNCTION("SitButtonClicked");
    // In a contest (any id but -1) clicks do nothing, not even on a taken seat.
    if (!TableSeatTables::IsSeat(seat) || m_contestId != -1 || !m_seatsClickable)
        return;
    if (m_host.IsSeatTaken(seat)) {
        OpenPlayerPage(seat);
        return;
    }
    const PlayerPtr me = SessionData::Instance().GetCurrentPlayer();
    // A user who already sits at this table cannot ask for a second seat. Without a current
    // player, id 0 is looked up.
    if (m_host.IsPlayerInTable(me ? me->GetPlayerId() : 0))
        return;
    emit SignalTakeSeat(seat);
}

void TableSeatsView::OpenPlayerPage(int seat)
{
    const GameTablePtr table = m_host.GetGameTable();
    // The player may have left since the click was judged, so a missing table or an empty position
    // simply opens nothing.
    const PlayerPtr player = table ? table->GetPlayerByPosition(seat) : PlayerPtr();
    if (player)
        LinkOpener::Instance().OpenInternalLink("/user/?userid=" + QString::number(player->GetPlayerId()));
}

// Gives the seat its free look: sit picture, no name, cash or puck. Bet chips, cards, stars and
// the certification mark are left to ClearPlayerSeat, which in turn does not touch the avatar or
// its URL.
void TableSeatsView::RemovePlayer(int seat)
{
    TRACE_FUNCTION("RemovePlayer");
    if (Refuse(seat, "RemovePlayer"))
        return;
    m_layout.SetFreeSeatImages(seat);
    // With the URL emptied, a picture still on its way is dropped, and the same player coming back
    // gets the avatar fetched again.
    m_avatarUrls[seat] = QString();
    m_tables.sitButtons[seat]->show();
    m_tables.nameLabels[seat]->setText(QString());
    m_tables.cashLabels[seat]->setText(QString());
    m_tables.dealerButtons[seat]->setPixmap(QPixmap());
    m_tables.statusLabels[seat]->setText(QString());
    m_tables.statusLabels[seat]->hide();
    m_tables.seatLabels[seat]->show();
}

// Clears what a player and a hand left at the seat, including chips, cards, stars and the
// certification mark. The sit picture and the remembered URL stay, so RemovePlayer or
// ResetEmptySeats is needed to free those.
void TableSeatsView::ClearPlayerSeat(int seat)
{
    TRACE_FUNCTION("ClearPlayerSeat");
    if (Refuse(seat, "ClearPlayerSeat"))
        return;
    m_tables.sitButtons[seat]->show();
    m_tables.nameLabels[seat]->setText(QString());
    m_tables.cashLabels[seat]->setText(QString());
    m_tables.dealerButtons[seat]->setPixmap(QPixmap());
    m_tables.betChipLabels[seat]->SetAmount(0, 0);
    m_tables.statusLabels[seat]->hide();
    m_tables.statusLabels[seat]->setText(QString());
    m_tables.seatLabels[seat]->show();
    m_tables.certificationLabels[seat]->hide();
    ClearPlayerStars(seat);
    for (QLabel *back : m_tables.cardBackLabels[seat])
        back->setPixmap(QPixmap());
    for (QLabel *face : m_tables.cardFaceLabels[seat])
        face->setPixmap(QPixmap());
    // Restacked last, once both card lists have been emptied of pictures.
    m_cards.RestackSeatCards(seat);
}

void TableSeatsView::ResetEmptySeats()
{
    TRACE_FUNCTION("ResetEmptySeats");
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        // Occupied seats keep picture and URL, so their avatars are not loaded again.
        if (m_host.IsSeatTaken(seat))
            continue;
        m_layout.SetFreeSeatImages(seat);
        m_avatarUrls[seat] = QString();
    }
}
