#ifndef PICTUREDRAWING_H
#define PICTUREDRAWING_H

#include "DataTable.h"

#include <QImage>
#include <QList>

// The frames of one picture: one for a still picture, several for the
// animated ones.
QList<QImage> DrawPicture(const PictureSpec &spec);

#endif
