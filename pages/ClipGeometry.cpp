/*
 * Converts between the clipper window's coordinates and the picture label's, and cuts out the
 * thumbnail. The functions keep no state, so a caller passes the picture's rectangle from
 * PictureRect() into the checks. Crop() expects the already scaled picture, since it works out the
 * rectangle again from that size.
 */
#include "ClipGeometry.h"

namespace ClipGeometry
{
QPixmap ScalePicture(const QPixmap &picture)
{
    if (picture.isNull())
        return QPixmap();
    return picture.scaled(FrameWidth, FrameHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A 400x400 picture is scaled to 235x235 and lies at x = (339 - 235) / 2 = 52, y = 0.
QRect PictureRect(const QSize &scaled)
{
    return QRect((FrameWidth - scaled.width()) / 2, (FrameHeight - scaled.height()) / 2, scaled.width(),
                 scaled.height());
}

QRect SelectionOf(const QRect &selector)
{
    // The offset is (10 - 6, 53 - 6) = (4, 47). A 79x79 frame at (60, 100) therefore selects 67x67
    // pixels at (56, 53).
    const QPoint offset = FrameOrigin - QPoint(SelectorInset, SelectorInset);
    return QRect(selector.x() - offset.x(), selector.y() - offset.y(), selector.width() - 2 * SelectorInset,
                 selector.height() - 2 * SelectorInset);
}

QPoint StartPosition(const QRect &picture)
{
    return QPoint(picture.x() + picture.width() / 2, picture.y() + picture.height() / 2);
}

bool MayMoveTo(const QPoint &topLeft, const QSize &selector, const QRect &picture)
{
    const QPoint offset = FrameOrigin - QPoint(SelectorInset, SelectorInset);
    // The last pixel inside, not the one after it. For the picture at (52, 0) sized 235x235 this
    // is 286, and a frame 79 wide may stand at x from 57 to 222.
    const int right = picture.x() + picture.width() - 1;
    const int bottom = picture.y() + picture.height() - 1;
    return topLeft.x() > picture.x() + offset.x() && topLeft.y() > picture.y() + offset.y()
           && topLeft.x() < right + offset.x() + 2 * SelectorInset - selector.width()
           && topLeft.y() < bottom + offset.y() + 2 * SelectorInset - selector.height();
}

bool IsResizeBeyondPicture(const QPoint &mouse, const QRect &picture)
{
    const QPoint offset = FrameOrigin - QPoint(SelectorInset, SelectorInset);
    const int right = picture.x() + picture.width() - 1;
    const int bottom = picture.y() + picture.height() - 1;
    // Two pixels of slack are allowed: with right at 286, x = 292 still passes and 293 is refused.
    return mouse.x() > right + offset.x() + 2 || mouse.y() > bottom + offset.y() + 2;
}

QSize ResizedSize(const QPoint &mouse, const QPoint &selectorTopLeft)
{
    // With the corner at x = 60, a mouse at 100 gives a width of 50; at 70 the sum is 20, and the
    // minimum of 32 applies.
    return QSize(qMax(MinimumSelectorSize, mouse.x() - selectorTopLeft.x() + HandleSize),
                 qMax(MinimumSelectorSize, mouse.y() - selectorTopLeft.y() + HandleSize));
}

QPixmap Crop(const QPixmap &shown, const QRect &selection)
{
    const QRect picture = PictureRect(shown.size());
    const QRect part = picture.intersected(selection);
    if (shown.isNull() || !part.isValid())
        return QPixmap();
    // The part is in label coordinates; subtracting the picture's corner turns it into pixels of
    // the pixmap. A part that is not square is distorted to fill the thumbnail.
    return shown.copy(part.translated(-picture.topLeft()))
        .scaled(ThumbnailSize, ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}
