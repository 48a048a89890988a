/*
 * Defines the logging category with warnings as its default threshold, so debug and info lines are
 * dropped.
 */
#include "WireLog.h"

Q_LOGGING_CATEGORY(lcWire, "karvemo.protocol.wire", QtWarningMsg)
