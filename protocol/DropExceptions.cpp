/*
 * Runs a piece of work and turns whatever it throws into one logged warning and a false result.
 */
#include "DropExceptions.h"

#include "FunctionTrace.h"
#include "GameException.h"

#include <QDebug>
#include <exception>

bool RunDroppingExceptions(const QString &context, const std::function<void()> &work)
{
    QString failure;
    try {
        work();
        return true;
    } catch (const GameException &e) {
        failure = e.GetErrorMessage();
    } catch (const std::exception &e) {
        // The text of what() is bytes, read here in the local 8-bit encoding.
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("an unknown error");
    }
    qWarning().noquote() << LogTime() + " : " + context + ":" << failure;
    return false;
}
