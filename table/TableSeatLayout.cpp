/*
 * Places the seats' widgets for each table size and dresses them, the table and its buttons in the
 * current skin. It works on the labels, buttons and points of the shared TableSeatTables, where
 * the chip code reads the bet points written here. ShowPlayerSeats picks a layout, moves the seats
 * and then shows them; places given by the table's variant take precedence over the built-in ones.
 * Panel pictures are cached and have to be loaded again whenever the skin changes.
 */
#include "TableSeatLayout.h"

#include "ChipLabel.h"
#include "FunctionTrace.h"
#include "QImageButton.h"
#include "ResourcePaths.h"
#include "TableSeatTables.h"
#include "TableSkin.h"

#include <QDebug>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTime>

// The labels are looked up by object name and are null when the form has none; the methods that
// use them test for that.
TableSeatLayout::TableSeatLayout(QWidget *root, TableSeatTables &tables)
    : m_tables(tables),
      m_tableLabel(root->findChild<QLabel *>("label_table")),
      m_backgroundLabel(root->findChild<QLabel *>("label_background")),
      m_root(root)
{
}

void TableSeatLayout::LoadTableImages()
{
    if (QImageButton *minimize = m_root->findChild<QImageButton *>("btn_minimize"))
        minimize->SetImages(GetMinimizeButtonNormalImagePath(), GetMinimizeButtonHoverImagePath(),
                            GetMinimizeButtonClickImagePath(), QString());
    if (QImageButton *close = m_root->findChild<QImageButton *>("btn_close"))
        close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                         GetCloseButtonClickImagePath(), QString());
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat)
        SetFreeSeatImages(seat);
    LoadPanelPixmaps();
}

void TableSeatLayout::SetFreeSeatImages(int seat)
{
    if (TableSeatTables::IsSeat(seat) && m_tables.sitButtons[seat])
        m_tables.sitButtons[seat]->SetImages(GetSitButtonNormalImagePath(), GetSitButtonHoverImagePath(),
                                             GetSitButtonClickImagePath(), QString());
}

// The pictures are kept so that PanelPixmap need not read a file at each call. The argument true
// asks for the left side's picture.
void TableSeatLayout::LoadPanelPixmaps()
{
    m_leftPanelHighlightPixmap = QPixmap(GetSkinPlayerInfoHighlightImagePath(true));
    m_leftPanelPixmap = QPixmap(GetSkinPlayerInfoImagePath(true));
    m_rightPanelHighlightPixmap = QPixmap(GetSkinPlayerInfoHighlightImagePath(false));
    m_rightPanelPixmap = QPixmap(GetSkinPlayerInfoImagePath(false));
}

// The reference points to a member: it lives as long as this object, and its picture changes with
// the next LoadPanelPixmaps.
const QPixmap &TableSeatLayout::PanelPixmap(int seat, bool highlighted) const
{
    if (TableSeatTables::IsLeftSeat(seat))
        return highlighted ? m_leftPanelHighlightPixmap : m_leftPanelPixmap;
    return highlighted ? m_rightPanelHighlightPixmap : m_rightPanelPixmap;
}

void TableSeatLayout::ApplyTableSkin()
{
    TRACE_FUNCTION("ApplyTableSkin");
    if (m_tableLabel)
        m_tableLabel->setPixmap(QPixmap(GetSkinGameTableImagePath()));
    ShowBackground(QPixmap(GetSkinTableBackgroundImagePath()));
    const QString playerStyle = GetSkinPlayerTextStyle();
    const QString statusStyle = GetSkinStatusTextStyle();
    const QPixmap left(GetSkinPlayerInfoImagePath(true));
    const QPixmap right(GetSkinPlayerInfoImagePath(false));
    for (int seat = 1; seat <= TableSeatTables::SeatCount; ++seat) {
        if (m_tables.nameLabels[seat])
            m_tables.nameLabels[seat]->setStyleSheet(playerStyle);
        if (m_tables.cashLabels[seat])
            m_tables.cashLabels[seat]->setStyleSheet(playerStyle);
        if (m_tables.statusLabels[seat])
            m_tables.statusLabels[seat]->setStyleSheet(statusStyle);
        // Every panel gets the plain picture, whatever it showed before.
        if (m_tables.infoLabels[seat])
            m_tables.infoLabels[seat]->setPixmap(TableSeatTables::IsLeftSeat(seat) ? left : right);
    }
    // Without this, PanelPixmap would go on returning pictures of the previous skin.
    LoadPanelPixmaps();
}

void TableSeatLayout::ShowPlayerSeatDetail(int seat, bool visible)
{
    TRACE_FUNCTION("ShowPlayerSeatDetail");
    if (!TableSeatTables::IsSeat(seat)) {
        qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In ShowPlayerSeatDetail 1";
        return;
    }
    if (m_tables.seatPanels[seat])
        m_tables.seatPanels[seat]->setVisible(visible);
    // The number of card backs comes from the list itself, and empty entries are skipped.
    for (QLabel *back : m_tables.cardBackLabels[seat])
        if (back)
            back->setVisible(visible);
    if (m_tables.dealerButtons[seat])
        m_tables.dealerButtons[seat]->setVisible(visible);
    if (m_tables.betChipLabels[seat])
        m_tables.betChipLabels[seat]->setVisible(visible);
}

// The capacity is a code, not a number of seats: 1 stands for nine seats, 2 for six and 3 for two.
// Other values change nothing, and only 0 is logged. Seats outside the chosen list are not hidden
// here.
void TableSeatLayout::ShowPlayerSeats(int capacity)
{
    TRACE_FUNCTION("ShowPlayerSeats");
    QList<int> seats;
    switch (capacity) {
    case 0:
        qDebug().noquote() << QTime::currentTime().toString("hh:mm:ss") + " : In ShowPlayerSeats 1";
        return;
    // The full table has no layout step; its seats stay where they are.
    case 1:
        seats = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        break;
    case 2:
        LayoutSixSeats();
        seats = {1, 2, 4, 6, 8, 9};
        break;
    case 3:
        LayoutTwoSeats();
        seats = {2, 8};
        break;
    default:
        return;
    }
    for (int seat : seats)
        ShowPlayerSeatDetail(seat, true);
}

// The seat is used as an index unchecked, so callers must pass a valid one. Only widgets move: the
// caller has to set betChipPoints too, or the next PlaceBetChipLabel would take the chips back to
// the old place.
void TableSeatLayout::MoveSeat(int seat, const QPoint &panel, const QPoint &puck, const QPoint &betChips)
{
    if (m_tables.seatPanels[seat])
        m_tables.seatPanels[seat]->move(panel);
    if (m_tables.dealerButtons[seat])
        m_tables.dealerButtons[seat]->move(puck);
    if (m_tables.betChipLabels[seat])
        m_tables.betChipLabels[seat]->move(betChips);
}

void TableSeatLayout::PlaceSeats(const QVector<GameTableWindowVariant::SeatPlace> &places)
{
    for (const GameTableWindowVariant::SeatPlace &place : places) {
        if (!TableSeatTables::IsSeat(place.seat))
            continue;
        MoveSeat(place.seat, place.panel, place.puck, place.betChips);
        QVector<QRect> &rects = m_tables.cardBackRects[place.seat];
        // The shorter of the two lists sets the limit: surplus places are ignored and surplus
        // rectangles keep their old values. A rectangle is updated even when its card has no
        // label.
        for (int card = 0; card < rects.size() && card < place.cardBacks.size(); ++card) {
            rects[card] = QRect(place.cardBacks[card], QSize(20, 27));
            if (card < m_tables.cardBackLabels[place.seat].size() && m_tables.cardBackLabels[place.seat][card])
                m_tables.cardBackLabels[place.seat][card]->move(place.cardBacks[card]);
        }
        // betChips is where the label stands now, while betChipHome is the point later bets are
        // placed from.
        m_tables.betChipPoints[place.seat] = place.betChipHome;
    }
}

void TableSeatLayout::LayoutTwoSeats()
{
    // Places from the variant replace the whole built-in layout below, including card backs and
    // bet points.
    if (!m_tables.variant.twoSeatPlaces.isEmpty()) {
        PlaceSeats(m_tables.variant.twoSeatPlaces);
        return;
    }
    MoveSeat(2, QPoint(1, 229), QPoint(145, 220), QPoint(180, 261));
    MoveSeat(8, QPoint(637, 229), QPoint(630, 220), QPoint(546, 261));
    // Seat 2's second card stands 4 px right and 5 px down, seat 8's 4 and 4.
    const QPoint firstBacks[2] = {QPoint(157, 256), QPoint(613, 256)};
    const QPoint secondBacks[2] = {QPoint(161, 261), QPoint(617, 260)};
    const int seats[2] = {2, 8};
    // For seat 8 the home point is the right edge of the stack, because PlaceBetChipLabel
    // subtracts the width from seat 6 on. The label was moved to x 546 above, which fits a stack
    // 70 wide: 616 - 70.
    const QPoint betPoints[2] = {QPoint(180, 261), QPoint(616, 261)};
    for (int i = 0; i < 2; ++i) {
        const int seat = seats[i];
        QVector<QRect> &rects = m_tables.cardBackRects[seat];
        for (int card = 0; card < rects.size(); ++card) {
            // Card 0 and card 1 have fixed places, and each further card goes one step on from
            // card 1. With a step of (4, 5), seat 2's third card would stand at (165, 266).
            const QPoint place = card == 0 ? firstBacks[i]
                                           : secondBacks[i] + m_tables.variant.cardBackStep * (card - 1);
            rects[card] = QRect(place, QSize(20, 27));
            if (card < m_tables.cardBackLabels[seat].size() && m_tables.cardBackLabels[seat][card])
                m_tables.cardBackLabels[seat][card]->move(place);
        }
        m_tables.betChipPoints[seat] = betPoints[i];
    }
}

void TableSeatLayout::LayoutSixSeats()
{
    // Seats 2 and 8 stand as on the two-seat table. This runs first so that the variant's six-seat
    // places can still override them.
    LayoutTwoSeats();
    if (!m_tables.variant.sixSeatPlaces.isEmpty()) {
        PlaceSeats(m_tables.variant.sixSeatPlaces);
        return;
    }
    MoveSeat(4, QPoint(147, 370), QPoint(210, 379), QPoint(275, 334));
    MoveSeat(6, QPoint(492, 370), QPoint(567, 379), QPoint(459, 334));
    // Seat 4's home is its label's place. Seat 6 counts from the right edge, like seat 8, so its
    // home lies 70 further right than the label.
    m_tables.betChipPoints[4] = QPoint(275, 334);
    m_tables.betChipPoints[6] = QPoint(529, 334);
}

void TableSeatLayout::SetTableBackground(const QPixmap *pixmap)
{
    // A missing or empty picture leaves the present background as it is.
    if (pixmap && !pixmap->isNull())
        ShowBackground(*pixmap);
}

namespace
{
bool CoversOpaquely(const QPixmap &pixmap, const QSize &area)
{
    // A picture smaller than the area leaves part of it uncovered, however opaque it is.
    if (pixmap.width() < area.width() || pixmap.height() < area.height())
        return false;
    // Without an alpha channel the scan of every pixel is spared.
    if (!pixmap.hasAlphaChannel())
        return true;
    // In this format each pixel is one QRgb, so a scan line can be read as an array of them. A
    // single pixel with alpha 254 is enough for a no.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}
}

// The background fills the whole table area. When it hides everything under
// it, the area's frame and the window's own background are not painted again
// with every frame, which is most of what a frame of the table costs.
void TableSeatLayout::ShowBackground(const QPixmap &pixmap)
{
    if (!m_backgroundLabel)
        return;
    m_backgroundLabel->setPixmap(pixmap);
    // The attribute promises Qt that the label paints all its pixels; set for a picture with gaps,
    // it would leave stale content showing there. It is decided again for each picture, from the
    // label's size at that moment.
    m_backgroundLabel->setAttribute(Qt::WA_OpaquePaintEvent, CoversOpaquely(pixmap, m_backgroundLabel->size()));
}
