#ifndef STRINGMD5_H
#define STRINGMD5_H

#include <QString>

// The lower-case hexadecimal MD5 digest of the text's Latin-1 bytes; a
// character outside Latin-1 counts as "?". Used for the path of an uploaded
// avatar and for the password digest of the login.
QString StringMd5(const QString &text);

#endif
