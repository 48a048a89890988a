// Draws the updater's compiled-in pictures into the folder given as the
// only argument.
#include <QGuiApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace
{
QString g_folder;
// Cleared by a failed Save and never set again, so the remaining pictures are still drawn while
// main returns 1.
bool g_ok = true;

// With a null format Qt chooses the file type from the suffix of name.
void Save(const QImage &image, const QString &name, const char *format = nullptr)
{
    if (!image.save(QDir(g_folder).filePath(name), format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        g_ok = false;
    }
}

QFont Font(int pixelSize, bool bold = false)
{
    // If this family is not installed, Qt substitutes another one and the lettering looks
    // different.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Sized in pixels, not points, so that text keeps its proportion to the fixed pixel rectangles
    // whatever the screen's DPI.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be filled before anything is painted
    // over it.
    image.fill(Qt::transparent);
    return image;
}

// Paints from the outside in: a full disc, a dashed white ring, then a lighter core. The sizes
// scale with radius: for 30 the ring is 5.4 wide on a circle of 23.4 and the core has radius 15.
// The painter is left with no pen and a changed brush.
void DrawChip(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, radius * 0.18, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.78, radius * 0.78);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(130));
    p.drawEllipse(centre, radius * 0.5, radius * 0.5);
}

void Icon()
{
    QImage image = Blank(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawChip(p, QPointF(32, 32), 30, QColor(0xb0, 0x1e, 0x1e));
    // Text is drawn with the pen, which DrawChip has switched off.
    p.setPen(Qt::white);
    p.setFont(Font(26, true));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("K"));
    p.end();
    Save(image, QStringLiteral("karvemo.ico"), "ICO");
}

void Background()
{
    // JPEG stores no alpha, so the picture is opaque from the start, and the gradient below covers
    // the whole of it.
    QImage image(524, 193, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 193);
    sky.setColorAt(0, QColor(0x10, 0x2a, 0x1c));
    sky.setColorAt(1, QColor(0x04, 0x0c, 0x08));
    p.fillRect(image.rect(), sky);
    // A strip of felt with a few chips behind the logo.
    QRadialGradient felt(262, 40, 260);
    // The gradient is centred on x 262, half the width of 524, and the strip's ends lie 254 pixels
    // away, so its colour is almost the outer one there.
    felt.setColorAt(0, QColor(0x1f, 0x6b, 0x3a));
    felt.setColorAt(1, QColor(0x0b, 0x2e, 0x18));
    p.setBrush(felt);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x20), 3));
    p.drawRoundedRect(QRectF(8, 8, 508, 86), 40, 40);
    DrawChip(p, QPointF(60, 50), 22, QColor(0x1e, 0x4e, 0xb0));
    DrawChip(p, QPointF(464, 50), 22, QColor(0xb0, 0x1e, 0x1e));
    p.setPen(QColor(0xff, 0xd7, 0x4a));
    p.setFont(Font(34, true));
    p.drawText(QRectF(0, 14, 524, 44), Qt::AlignCenter, QStringLiteral("KARVEMO"));
    p.setPen(QColor(0xe8, 0xe8, 0xe8));
    p.setFont(Font(14));
    p.drawText(QRectF(0, 58, 524, 24), Qt::AlignCenter, QStringLiteral("德州扑克 · 随时开局"));
    // The frame in which the message and the bar lie.
    p.setBrush(QColor(0, 0, 0, 120));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x20), 1));
    // Filled with black at alpha 120 of 255, about 47 percent, so the gradient still shows
    // through.
    p.drawRoundedRect(QRectF(60, 102, 410, 58), 6, 6);
    p.end();
    Save(image, QStringLiteral("update.jpg"), "JPG");
}

void Caption()
{
    QImage image = Blank(92, 15);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xff, 0xff, 0x00));
    p.setFont(Font(12));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("正在检查更新"));
    p.end();
    Save(image, QStringLiteral("up.png"));
}

void DialogBackground()
{
    QImage image(344, 179, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient grey(0, 0, 0, 179);
    grey.setColorAt(0, QColor(0x4a, 0x4a, 0x4a));
    grey.setColorAt(1, QColor(0x1c, 0x1c, 0x1c));
    p.fillRect(image.rect(), grey);
    p.setPen(QColor(0x70, 0x70, 0x70));
    // A one pixel outline is drawn on the right and bottom edges of the rectangle, beyond its
    // width and height. Taking one off each puts them on column 343 and row 178, the last ones of
    // the 344 by 179 image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    Save(image, QStringLiteral("common_background.png"));
}

void TextArea()
{
    QImage image = Blank(332, 89);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xf2, 0xf2, 0xee));
    p.setPen(QColor(0x90, 0x90, 0x90));
    // The half pixel offset centres the one pixel outline on whole pixels, so it stays crisp: it
    // runs from 0.5 to 331.5 across a width of 332.
    p.drawRoundedRect(QRectF(0.5, 0.5, 331, 88), 5, 5);
    p.end();
    Save(image, QStringLiteral("text_area.png"));
}

void MessageIcon(const QString &name, const QColor &colour, const QString &mark, bool triangle)
{
    QImage image = Blank(73, 67);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 2));
    p.setBrush(colour);
    if (triangle) {
        QPainterPath path;
        path.moveTo(36.5, 4);
        path.lineTo(69, 62);
        path.lineTo(4, 62);
        path.closeSubpath();
        p.drawPath(path);
    } else {
        p.drawEllipse(QRectF(6, 3, 61, 61));
    }
    p.setPen(Qt::white);
    p.setFont(Font(36, true));
    // The triangle is widest at its base, so its mark sits lower: the text box is centred on y 40
    // instead of y 31.
    p.drawText(QRectF(0, triangle ? 12 : 3, 73, 56), Qt::AlignCenter, mark);
    p.end();
    Save(image, name);
}

// Draws the button face without a label. Size and outline are the same for both calls, so the
// normal and hover pictures differ only in colour.
void Button(const QString &name, const QColor &top, const QColor &bottom)
{
    QImage image = Blank(111, 29);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 29);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.setPen(QColor(0x10, 0x10, 0x10));
    p.drawRoundedRect(QRectF(0.5, 0.5, 110, 28), 5, 5);
    p.end();
    Save(image, name);
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Counted after QGuiApplication has removed the options it knows: with "-platform offscreen
    // out" argc drops from 4 to 2 and the folder is argv[1].
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmoor_art <folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // The result is not tested here; a folder that could not be made shows up as failed saves.
    QDir().mkpath(g_folder);
    Icon();
    Background();
    Caption();
    DialogBackground();
    TextArea();
    MessageIcon(QStringLiteral("info.png"), QColor(0x2a, 0x7a, 0xd0), QStringLiteral("i"), false);
    MessageIcon(QStringLiteral("warning.png"), QColor(0xe0, 0xa0, 0x10), QStringLiteral("!"), true);
    MessageIcon(QStringLiteral("error.png"), QColor(0xc8, 0x20, 0x20), QStringLiteral("×"), false);
    Button(QStringLiteral("bottom_button_normal.png"), QColor(0x5a, 0x5a, 0x5a), QColor(0x30, 0x30, 0x30));
    Button(QStringLiteral("bottom_button_hover.png"), QColor(0x78, 0x78, 0x78), QColor(0x44, 0x44, 0x44));
    return g_ok ? 0 : 1;
}
