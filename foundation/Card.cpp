/*
 * Stores the colour and number unchecked and returns them unchanged.
 */
#include "Card.h"

Card::Card(int colour, int number)
    : m_colour(colour), m_number(number)
{
}

int Card::GetCardColor() const
{
    return m_colour;
}

int Card::GetCardNumber() const
{
    return m_number;
}
