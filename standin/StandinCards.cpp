/*
 * Converts cards between text, numbers and message form, and deals them from a seeded deck. A deck
 * holds no cards until Shuffle fills it; Draw then moves an index forward and removes nothing.
 */
#include "StandinCards.h"

#include <QRegularExpression>
#include <QVariantMap>

namespace
{
// The position of each character is its card number: T stands at 10 and A at 14. The two leading
// marks fill the unused numbers 0 and 1.
const char kRanks[] = "??23456789TJQKA";
// The suit of each colour, as the client's card pictures have them.
const char kSuits[] = "?hdcs";
}

QVariantList StandinCardText::ToWire(const StandinCards &cards)
{
    QVariantList list;
    for (const StandinCard &card : cards)
        list.append(QVariantMap{{QStringLiteral("CARD_COLOR"), card.color}, {QStringLiteral("CARD_NUMBER"), card.number}});
    return list;
}

StandinCard StandinCardText::Parse(const QString &text)
{
    StandinCard card;
    if (text.size() != 2)
        return card;
    const int rank = QByteArray(kRanks).indexOf(text.at(0).toUpper().toLatin1());
    const int suit = QByteArray(kSuits).indexOf(text.at(1).toLower().toLatin1());
    // The lower bounds reject both a character that is not found (-1) and a typed question mark,
    // which matches the filler at 0.
    if (rank >= 2 && suit >= 1) {
        card.number = rank;
        card.color = suit;
    }
    return card;
}

// A word that cannot be read still adds an invalid card, so "As xx Td" gives three cards.
StandinCards StandinCardText::ParseList(const QString &texts)
{
    StandinCards cards;
    for (const QString &text : texts.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        cards.append(Parse(text));
    return cards;
}

QString StandinCardText::Name(const StandinCard &card)
{
    if (!card.IsValid())
        return QStringLiteral("??");
    return QString(QLatin1Char(kRanks[card.number])) + QLatin1Char(kSuits[card.color]);
}

StandinDeck::StandinDeck(quint32 seed)
    : m_random(seed)
    , m_next(0)
{
}

void StandinDeck::Reseed(quint32 seed)
{
    // Only the generator changes; cards already in the deck keep their order until the next
    // Shuffle.
    m_random.seed(seed);
}

void StandinDeck::Shuffle(const StandinCards &first)
{
    StandinCards rest;
    for (int color = 1; color <= 4; ++color) {
        for (int number = 2; number <= 14; ++number) {
            const StandinCard card{color, number};
            if (!first.contains(card))
                rest.append(card);
        }
    }
    // A Fisher-Yates shuffle: bounded(i + 1) gives 0 to i, so a card may also stay where it is.
    for (int i = rest.size() - 1; i > 0; --i)
        rest.swapItemsAt(i, int(m_random.bounded(quint32(i + 1))));
    m_cards.clear();
    // Invalid and repeated cards are skipped, which keeps the deck at 52: two valid cards in front
    // leave 50 in rest.
    for (const StandinCard &card : first) {
        if (card.IsValid() && !m_cards.contains(card))
            m_cards.append(card);
    }
    m_cards += rest;
    m_next = 0;
}

StandinCard StandinDeck::Draw()
{
    if (m_next >= m_cards.size())
        return StandinCard();
    return m_cards.at(m_next++);
}
