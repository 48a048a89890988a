#ifndef CLIPGEOMETRY_H
#define CLIPGEOMETRY_H

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the avatar clipper: where the scaled picture lies in its
// frame, where the selection frame may go, and the cut into the thumbnail.
// The picture's rectangle is in the coordinates of the picture label, the
// selection frame's position in those of the clipper window.
namespace ClipGeometry
{
// The picture label's size and its place in the window.
const int FrameWidth = 339;
const int FrameHeight = 235;
const QPoint FrameOrigin(10, 53);
// The selection frame: its starting size, its handles, the inset of its
// inside, and the thumbnail's size.
const int SelectorSize = 79;
const int HandleSize = 10;
const int SelectorInset = 6;
const int ThumbnailSize = 79;
// The frame never gets smaller than this, so that its two handles stay apart
// and it can still be grabbed.
const int MinimumSelectorSize = 2 * HandleSize + 2 * SelectorInset;

// The picture scaled to fit the frame, aspect kept, enlarged when smaller.
QPixmap ScalePicture(const QPixmap &picture);
// Where a picture of that size lies in the label: centred.
QRect PictureRect(const QSize &scaled);

// The selection, in label coordinates, of a frame with that window geometry.
QRect SelectionOf(const QRect &selector);
// Where a new picture puts the frame's top-left corner (window coordinates).
QPoint StartPosition(const QRect &picture);
// Whether a frame of that size may have its top-left corner at topLeft: its
// inside must stay strictly within the picture.
bool MayMoveTo(const QPoint &topLeft, const QSize &selector, const QRect &picture);
// Whether a resize to the window point mouse is refused: it lies beyond the
// picture's right or bottom edge.
bool IsResizeBeyondPicture(const QPoint &mouse, const QRect &picture);
// The frame size that keeps mouse 10 pixels inside its bottom-right corner,
// but no smaller than the minimum.
QSize ResizedSize(const QPoint &mouse, const QPoint &selectorTopLeft);

// The part of the shown picture under the selection, stretched to the
// thumbnail; a null picture when the selection misses the picture.
QPixmap Crop(const QPixmap &shown, const QRect &selection);
}

#endif
