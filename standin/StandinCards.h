#ifndef STANDINCARDS_H
#define STANDINCARDS_H

#include <QList>
#include <QRandomGenerator>
#include <QVariantList>

// One playing card as the game server sends it: CARD_COLOR 1 to 4 (one per
// suit) and CARD_NUMBER 2 to 14 (the ace high).
struct StandinCard
{
    int color = 0;
    int number = 0;

    bool operator==(const StandinCard &other) const { return color == other.color && number == other.number; }
    bool operator!=(const StandinCard &other) const { return !(*this == other); }
    bool IsValid() const { return color >= 1 && color <= 4 && number >= 2 && number <= 14; }
};

typedef QList<StandinCard> StandinCards;

namespace StandinCardText
{
// The list as a message carries it: {CARD_COLOR, CARD_NUMBER} objects.
QVariantList ToWire(const StandinCards &cards);
// "As", "Td", "9c" ...: suits h, d, c, s are the colours 1 to 4.
StandinCard Parse(const QString &text);
StandinCards ParseList(const QString &texts);
QString Name(const StandinCard &card);
}

// The cards of one table: a full deck shuffled by the table's own random
// generator, so that a seed gives the same hands every run.
class StandinDeck
{
public:
    explicit StandinDeck(quint32 seed = 1);

    void Reseed(quint32 seed);
    // A freshly shuffled deck of 52. Cards listed in first come first, in
    // that order; the rest follow shuffled.
    void Shuffle(const StandinCards &first = StandinCards());
    // The next card; an invalid card once the deck is used up.
    StandinCard Draw();
    int Left() const { return m_cards.size() - m_next; }
    QRandomGenerator &Random() { return m_random; }

private:
    QRandomGenerator m_random;
    StandinCards m_cards;
    int m_next;
};

#endif
