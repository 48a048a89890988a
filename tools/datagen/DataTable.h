#ifndef DATATABLE_H
#define DATATABLE_H

#include <QList>
#include <QRgb>
#include <QString>

// How a picture is drawn.
enum class Kind
{
    Felt,        // the oval table: felt in colour, rail in accent
    Room,        // the window around the table
    Backdrop,    // a window or panel background; text is an optional title
    Strip,       // a horizontal title strip
    Button,      // a rounded button face; text is drawn as its caption
    Tab,         // a button rounded at the top only
    Panel,       // a framed area (text fields, pot box, chat)
    Plate,       // a seat's name plate; state 1 is the highlighted one
    Line,        // a separator
    Logo,        // the product's mark; text is the word drawn
    Icon,        // a round message icon; text is its sign
    Star,        // a level star in colour
    Puck,        // the dealer button
    Avatar,      // a stock player picture
    CardFace,    // state is the file number 0 to 51
    CardBack,
    Fold,        // state face-down cards, dimmed
    Chip,        // state is the chip's value
    Digit,       // a clock digit; state 10 is the colon
    Arrow,       // text "up", "down" or "right"
    Grip,        // a scroll-bar handle
    Speaker,     // text "on" or "off"
    SeatFree,    // the empty-seat sign
    Badge,       // the certification mark
    Mail,        // the new-mail sign
    Groove,      // the slider's ruler
    Thumb,       // the slider's handle
    Bar,         // a horizontal bar (level bar background and fill)
    Marker,      // a small bullet
    Preview,     // a skin preview: felt colour on accent background
    Spinner,     // animated GIF: the loading spinner
    Emoticon     // animated GIF: text is the expression
};

struct PictureSpec
{
    QString path;   // below data/
    int width;
    int height;
    Kind kind;
    QRgb colour;
    QRgb accent;
    QString text;
    int state;
};

struct SoundSpec
{
    QString path;   // below data/
    double seconds;
    // Up to three partials: frequency in Hz (0 for none) and decay per second.
    double frequencies[3];
    double decay;
    double noise;   // share of noise in the sound, 0 to 1
    int hits;       // repeats within the sound
    double hitGap;  // seconds between repeats
};

QList<PictureSpec> PictureTable();
QList<SoundSpec> SoundTable();
// The emoticons under data/avatar/ and the page that offers them.
QStringList EmoticonNames();
QString EmoticonPage(const QStringList &names);

#endif
