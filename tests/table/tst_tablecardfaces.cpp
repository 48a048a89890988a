// The hole cards as a player reads them at both table windows: each face
// lies partly under the next one (and, at the Omaha table, under the seat's
// plate), so a face's index, its rank above its suit, must sit whole in the
// strip of the face that stays in sight.
#include "Card.h"
#include "GameTableWindow.h"
#include "PresentedTableWindows.h"
#include "ResourcePaths.h"
#include "TableTestSupport.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

using namespace TableTest;

namespace
{
const int SEAT = 3;

// Ink: any pixel clearly darker or more coloured than the face's paper.
bool Ink(QRgb pixel)
{
    return qAlpha(pixel) > 128 && (qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200);
}

// The box of the face's index: the ink of its upper left part, where
// neither the border nor the big pip or court letter in the middle lie.
QRect IndexBox(const QImage &face)
{
    // The middle's box, with the pixel its frame's edge smears into.
    const int pipLeft = int(face.width() * 0.36) - 2;
    const int pipTop = int(face.height() * 0.38) - 1;
    QRect box;
    for (int y = 2; y < face.height() / 2; ++y) {
        for (int x = 2; x < face.width() - 3; ++x) {
            if (x >= pipLeft && y >= pipTop)
                continue;
            if (Ink(face.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct Shown
{
    QRect index;
    int strip = 0;   // the width of the face left in sight by the next one
    int visibleHeight = 0;
};
}

class TestTableCardFaces : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

    // Deals the card to my seat as both of the seat's first two faces and
    // reads the first one.
    Shown Show(GameTableWindow *window, int colour, int number, int holeCards)
    {
        CardListPtr cards(new CardList);
        for (int i = 0; i < holeCards; ++i)
            cards->append(CardPtr(new Card(colour, number)));
        static_cast<IGameTableView *>(window)->ShowPlayerCards(SEAT, cards);
        QLabel *first = window->findChild<QLabel *>(QString("big_thumbnail%1a").arg(SEAT));
        QLabel *second = window->findChild<QLabel *>(QString("big_thumbnail%1b").arg(SEAT));
        Shown shown;
        if (!first || !second)
            return shown;
        const QImage face = first->pixmap(Qt::ReturnByValue).toImage().scaled(first->size());
        shown.index = IndexBox(face);
        shown.strip = second->x() - first->x();
        // What of the face the seat's plate leaves above it, when the plate
        // lies over the faces.
        shown.visibleHeight = first->height();
        QLabel *plate = window->findChild<QLabel *>(QString("label_info%1").arg(SEAT));
        if (plate && plate->parentWidget() == first->parentWidget()) {
            const QWidgetList stack = first->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            if (stack.indexOf(plate) > stack.indexOf(first))
                shown.visibleHeight = plate->y() - first->y();
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        SetUpWindowProcess(m_web);
    }

    void indexInSight_data() { AddBothGames(); }

    void indexInSight()
    {
        QFETCH(bool, omaha);
        boost::shared_ptr<GameTableWindow> window = CreateTableWindow(omaha);
        const int holeCards = omaha ? 4 : 2;
        for (int colour = 1; colour <= 4; ++colour) {
            for (int number = 2; number <= 14; ++number) {
                const Shown shown = Show(window.get(), colour, number, holeCards);
                const QString card = QString("card %1:%2, index %3,%4 %5x%6, strip %7, in sight %8")
                                         .arg(colour).arg(number)
                                         .arg(shown.index.x()).arg(shown.index.y())
                                         .arg(shown.index.width()).arg(shown.index.height())
                                         .arg(shown.strip).arg(shown.visibleHeight);
                QVERIFY2(shown.strip > 0, qPrintable(card));
                // Rank and suit are both there, one above the other.
                QVERIFY2(shown.index.height() >= 20, qPrintable(card));
                // Whole in the strip, with a pixel to spare before the next face.
                QVERIFY2(shown.index.right() < shown.strip - 1, qPrintable(card));
                QVERIFY2(shown.index.bottom() < shown.visibleHeight, qPrintable(card));
            }
        }
    }
};

QTEST_MAIN(TestTableCardFaces)
#include "tst_tablecardfaces.moc"
