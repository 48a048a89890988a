#ifndef SERVERTEXT_H
#define SERVERTEXT_H

#include <QString>

// Texts from a server or from other players, bounded before they are laid
// out. A line may be of any size; laying out a megabyte of text, above all
// one unbroken word, holds the GUI thread for seconds to minutes, and every
// table, count-down and the lobby with it. What is shown is cut to a length
// a player reads, and the cut is marked with "…".
namespace ServerText
{
// A nickname, a table's or a tournament's name, a short field of a row.
const int NameLength = 100;
// A chat or hand-history line, a notice, a message in a dialog.
const int LineLength = 2000;
// A line as HTML, with room for the pictures of a whole chat input of
// emoticons.
const int MarkupLength = 8000;
// An information text of many lines.
const int PageLength = 20000;

// The mark of a text cut short.
const QChar CutMark(0x2026);

// text as it is when it has at most length characters; else its first
// characters with "…", length in all, never cutting a character in two.
QString Bounded(const QString &text, int length);
}

#endif
