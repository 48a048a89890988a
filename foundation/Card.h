#ifndef CARD_H
#define CARD_H

#include <QList>
#include <boost/shared_ptr.hpp>

// One playing card: a suit colour 1 to 4 and a rank 2 to 14 (the ace is 14).
class Card
{
public:
    Card(int colour, int number);

    int GetCardColor() const;
    int GetCardNumber() const;

private:
    int m_colour;
    int m_number;
};

typedef boost::shared_ptr<Card> CardPtr;
typedef QList<CardPtr> CardList;
typedef boost::shared_ptr<CardList> CardListPtr;

#endif
