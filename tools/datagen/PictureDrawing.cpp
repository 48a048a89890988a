/*
 * Paints a picture from its specification with QPainter alone, using no image files. DrawPicture
 * is the way in: it makes a transparent canvas, sets up a smoothing painter and hands both to the
 * drawing function for the kind, while the two animated kinds make their own canvas for each
 * frame. The drawing functions share SuitPath for suit shapes, RoundedBox for shaded faces and
 * DrawText for fitted captions. These helpers leave their pen, brush or font set in the painter,
 * so code that follows them must set what it needs. Later shapes cover earlier ones, so the order
 * of calls in a function is part of its result.
 */
#include "PictureDrawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace
{
const char *const kFontFamily = "WenQuanYi Micro Hei";

// Goes through fromRgba because building a QColor straight from a QRgb drops the alpha, which
// DrawStrip and translucent specifications depend on.
QColor Colour(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

// Sizes are in pixels, not points, so text takes the same share of a picture whatever the screen
// resolution. The floor of 1 is there because Qt refuses a pixel size of zero or less.
QFont Font(int pixelSize, bool bold = true)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A font as large as fits the box for the text.
QFont FittingFont(const QString &text, const QRectF &box, double share = 0.8)
{
    // Starts at the given share of the box height and shrinks by one pixel until the text fits in
    // 92% of the width. A box 20 high with share 0.6 starts at 12. The smallest size tried is 7,
    // so long text in a very narrow box may still be wider than it; a start of 6 or less is used
    // as it is.
    int size = int(box.height() * share);
    QFont font = Font(size);
    while (size > 6) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= box.width() * 0.92)
            break;
        --size;
    }
    return font;
}

// Centres the text both ways; share is the largest part of the box height the font may take. Empty
// text returns before the font and pen are touched.
void DrawText(QPainter &p, const QRectF &box, const QString &text, QColor colour, double share = 0.6)
{
    if (text.isEmpty())
        return;
    p.setFont(FittingFont(text, box, share));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Light faces get dark grey text, dark ones near-white. DrawButton tests the same limit of 150 for
// its state 1 text, so the two have to change together.
QColor TextColourOn(QColor fill)
{
    return fill.lightness() > 150 ? QColor(0x40, 0x40, 0x40) : QColor(0xf0, 0xf0, 0xf0);
}

QPainterPath SuitPath(int suit, const QRectF &box)
{
    // 0 clubs, 1 diamonds, 2 hearts, 3 spades.
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    // Points are fractions of the box, so one outline serves the tiny card index as well as the
    // big pip. Some curve control points lie outside the box, but the curves themselves stay
    // within it.
    QPainterPath path;
    switch (suit) {
    case 0: {
        // The radius comes from the width alone, which keeps the three lobes circular when the box
        // isn't square.
        const double r = w * 0.24;
        path.addEllipse(QPointF(x + w / 2, y + h * 0.28), r, r);
        path.addEllipse(QPointF(x + w * 0.26, y + h * 0.56), r, r);
        path.addEllipse(QPointF(x + w * 0.74, y + h * 0.56), r, r);
        QPainterPath stem;
        stem.moveTo(x + w / 2, y + h * 0.45);
        stem.lineTo(x + w * 0.64, y + h);
        stem.lineTo(x + w * 0.36, y + h);
        stem.closeSubpath();
        path.addPath(stem);
        break;
    }
    case 1:
        path.moveTo(x + w / 2, y);
        path.lineTo(x + w * 0.9, y + h / 2);
        path.lineTo(x + w / 2, y + h);
        path.lineTo(x + w * 0.1, y + h / 2);
        path.closeSubpath();
        break;
    case 2:
        path.moveTo(x + w / 2, y + h);
        path.cubicTo(x - w * 0.1, y + h * 0.55, x + w * 0.05, y - h * 0.1, x + w / 2, y + h * 0.25);
        path.cubicTo(x + w * 0.95, y - h * 0.1, x + w * 1.1, y + h * 0.55, x + w / 2, y + h);
        break;
    // Numbers outside 0 to 2 all end here and give a spade.
    default: {
        path.moveTo(x + w / 2, y);
        path.cubicTo(x + w * 1.1, y + h * 0.45, x + w * 0.95, y + h * 0.95, x + w / 2, y + h * 0.68);
        path.cubicTo(x + w * 0.05, y + h * 0.95, x - w * 0.1, y + h * 0.45, x + w / 2, y);
        QPainterPath stem;
        stem.moveTo(x + w / 2, y + h * 0.6);
        stem.lineTo(x + w * 0.66, y + h);
        stem.lineTo(x + w * 0.34, y + h);
        stem.closeSubpath();
        path.addPath(stem);
        break;
    }
    }
    // The lobes, body and stem overlap, and the default odd-even rule would punch holes where they
    // do. Winding fill needs the parts to run the same way round; they all run clockwise here, so
    // a new part must as well.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QColor SuitColour(int suit)
{
    return (suit == 1 || suit == 2) ? QColor(0xc8, 0x1e, 0x1e) : QColor(0x18, 0x18, 0x18);
}

// Shades a face from lighter at the top to darker at the bottom, as if lit from above. An invalid
// border colour, such as a default QColor, means no outline.
void RoundedBox(QPainter &p, const QRectF &box, QColor fill, QColor border, double radius)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, fill.lighter(118));
    gradient.setColorAt(0.5, fill);
    gradient.setColorAt(1, fill.darker(125));
    p.setBrush(gradient);
    p.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
    // The half-pixel inset puts the centre of the one-pixel outline in the middle of a pixel row;
    // on whole coordinates smoothing would smear it over two rows. The same inset recurs
    // throughout the drawing functions.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void DrawFelt(QPainter &p, const PictureSpec &s)
{
    const QRectF all(0, 0, s.width, s.height);
    const QColor rail = Colour(s.accent);
    // The rail takes 7% of the height, but at least 6 pixels so it stays visible on small tables:
    // 400 high gives 28, 80 high gives 6.
    const double railWidth = qMax(6.0, s.height * 0.07);
    QLinearGradient railGradient(all.topLeft(), all.bottomLeft());
    railGradient.setColorAt(0, rail.lighter(160));
    railGradient.setColorAt(1, rail.darker(140));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(railGradient);
    // A corner radius of half the height turns both short ends into half circles, which makes the
    // table's outline. The felt and the line on it repeat this with their own heights.
    p.drawRoundedRect(all.adjusted(1, 1, -1, -1), s.height / 2.0, s.height / 2.0);

    const QRectF felt = all.adjusted(railWidth, railWidth, -railWidth, -railWidth);
    // The glow's radius is half the felt's width, so its darkest colour is reached at the left and
    // right ends, while the middle of the long sides stays brighter.
    QRadialGradient glow(felt.center(), felt.width() / 2);
    glow.setColorAt(0, Colour(s.colour).lighter(135));
    glow.setColorAt(1, Colour(s.colour).darker(130));
    p.setBrush(glow);
    p.setPen(QPen(QColor(0, 0, 0, 120), 2));
    p.drawRoundedRect(felt, felt.height() / 2, felt.height() / 2);

    // The betting line.
    const QRectF line = felt.adjusted(felt.height() * 0.12, felt.height() * 0.12, -felt.height() * 0.12,
                                      -felt.height() * 0.12);
    // Without clearing the brush, the line's shape would be filled with the glow again and cover
    // the felt.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    p.drawRoundedRect(line, line.height() / 2, line.height() / 2);

    if (!s.text.isEmpty()) {
        DrawText(p, felt, s.text, QColor(255, 230, 150), 0.28);
    } else {
        // With no text of its own the table gets a faint default caption, whose top lies 72% of
        // the way down the felt.
        p.setFont(Font(int(felt.height() * 0.09)));
        p.setPen(QColor(255, 255, 255, 45));
        p.drawText(felt.adjusted(0, felt.height() * 0.72, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("KARVEMO POKER"));
    }
}

void DrawRoom(QPainter &p, const PictureSpec &s)
{
    const QRectF all(0, 0, s.width, s.height);
    // The light sits above the middle, at 40% of the height. It keeps the main colour at 0.6 of
    // the radius and reaches the accent at the full radius; anything further out stays in the
    // accent.
    QRadialGradient light(QPointF(s.width / 2.0, s.height * 0.4), s.width * 0.75);
    light.setColorAt(0, Colour(s.colour).lighter(140));
    light.setColorAt(0.6, Colour(s.colour));
    light.setColorAt(1, Colour(s.accent));
    p.fillRect(all, light);
    // A faint pattern of suits.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 10));
    // Each suit is 22 by 24 in a 64-pixel cell, and the offset of 20 centres it there. Odd rows
    // shift by half a cell. The suit is column plus row modulo 4, so it changes along both
    // directions: the first one in row 1 starts at x = 32, column 0, and is suit 1, a diamond.
    const int step = 64;
    for (int y = 0; y < s.height; y += step)
        for (int x = (y / step) % 2 ? step / 2 : 0; x < s.width; x += step)
            p.drawPath(SuitPath((x / step + y / step) % 4, QRectF(x + 20, y + 20, 22, 24)));
}

void DrawBackdrop(QPainter &p, const PictureSpec &s)
{
    const QRectF all(0, 0, s.width, s.height);
    QLinearGradient gradient(all.topLeft(), all.bottomLeft());
    gradient.setColorAt(0, Colour(s.colour));
    gradient.setColorAt(1, Colour(s.accent));
    p.fillRect(all, gradient);
    p.setPen(QPen(Colour(s.colour).lighter(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    // The text is a switch here, not a caption: only "suits" adds anything, and other words are
    // not drawn.
    if (s.text == QLatin1String("suits")) {
        p.setPen(Qt::NoPen);
        // The row is sized by height only. Steps of 1.2 sizes and a last suit 0.9 wide make 4.5
        // sizes in all, starting 2.3 left of the centre. At height 100 a size is 42, so the row is
        // 189 wide and a narrower picture cuts it off.
        const double size = s.height * 0.42;
        for (int i = 0; i < 4; ++i) {
            QColor c = i == 1 || i == 2 ? QColor(200, 40, 40, 90) : QColor(255, 255, 255, 60);
            p.setBrush(c);
            p.drawPath(SuitPath(i, QRectF(s.width / 2.0 - 2.3 * size + i * 1.2 * size, s.height * 0.28, size * 0.9,
                                          size)));
        }
    }
}

void DrawStrip(QPainter &p, const PictureSpec &s)
{
    const QRectF all(0, 0, s.width, s.height);
    // A colour with zero alpha leaves the strip transparent, so only the caption is painted.
    if (qAlpha(s.colour) > 0) {
        QLinearGradient gradient(all.topLeft(), all.bottomLeft());
        gradient.setColorAt(0, Colour(s.colour).lighter(130));
        gradient.setColorAt(1, Colour(s.accent));
        p.fillRect(all, gradient);
        p.fillRect(QRectF(0, s.height - 1, s.width, 1), QColor(0, 0, 0, 120));
    }
    // The accent is both the lower end of the gradient and the caption's colour. An accent of 0
    // stands for a white caption and makes the gradient fade to transparent.
    DrawText(p, all, s.text, Colour(s.accent == 0 ? 0xffffffff : s.accent), 0.6);
}

void DrawButton(QPainter &p, const PictureSpec &s, bool tab)
{
    const QColor fill = Colour(s.colour);
    const QRectF box(0, 0, s.width, s.height);
    // The radius is 6 from a height of 18 up; lower buttons use a third of their height so the
    // corners don't meet.
    const double radius = qMin(6.0, s.height / 3.0);
    // State 0 has a dark edge, state 1 a light one, and any other state the yellow one. The gloss
    // and the yellow text below test for state 2 exactly, so a further state would need its own
    // handling there.
    QColor border = s.state == 0 ? fill.darker(150) : (s.state == 1 ? fill.lighter(150) : QColor(0xff, 0xd8, 0x00));
    if (tab) {
        QPainterPath path;
        // The shape runs past the bottom of the picture by one radius and the clip cuts that part
        // off. What remains has round corners at the top, straight sides, and no line along the
        // bottom, so the tab can join what lies below it.
        path.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, radius), radius, radius);
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, fill.lighter(120));
        gradient.setColorAt(1, fill.darker(115));
        p.setClipRect(box);
        p.setBrush(gradient);
        p.setPen(QPen(border, 1));
        p.drawPath(path);
        p.setClipping(false);
    } else {
        RoundedBox(p, box, fill, border, radius);
        // A gloss on the upper half.
        p.setPen(Qt::NoPen);
        // State 2 gets a weaker gloss, which makes the face look flatter than in the other states.
        p.setBrush(QColor(255, 255, 255, s.state == 2 ? 20 : 45));
        p.drawRoundedRect(box.adjusted(2, 2, -2, -s.height / 2.0), radius, radius);
    }
    // These two signs are drawn as strokes, which centre exactly and don't depend on a font. They
    // return early, so the state changes their border but not their colour.
    if (s.text == QLatin1String("x") || s.text == QLatin1String("-")) {
        const QPointF c = box.center();
        const double r = s.height * 0.22;
        p.setPen(QPen(QColor(240, 240, 240), 2, Qt::SolidLine, Qt::RoundCap));
        if (s.text == QLatin1String("x")) {
            p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        } else {
            p.drawLine(c + QPointF(-r, r * 0.6), c + QPointF(r, r * 0.6));
        }
        return;
    }
    QColor textColour = TextColourOn(fill);
    // State 1 goes to pure white only on a dark face; on a light one the dark grey from
    // TextColourOn stays, since white would be hard to read.
    if (s.state == 2)
        textColour = QColor(0xff, 0xd8, 0x00);
    else if (s.state == 1 && fill.lightness() <= 150)
        textColour = Qt::white;
    // Buttons over 60 high use a smaller share, or the caption would swell with the face: at
    // height 100 it starts from 22 pixels instead of 55.
    DrawText(p, box, s.text, textColour, s.height > 60 ? 0.22 : 0.55);
}

void DrawPanel(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 0, s.width, s.height);
    const QColor fill = Colour(s.colour);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, fill.lighter(108));
    gradient.setColorAt(1, fill.darker(108));
    p.setBrush(gradient);
    p.setPen(QPen(Colour(s.accent), 1));
    // The radius is a quarter of the shorter side, up to 8: a field 24 high gets 6. This keeps the
    // corners of thin panels from meeting.
    const double radius = qMin(8.0, qMin(s.width, s.height) / 4.0);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void DrawPlate(QPainter &p, const PictureSpec &s)
{
    // Together with the inset below, the outline runs 2 pixels inside the picture. That leaves
    // room for the outer 1.5 pixels of the thick state 1 border, which would otherwise be cut at
    // the edge.
    const QRectF box(1, 1, s.width - 2, s.height - 2);
    const QColor fill = Colour(s.colour);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, fill.lighter(140));
    gradient.setColorAt(1, fill);
    p.setBrush(gradient);
    p.setPen(QPen(Colour(s.accent), s.state == 1 ? 3 : 1.5));
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 9, 9);
}

void DrawLine(QPainter &p, const PictureSpec &s)
{
    // State 1 first fills the whole area with the accent and then lays a 2-pixel rule across the
    // middle. The rule fades because its ends have the same accent colour as the ground, not
    // because of transparency.
    if (s.state == 1) {
        // A gold rule fading out at both ends.
        QLinearGradient gradient(0, 0, s.width, 0);
        gradient.setColorAt(0, Colour(s.accent));
        gradient.setColorAt(0.5, Colour(s.colour));
        gradient.setColorAt(1, Colour(s.accent));
        p.fillRect(QRectF(0, 0, s.width, s.height), Colour(s.accent));
        p.fillRect(QRectF(0, s.height / 2.0 - 1, s.width, 2), gradient);
        return;
    }
    p.fillRect(QRectF(0, 0, s.width, s.height), Colour(s.colour));
    // Only narrow vertical separators get the light column on the right, which makes them look
    // engraved.
    if (s.width <= 2)
        p.fillRect(QRectF(s.width - 1, 0, 1, s.height), Colour(s.colour).lighter(160));
}

void DrawLogo(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 0, s.width, s.height);
    // A single character selects the round mark. The character itself isn't drawn; a spade in the
    // accent colour takes its place.
    if (s.text.size() == 1) {
        QRadialGradient gradient(box.center(), s.width / 2.0);
        gradient.setColorAt(0, Colour(s.colour).lighter(140));
        gradient.setColorAt(1, Colour(s.colour).darker(130));
        p.setBrush(gradient);
        p.setPen(QPen(Colour(s.accent), 2));
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        p.setBrush(Colour(s.accent));
        p.setPen(Qt::NoPen);
        p.drawPath(SuitPath(3, box.adjusted(s.width * 0.28, s.height * 0.24, -s.width * 0.28, -s.height * 0.24)));
        return;
    }
    // The spade ends 0.15 of a suit left of the centre and the heart starts 0.15 right of it, each
    // 0.9 wide, so the pair is symmetric. The word then has the lower 46% of the height to itself.
    const double suit = s.height * 0.45;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(s.accent));
    p.drawPath(SuitPath(3, QRectF(s.width / 2.0 - suit * 1.05, s.height * 0.06, suit * 0.9, suit)));
    p.setBrush(QColor(0xc8, 0x1e, 0x1e));
    p.drawPath(SuitPath(2, QRectF(s.width / 2.0 + suit * 0.15, s.height * 0.06, suit * 0.9, suit)));
    DrawText(p, QRectF(0, s.height * 0.52, s.width, s.height * 0.46), s.text, Colour(s.accent), 0.8);
}

void DrawIcon(QPainter &p, const PictureSpec &s)
{
    // The circle follows the shorter side and keeps 2 pixels free all round, enough for the
    // 1.5-pixel outline.
    const double d = qMin(s.width, s.height) - 4;
    const QRectF circle((s.width - d) / 2, (s.height - d) / 2, d, d);
    QRadialGradient gradient(circle.center() - QPointF(d * 0.15, d * 0.15), d * 0.7);
    gradient.setColorAt(0, Colour(s.colour).lighter(150));
    gradient.setColorAt(1, Colour(s.colour).darker(120));
    p.setBrush(gradient);
    p.setPen(QPen(Colour(s.colour).darker(160), 1.5));
    // The exclamation mark swaps the circle for a warning triangle. Its text box starts a quarter
    // of the way down, because the triangle is too narrow for the sign near its tip.
    if (s.text == QLatin1String("!")) {
        QPainterPath triangle;
        triangle.moveTo(circle.center().x(), circle.top());
        triangle.lineTo(circle.right(), circle.bottom() - d * 0.05);
        triangle.lineTo(circle.left(), circle.bottom() - d * 0.05);
        triangle.closeSubpath();
        p.drawPath(triangle);
        DrawText(p, circle.adjusted(0, d * 0.25, 0, 0), s.text, Colour(s.accent), 0.75);
        return;
    }
    p.drawEllipse(circle);
    if (s.text == QLatin1String("x")) {
        const QPointF c = circle.center();
        const double r = d * 0.22;
        // The stroke grows with the icon but never falls below 2 pixels: a circle of 36 gives 4.
        p.setPen(QPen(Colour(s.accent), qMax(2.0, d / 9), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        return;
    }
    // Other signs are drawn as text. Setting the family afterwards keeps the pixel size and weight
    // chosen in Font.
    QFont font = Font(int(d * 0.7));
    font.setFamily(QStringLiteral("DejaVu Serif"));
    p.setFont(font);
    p.setPen(Colour(s.accent));
    p.drawText(circle, Qt::AlignCenter, s.text);
}

void DrawStar(QPainter &p, const PictureSpec &s)
{
    // The top point rises a full radius above the centre, while the lowest ones reach only about
    // 0.81 of it below. The extra half pixel downwards offsets a little of that.
    const QPointF c(s.width / 2.0, s.height / 2.0 + 0.5);
    const double outer = qMin(s.width, s.height) / 2.0 - 0.5;
    const double inner = outer * 0.45;
    QPolygonF star;
    // Ten points at 36 degrees each, starting straight up: even ones lie on the outer radius and
    // odd ones on the inner, which gives five tips.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        star << c + QPointF(r * qCos(angle), r * qSin(angle));
    }
    QRadialGradient gradient(c - QPointF(outer * 0.3, outer * 0.3), outer * 1.4);
    gradient.setColorAt(0, Colour(s.colour).lighter(140));
    gradient.setColorAt(1, Colour(s.colour));
    p.setBrush(gradient);
    p.setPen(QPen(Colour(s.accent), 1));
    p.drawPolygon(star);
}

void DrawPuck(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0.5, 0.5, s.width - 1, s.height - 1);
    // Moving the gradient's centre 2 pixels up and left puts the highlight off-centre, so the flat
    // disc looks rounded.
    QRadialGradient gradient(box.center() - QPointF(2, 2), s.width * 0.7);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Colour(s.colour).darker(115));
    p.setBrush(gradient);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawEllipse(box);
    DrawText(p, box, s.text, Colour(s.accent), 0.7);
}

void DrawAvatar(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 0, s.width, s.height);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, Colour(s.colour).lighter(130));
    gradient.setColorAt(1, Colour(s.colour).darker(130));
    p.fillRect(box, gradient);
    const double d = qMin(s.width, s.height);
    const QPointF c(s.width / 2.0, s.height / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(s.accent));
    // The head spans 0.34 above to 0.10 below the centre, in units of the shorter side, and the
    // body begins at 0.16, so a strip of background separates the two.
    p.drawEllipse(QPointF(c.x(), c.y() - d * 0.12), d * 0.2, d * 0.22);
    QPainterPath body;
    // In a square picture the ellipse reaches 0.76 below the centre while the edge is at 0.5. The
    // clip keeps the part above the edge, which reads as shoulders.
    body.addEllipse(QRectF(c.x() - d * 0.36, c.y() + d * 0.16, d * 0.72, d * 0.6));
    p.setClipRect(box);
    p.drawPath(body);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Colour(s.colour).darker(170), 1));
    // Drawn last so that the frame also runs over the shoulders.
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void DrawCardFace(QPainter &p, const PictureSpec &s)
{
    // Files 0-12 clubs, 13-25 diamonds, 26-38 hearts, 39-51 spades, two to ace.
    static const char *const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // The state must be 0 to 51: a negative one would read outside the rank table. File 37 gives
    // suit 2 and rank entry 11, the king of hearts.
    const int suit = s.state / 13;
    const QString rank = QLatin1String(ranks[s.state % 13]);
    const QRectF box(0.5, 0.5, s.width - 1, s.height - 1);
    p.setBrush(QColor(0xfd, 0xfd, 0xfa));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.drawRoundedRect(box, 4, 4);

    const QColor colour = SuitColour(suit);
    // The index (rank above suit) keeps to the card's left 14 pixels: the
    // tables lay the next hole card 16 pixels to the right, over the rest.
    const QRectF index(2, 3, 11, 12);
    QFont font = Font(15);
    font.setFamily(QStringLiteral("DejaVu Sans"));
    // The rank is turned into an outline so that its inked area can be measured and fitted
    // exactly; font metrics would include the blank space around the glyph.
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, rank);
    const QRectF inked = glyphs.boundingRect();
    // "10" is drawn narrower rather than smaller.
    const double squeeze = qMin(1.0, index.width() / inked.width());
    // Qt applies the step added last first: the glyph is centred on the origin, scaled there and
    // then moved to the middle of the index box. In another order the scaling would also shift it.
    // The height is fitted to 12 pixels for every rank, so all of them line up.
    QTransform place;
    place.translate(index.center().x(), index.center().y());
    place.scale(squeeze, index.height() / inked.height());
    place.translate(-inked.center().x(), -inked.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(place.map(glyphs));
    p.drawPath(SuitPath(suit, QRectF(1.5, 16.5, 12.5, 12.5)));

    // The big pip, or a framed letter for the court cards.
    const QRectF centre(s.width * 0.36, s.height * 0.38, s.width * 0.54, s.height * 0.5);
    // Entries 9 to 11 are jack, queen and king. The ace is entry 12 and takes the pip branch like
    // the number cards.
    if (s.state % 13 >= 9 && s.state % 13 <= 11) {
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 30));
        p.setPen(QPen(colour, 1));
        p.drawRoundedRect(centre, 3, 3);
        QFont court = Font(24);
        court.setFamily(QStringLiteral("DejaVu Serif"));
        p.setFont(court);
        p.drawText(centre, Qt::AlignCenter, rank);
    } else {
        // Relies on the brush in the suit's colour and the absent pen still set from the index
        // above; a new painting step in between must put them back.
        p.drawPath(SuitPath(suit, centre.adjusted(2, 4, -2, -4)));
    }
}

// Takes a box rather than a specification so that DrawFold can lay several backs in one picture.
void DrawCardBack(QPainter &p, const QRectF &box, QColor colour)
{
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.drawRoundedRect(box, 2.5, 2.5);
    const QRectF inner = box.adjusted(2, 2, -2, -2);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(inner, 1.5, 1.5);
    // The lines below overshoot the inner area and are trimmed by the clip. Saving and restoring
    // the painter keeps that clip from reaching the next card in DrawFold.
    p.save();
    p.setClipRect(inner);
    p.setPen(QPen(colour.lighter(150), 1));
    // Each pass draws one line falling and one rising at 45 degrees, as wide as the area is high.
    // Starting a full height left of the area lets the pattern cover its left side too.
    for (double x = inner.left() - inner.height(); x < inner.right(); x += 4) {
        p.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
        p.drawLine(QPointF(x + inner.height(), inner.top()), QPointF(x, inner.bottom()));
    }
    p.restore();
}

void DrawFold(QPainter &p, const PictureSpec &s)
{
    const int count = s.state;
    const double cardWidth = s.width * (count > 2 ? 0.5 : 0.7);
    // Spreads the cards so that the last one ends 1 pixel before the right edge. Two cards at
    // width 50 are 35 wide and 13 apart, at 1 and 14, ending at 49. The lower limit of 1 avoids
    // dividing by zero for a single card.
    const double step = (s.width - cardWidth - 2) / qMax(1, count - 1);
    // The opacity applies to each shape as it is painted, so a card underneath shines through the
    // one above it.
    p.setOpacity(0.55);
    // Every second card sits 1 pixel lower, which makes the fan look less regular. A count of 0
    // leaves the picture empty.
    for (int i = 0; i < count; ++i)
        DrawCardBack(p, QRectF(1 + i * step, 1 + (i % 2), cardWidth, s.height - 3), Colour(s.colour));
    p.setOpacity(1);
}

// The colour comes as a separate argument because DrawPicture may replace the one in the
// specification with ChipColourFor.
void DrawChip(QPainter &p, const PictureSpec &s, QRgb colour)
{
    const QRectF box(0.5, 0.5, s.width - 1, s.height - 1);
    const QColor base = Colour(colour);
    // The proportions choose the view: wider than high gives the chip lying in a stack, anything
    // else the round one.
    if (s.height < s.width) {
        // Seen slightly from above: an edge and a top, as chips lie in a stack.
        const double edge = s.height * 0.3;
        const QRectF top(box.left(), box.top(), box.width(), box.height() - edge);
        p.setPen(QPen(base.darker(170), 0.8));
        p.setBrush(base.darker(130));
        // The side is built in two steps: the lower rim as a rounded shape moved down by the edge,
        // then a band from the middle of the top that fills the gap at both ends. The top goes on
        // afterwards to hide the seam.
        p.drawRoundedRect(QRectF(box.left(), box.top() + edge, box.width(), box.height() - edge), box.width() / 2,
                          (box.height() - edge) / 2);
        p.fillRect(QRectF(box.left() + 0.4, top.center().y(), box.width() - 0.8, edge), base.darker(130));
        p.setBrush(base);
        p.drawEllipse(top);
        // Edge marks.
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        // The three marks start just below the middle of the top and run down the side. The value
        // is written later, over them.
        for (double x : {0.25, 0.5, 0.75})
            p.drawLine(QPointF(box.left() + box.width() * x, top.center().y() + 1.5),
                       QPointF(box.left() + box.width() * x, box.bottom() - 1));
        // Large values are shortened by whole division, so the rest is dropped: 2500 reads 2K and
        // 1500000 reads 1M. Only this small view shortens; the round one writes the number in
        // full.
        QString value = QString::number(s.state);
        if (s.state >= 1000000)
            value = QString::number(s.state / 1000000) + QLatin1Char('M');
        else if (s.state >= 1000)
            value = QString::number(s.state / 1000) + QLatin1Char('K');
        QFont font = Font(7);
        font.setFamily(QStringLiteral("DejaVu Sans"));
        // Four characters or more, such as 100K, are condensed further so that they still fit the
        // small top.
        font.setStretch(value.size() > 3 ? 70 : 85);
        p.setFont(font);
        p.setPen(base.lightness() > 170 ? QColor(0x30, 0x30, 0x30) : Qt::white);
        p.drawText(top, Qt::AlignCenter, value);
        return;
    }
    // Seen from above: a round chip with its value.
    p.setPen(QPen(base.darker(160), 1));
    p.setBrush(base);
    p.drawEllipse(box);
    p.setPen(QPen(Qt::white, box.width() * 0.08, Qt::SolidLine, Qt::FlatCap));
    // Qt measures arcs in sixteenths of a degree: 720 is a step of 45 degrees and 360 a mark of
    // 22.5, so the eight marks and the gaps between them are equally long. The flat caps keep the
    // marks from growing into the gaps.
    for (int i = 0; i < 8; ++i)
        p.drawArc(box.adjusted(box.width() * 0.06, box.width() * 0.06, -box.width() * 0.06, -box.width() * 0.06),
                  i * 720 + 180, 360);
    const QRectF inner = box.adjusted(box.width() * 0.22, box.height() * 0.22, -box.width() * 0.22, -box.height() * 0.22);
    p.setPen(QPen(QColor(255, 255, 255, 180), 1));
    p.setBrush(base.lighter(115));
    p.drawEllipse(inner);
    DrawText(p, inner, QString::number(s.state), Qt::white, 0.42);
}

// Used only when the chip's specification has colour 0. The limit belongs to the upper group: 5000
// is already blue, 4999 still orange.
QRgb ChipColourFor(int value)
{
    return value >= 5000 ? 0xff2980b9 : 0xfff39c12;
}

void DrawDigit(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 0, s.width, s.height);
    RoundedBox(p, box, Colour(s.colour), QColor(0x40, 0x48, 0x50), 2);
    // The dark line across the middle suggests a flap clock. It is painted before the digit, so
    // the digit lies over it.
    p.fillRect(QRectF(1, s.height / 2.0, s.width - 2, 1), QColor(0, 0, 0, 160));
    QFont font = Font(int(s.height * 0.78));
    font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    p.setFont(font);
    p.setPen(Colour(s.accent));
    p.drawText(box, Qt::AlignCenter, s.state == 10 ? QStringLiteral(":") : QString::number(s.state));
}

void DrawArrow(QPainter &p, const PictureSpec &s)
{
    QPolygonF arrow;
    const double w = s.width, h = s.height;
    if (s.text == QLatin1String("up"))
        arrow << QPointF(w / 2, 0.5) << QPointF(w - 0.5, h - 0.5) << QPointF(0.5, h - 0.5);
    else if (s.text == QLatin1String("down"))
        arrow << QPointF(0.5, 0.5) << QPointF(w - 0.5, 0.5) << QPointF(w / 2, h - 0.5);
    else
        arrow << QPointF(w * 0.2, h * 0.1) << QPointF(w * 0.9, h / 2) << QPointF(w * 0.2, h * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(s.colour));
    p.drawPolygon(arrow);
}

void DrawGrip(QPainter &p, const PictureSpec &s)
{
    p.setPen(QPen(Colour(s.colour), 1));
    // One row painted, one left free. The added 0.5 centres each line in its pixel row; without it
    // the rows would blur together. At height 10 the rows are 2, 4, 6 and 8.
    for (int y = 2; y < s.height - 1; y += 2)
        p.drawLine(QPointF(1.5, y + 0.5), QPointF(s.width - 1.5, y + 0.5));
}

void DrawSpeaker(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 0, s.width, s.height);
    RoundedBox(p, box, Colour(s.accent), Colour(s.accent).lighter(160), 3);
    const double h = s.height;
    QPolygonF speaker;
    // Only the heights scale with the picture. The horizontal positions are fixed pixels here and
    // in the waves and the cross, which reach to about 20, so a narrower picture would cut them
    // off.
    speaker << QPointF(5, h * 0.38) << QPointF(8, h * 0.38) << QPointF(12, h * 0.18) << QPointF(12, h * 0.82)
            << QPointF(8, h * 0.62) << QPointF(5, h * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(s.colour));
    p.drawPolygon(speaker);
    p.setBrush(Qt::NoBrush);
    if (s.text == QLatin1String("on")) {
        p.setPen(QPen(Colour(s.colour), 1.3));
        // Both sound waves run from -60 to 60 degrees, in Qt's sixteenths, and so open to the
        // right.
        p.drawArc(QRectF(9, h * 0.3, 6, h * 0.4), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, h * 0.16, 10, h * 0.68), -60 * 16, 120 * 16);
    } else {
        p.setPen(QPen(QColor(0xe0, 0x40, 0x30), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, h * 0.32), QPointF(19.5, h * 0.68));
        p.drawLine(QPointF(14.5, h * 0.68), QPointF(19.5, h * 0.32));
    }
}

void DrawSeatFree(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 0, s.width, s.height);
    p.fillRect(box, Colour(s.colour).darker(140));
    const QRectF circle = box.adjusted(3, 3, -3, -3);
    QRadialGradient gradient(circle.center(), circle.width() / 2);
    gradient.setColorAt(0, Colour(s.colour).lighter(150));
    gradient.setColorAt(1, Colour(s.colour));
    p.setBrush(gradient);
    p.setPen(QPen(Colour(s.accent), 1.5));
    p.drawEllipse(circle);
    const QPointF c = circle.center();
    const double r = circle.width() * 0.24;
    // The plus sign's strokes are a twelfth of the width, but at least 2 pixels: 48 wide gives 4.
    p.setPen(QPen(Colour(s.accent), qMax(2.0, s.width / 12.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
}

void DrawBadge(QPainter &p, const PictureSpec &s)
{
    const QRectF box(1, 1, s.width - 2, s.height - 2);
    QPainterPath shield;
    shield.moveTo(box.center().x(), box.top());
    // The sides curve towards the lower tip through control points a fifth of the height above the
    // bottom corners; both halves mirror each other.
    shield.lineTo(box.right(), box.top() + box.height() * 0.2);
    shield.quadTo(box.right(), box.bottom() - box.height() * 0.2, box.center().x(), box.bottom());
    shield.quadTo(box.left(), box.bottom() - box.height() * 0.2, box.left(), box.top() + box.height() * 0.2);
    shield.closeSubpath();
    p.setBrush(Colour(s.colour));
    p.setPen(QPen(Colour(s.colour).lighter(150), 1));
    p.drawPath(shield);
    DrawText(p, box, s.text, Colour(s.accent), 0.6);
}

void DrawMail(QPainter &p, const PictureSpec &s)
{
    const double h = s.height;
    // Without text the envelope fills the width; with it, it shrinks to 1.3 times the height and
    // the caption gets the rest. At 160 by 40 the envelope runs from 2 to 54 and the caption from
    // 60 to 158.
    const double envelopeWidth = s.text.isEmpty() ? s.width - 4 : h * 1.3;
    const QRectF envelope(2, h * 0.18, envelopeWidth, h * 0.66);
    p.setBrush(Colour(s.colour));
    p.setPen(QPen(QColor(0x80, 0x70, 0x60), 1.5));
    p.drawRect(envelope);
    QPolygonF flap;
    flap << envelope.topLeft() << QPointF(envelope.center().x(), envelope.center().y() + h * 0.05)
         << envelope.topRight();
    p.drawPolyline(flap);
    p.setBrush(Colour(s.accent));
    p.setPen(Qt::NoPen);
    // The dot is painted after the envelope so that it overlaps the upper right corner, as a sign
    // of something new.
    p.drawEllipse(QPointF(envelope.right() - 2, envelope.top() + 2), h * 0.12, h * 0.12);
    if (!s.text.isEmpty())
        DrawText(p, QRectF(envelope.right() + 6, 0, s.width - envelope.right() - 8, h), s.text, QColor(0xff, 0xd8, 0x00),
                 0.4);
}

void DrawGroove(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 1, s.width, s.height - 2);
    p.setBrush(Colour(s.colour));
    p.setPen(QPen(Colour(s.accent), 1));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), box.height() / 2, box.height() / 2);
}

void DrawThumb(QPainter &p, const PictureSpec &s)
{
    const QRectF box(0, 0, s.width, s.height);
    RoundedBox(p, box, Colour(s.colour), Colour(s.accent), 3);
    p.setPen(QPen(Colour(s.accent), 1));
    // Three ridges, 3 pixels apart, around the middle of the handle.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(3, s.height / 2.0 + i * 3), QPointF(s.width - 3, s.height / 2.0 + i * 3));
}

void DrawBar(QPainter &p, const PictureSpec &s)
{
    QLinearGradient gradient(0, 0, 0, s.height);
    gradient.setColorAt(0, Colour(s.colour).lighter(125));
    gradient.setColorAt(1, Colour(s.accent));
    p.fillRect(QRectF(0, 0, s.width, s.height), gradient);
}

void DrawMarker(QPainter &p, const PictureSpec &s)
{
    // Uses at most 4 pixels of the width and leaves 2 free above and below, so a larger picture
    // size only adds space at the right.
    p.fillRect(QRectF(0, 2, qMin(4, s.width), s.height - 4), Colour(s.colour));
}

void DrawPreview(QPainter &p, const PictureSpec &s)
{
    // Reuses the real drawing functions on changed copies of the specification, so a change to
    // DrawRoom or DrawFelt shows up in the previews too. The skin's background arrives as the
    // accent and becomes the room's main colour; its edges get a third of that brightness.
    PictureSpec room = s;
    room.colour = s.accent;
    room.accent = Colour(s.accent).darker(300).rgba();
    DrawRoom(p, room);
    PictureSpec felt = s;
    // DrawFelt paints from the origin, so the painter is moved instead. At 200 by 100 the felt is
    // 160 by 56 and lands at 20, 18. The copy keeps the text, which then appears on the felt.
    felt.width = int(s.width * 0.8);
    felt.height = int(s.height * 0.56);
    felt.accent = 0xff3a2614;
    p.save();
    p.translate((s.width - felt.width) / 2.0, s.height * 0.18);
    DrawFelt(p, felt);
    p.restore();
}

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory, so without this fill the places left unpainted would
    // show garbage.
    image.fill(Qt::transparent);
    return image;
}

// Draws one frame of an expression, in fractions of the face's diameter from its centre, with y
// growing downwards. Frame 0 is the resting pose and 1 the moved one. The mood is tested part by
// part, so a word no test knows gives a plain smiling face that blinks.
void DrawFace(QPainter &p, const QRectF &box, const QString &mood, int frame)
{
    const double d = box.width();
    const QPointF c = box.center();
    const bool angry = mood == QLatin1String("angry");
    QRadialGradient gradient(c - QPointF(d * 0.15, d * 0.15), d * 0.7);
    gradient.setColorAt(0, angry ? QColor(0xff, 0x90, 0x70) : QColor(0xff, 0xe8, 0x60));
    gradient.setColorAt(1, angry ? QColor(0xd0, 0x30, 0x20) : QColor(0xf0, 0xa8, 0x10));
    p.setBrush(gradient);
    p.setPen(QPen(QColor(0x90, 0x60, 0x10), 1));
    p.drawEllipse(box);

    const QColor ink(0x40, 0x24, 0x08);
    const double ex = d * 0.18, ey = -d * 0.1, er = d * 0.07;
    // Blinking is the basic movement in frame 1. It is left out for "cool", whose eyes are hidden,
    // and for "love", whose hearts swell by a fifth in height instead.
    const bool blink = frame == 1 && mood != QLatin1String("cool") && mood != QLatin1String("love");
    p.setPen(QPen(ink, qMax(1.0, d / 16), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(ink);
    for (int side : {-1, 1}) {
        const QPointF eye = c + QPointF(side * ex, ey);
        if (mood == QLatin1String("love")) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe0, 0x20, 0x40));
            p.drawPath(SuitPath(2, QRectF(eye.x() - er * 1.6, eye.y() - er * 1.4, er * 3.2, er * 2.8 * (frame ? 1.2 : 1))));
            p.setPen(QPen(ink, qMax(1.0, d / 16), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(ink);
        } else if (blink || mood == QLatin1String("sleep") || (mood == QLatin1String("wink") && side == 1) ||
                   mood == QLatin1String("laugh")) {
            p.drawLine(eye - QPointF(er, 0), eye + QPointF(er, 0));
        } else {
            p.drawEllipse(eye, er * 0.8, er);
        }
    }
    // The glasses come after the eyes because they have to cover them.
    if (mood == QLatin1String("cool")) {
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawRoundedRect(QRectF(c.x() - d * 0.34, c.y() + ey - er * 1.3, d * 0.68, er * 2.6), 2, 2);
    }
    // Crying shows a tear in both frames, which falls from 2.5 to 4 eye radii below the eye; a sad
    // face sheds it in frame 1 only.
    if (mood == QLatin1String("cry") || (mood == QLatin1String("sad") && frame == 1)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0x90, 0xf0));
        p.drawEllipse(c + QPointF(-ex, ey + er * (frame ? 4 : 2.5)), er * 0.6, er);
    }
    if (mood == QLatin1String("shy")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x60, 0x60, frame ? 160 : 100));
        p.drawEllipse(c + QPointF(-d * 0.28, d * 0.06), er * 1.3, er * 0.8);
        p.drawEllipse(c + QPointF(d * 0.28, d * 0.06), er * 1.3, er * 0.8);
    }

    // The mouth.
    p.setPen(QPen(ink, qMax(1.0, d / 14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arcs below are cut from the ellipse in this box. Angles count anticlockwise from the
    // right: 30 to 150 degrees is the upper part, a frown, and is moved down to sit where a mouth
    // belongs; 200 to 340 is the lower part, a smile.
    const QRectF mouth(c.x() - d * 0.22, c.y() - d * 0.05, d * 0.44, d * 0.34);
    if (mood == QLatin1String("sad") || mood == QLatin1String("cry") || angry) {
        p.drawArc(mouth.translated(0, d * 0.22), 30 * 16, 120 * 16);
    } else if (mood == QLatin1String("surprise")) {
        p.setBrush(ink);
        p.drawEllipse(c + QPointF(0, d * 0.2), d * 0.07, d * (frame ? 0.11 : 0.08));
    } else if (mood == QLatin1String("grin") || mood == QLatin1String("laugh") || mood == QLatin1String("money")) {
        p.setBrush(QColor(0x80, 0x20, 0x10));
        // A chord closes the lower half with a straight edge and so makes an open mouth. Frame 1
        // raises the box's top, which changes the opening between frames.
        p.drawChord(mouth.adjusted(0, -d * 0.05 * frame, 0, 0), 180 * 16, 180 * 16);
    } else if (mood == QLatin1String("think") || mood == QLatin1String("sleep")) {
        p.drawLine(c + QPointF(-d * 0.12, d * 0.22), c + QPointF(d * 0.12, d * (frame ? 0.18 : 0.22)));
    } else {
        p.drawArc(mouth, 200 * 16, 140 * 16);
    }
    // The mouth for this mood is the default smile, and the tongue is painted afterwards so that
    // it hangs over it.
    if (mood == QLatin1String("tongue")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0x50, 0x60));
        p.drawEllipse(c + QPointF(0, d * (frame ? 0.34 : 0.3)), d * 0.08, d * 0.08);
    }
    if (mood == QLatin1String("sleep") && frame == 1) {
        p.setFont(Font(int(d * 0.3)));
        p.setPen(QColor(0x30, 0x60, 0xc0));
        p.drawText(QRectF(c.x() + d * 0.15, box.top() - 2, d * 0.4, d * 0.4), Qt::AlignCenter, QStringLiteral("z"));
    }
    if (mood == QLatin1String("money")) {
        p.setFont(Font(int(d * 0.28)));
        p.setPen(QColor(0x10, 0x80, 0x30));
        for (int side : {-1, 1})
            p.drawText(QRectF(c.x() + side * ex - er * 2, c.y() + ey - er * 2, er * 4, er * 4), Qt::AlignCenter,
                       QStringLiteral("$"));
    }
    // The hand moves from just below the middle to just above it, so the two frames together wave.
    if (mood == QLatin1String("bye")) {
        p.setPen(QPen(QColor(0x90, 0x60, 0x10), 1));
        p.setBrush(QColor(0xff, 0xe0, 0x80));
        p.drawEllipse(QPointF(box.right() - d * 0.08, c.y() + (frame ? -d * 0.05 : d * 0.1)), d * 0.12, d * 0.12);
    }
}

QList<QImage> DrawEmoticon(const PictureSpec &s)
{
    QList<QImage> frames;
    for (int frame = 0; frame < 2; ++frame) {
        QImage image = Canvas(s.width, s.height);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF box(1, 1, s.width - 2, s.height - 2);
        // "button" isn't an expression: it gives a single still picture of a smiling face on a
        // small button, and the loop ends after its first pass.
        if (s.text == QLatin1String("button")) {
            RoundedBox(p, QRectF(0, 0, s.width, s.height), Colour(s.colour), Colour(s.colour).darker(140), 3);
            box = box.adjusted(2.5, 2.5, -2.5, -2.5);
        }
        DrawFace(p, box, s.text == QLatin1String("button") ? QStringLiteral("smile") : s.text, frame);
        // Painting must be finished before this line, as the list keeps the picture in its present
        // state.
        frames << image;
        if (s.text == QLatin1String("button"))
            break;
    }
    return frames;
}

QList<QImage> DrawSpinner(const PictureSpec &s)
{
    QList<QImage> frames;
    const int dots = 12;
    // One frame for each dot: the bright head moves on by one place a frame, and after the last
    // frame it is back at the first, so the loop has no jump.
    for (int frame = 0; frame < dots; ++frame) {
        QImage image = Canvas(s.width, s.height);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(s.width / 2.0, s.height / 2.0);
        const double r = s.width * 0.36;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < dots; ++i) {
            const double angle = 2 * M_PI * i / dots;
            // Counts the frames since the head passed dot i; adding dots keeps the remainder from
            // going negative. In frame 3 dot 3 has age 0, the brightest with radius 2.5, and dot 4
            // has age 11, the darkest and smallest.
            const int age = (frame - i + dots) % dots;
            const double t = 1.0 - double(age) / dots;
            QColor colour = QColor::fromRgbF(0.35 + 0.6 * t, 0.35 + 0.6 * t, 0.35 + 0.6 * t);
            p.setBrush(colour);
            p.drawEllipse(c + QPointF(r * qCos(angle), r * qSin(angle)), 1.2 + 1.3 * t, 1.2 + 1.3 * t);
        }
        frames << image;
    }
    return frames;
}
}

// Still kinds return a list of one image and animated ones a frame for each step, so a caller can
// treat both alike. Width and height must be positive, or there is no image to paint on.
QList<QImage> DrawPicture(const PictureSpec &spec)
{
    if (spec.kind == Kind::Spinner)
        return DrawSpinner(spec);
    if (spec.kind == Kind::Emoticon)
        return DrawEmoticon(spec);

    QImage image = Canvas(spec.width, spec.height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (spec.kind) {
    case Kind::Felt: DrawFelt(p, spec); break;
    case Kind::Room: DrawRoom(p, spec); break;
    case Kind::Backdrop: DrawBackdrop(p, spec); break;
    case Kind::Strip: DrawStrip(p, spec); break;
    case Kind::Button: DrawButton(p, spec, false); break;
    case Kind::Tab: DrawButton(p, spec, true); break;
    case Kind::Panel: DrawPanel(p, spec); break;
    case Kind::Plate: DrawPlate(p, spec); break;
    case Kind::Line: DrawLine(p, spec); break;
    case Kind::Logo: DrawLogo(p, spec); break;
    case Kind::Icon: DrawIcon(p, spec); break;
    case Kind::Star: DrawStar(p, spec); break;
    case Kind::Puck: DrawPuck(p, spec); break;
    case Kind::Avatar: DrawAvatar(p, spec); break;
    case Kind::CardFace: DrawCardFace(p, spec); break;
    case Kind::CardBack: DrawCardBack(p, QRectF(0.5, 0.5, spec.width - 1, spec.height - 1), Colour(spec.colour)); break;
    case Kind::Fold: DrawFold(p, spec); break;
    // A colour of 0 means that the chip's value picks the colour.
    case Kind::Chip: DrawChip(p, spec, spec.colour ? spec.colour : ChipColourFor(spec.state)); break;
    case Kind::Digit: DrawDigit(p, spec); break;
    case Kind::Arrow: DrawArrow(p, spec); break;
    case Kind::Grip: DrawGrip(p, spec); break;
    case Kind::Speaker: DrawSpeaker(p, spec); break;
    case Kind::SeatFree: DrawSeatFree(p, spec); break;
    case Kind::Badge: DrawBadge(p, spec); break;
    case Kind::Mail: DrawMail(p, spec); break;
    case Kind::Groove: DrawGroove(p, spec); break;
    case Kind::Thumb: DrawThumb(p, spec); break;
    case Kind::Bar: DrawBar(p, spec); break;
    case Kind::Marker: DrawMarker(p, spec); break;
    case Kind::Preview: DrawPreview(p, spec); break;
    // Handled above and listed only to complete the switch. With every kind named and no default,
    // a compiler can warn when a new one has no drawing function.
    case Kind::Spinner:
    case Kind::Emoticon: break;
    }
    // Ends the painting before the image is copied into the returned list.
    p.end();
    return {image};
}
