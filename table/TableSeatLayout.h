#ifndef TABLESEATLAYOUT_H
#define TABLESEATLAYOUT_H

#include "GameTableWindowVariant.h"

#include <QPixmap>
#include <QVector>

class QLabel;
class QWidget;
struct TableSeatTables;

// Which seats a table shows and where they stand (nine, six or two seats),
// the pictures of the window frame and of free seats, and the table skin.
class TableSeatLayout
{
public:
    // root holds the form's widgets; the tables are filled already.
    TableSeatLayout(QWidget *root, TableSeatTables &tables);

    void LoadTableImages();
    void ApplyTableSkin();
    void ShowPlayerSeatDetail(int seat, bool visible);
    // capacity: the table's GAME_CAPACITY code, 1 nine seats, 2 six, 3 two.
    void ShowPlayerSeats(int capacity);
    // A null or empty picture keeps the current background.
    void SetTableBackground(const QPixmap *pixmap);
    // The free-seat pictures on a seat's sit button.
    void SetFreeSeatImages(int seat);

    const QPixmap &PanelPixmap(int seat, bool highlighted) const;

private:
    void LayoutTwoSeats();
    void LayoutSixSeats();
    void MoveSeat(int seat, const QPoint &panel, const QPoint &puck, const QPoint &betChips);
    void PlaceSeats(const QVector<GameTableWindowVariant::SeatPlace> &places);
    void LoadPanelPixmaps();
    void ShowBackground(const QPixmap &pixmap);

    TableSeatTables &m_tables;
    QLabel *m_tableLabel;
    QLabel *m_backgroundLabel;
    QWidget *m_root;
    QPixmap m_leftPanelHighlightPixmap;
    QPixmap m_leftPanelPixmap;
    QPixmap m_rightPanelHighlightPixmap;
    QPixmap m_rightPanelPixmap;
};

#endif
