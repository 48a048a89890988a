#ifndef GIFWRITER_H
#define GIFWRITER_H

#include <QImage>
#include <QList>
#include <QString>

// Writes GIF files, which Qt reads but cannot write. Colours are reduced to a
// fixed 6x6x6 cube; pixels less than half opaque become transparent. Frames
// after the first make an endlessly looping animation.
bool WriteGif(const QString &path, const QList<QImage> &frames, int delayMs);

#endif
