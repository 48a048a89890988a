#ifndef PLAYBENCH_H
#define PLAYBENCH_H

#include "GameTableWindow.h"
#include "StandinGameServer.h"
#include "StandinRecord.h"
#include "StandinTable.h"
#include "StandinWebHost.h"
#include "StandinWorld.h"

#include <QLabel>
#include <QList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <boost/shared_ptr.hpp>
#include <memory>

class QPushButton;
class QWidget;

// The real client's table window and presenter against the real stand-in
// in this process: the stand-in's game server and web host on 127.0.0.1,
// the player logged in over the client's own connection, the window opened
// as the lobby opens it, and the form's widgets read and clicked as a
// player sees and clicks them.
class PlayBench
{
public:
    PlayBench();
    ~PlayBench();

    // Starts the stand-in; the stand-in players think for thinkMs.
    bool Start(int thinkMs = 200);
    // Plays on a stand-in another process runs.
    void Attach(quint16 gamePort, const QString &webUrl);
    quint16 GamePort() const { return m_port; }
    QString WebUrl() const;
    // Logs in over the client's connection, as the login window does.
    bool LogIn(const QString &userName, const QString &password);
    qint64 MyId() const;

    // The table window on one of the stand-in's tables, shown.
    bool Open(int tableId);
    bool Open(const StandinTable::Setup &setup);
    // A table window opened by another (the lobby), watched and clicked as
    // the bench's own; tableId is the stand-in's table it shows.
    void Follow(GameTableWindow *window, int tableId);
    GameTableWindow &Window() { return *m_window; }
    StandinTable &Table() { return *m_server->Table(m_tableId); }
    StandinGameServer &Server() { return *m_server; }
    StandinWorld &World() { return m_world; }
    int TableId() const { return m_tableId; }

    // Every line the stand-in received from this process with this id.
    QList<QVariantMap> Received(int id) const;
    // What the stand-in recorded of this kind ("contest-place", "hand", ...).
    QList<QVariantMap> Recorded(const QString &kind) const;

    template <typename T> T *Find(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }
    // The widget is visible on the screen and takes a click at its centre.
    static bool Clickable(QWidget *widget);
    static void Click(QWidget *widget);
    // The first whole number in a label's text (0 when there is none).
    static qint64 Number(const QLabel *label);

    // What the player sees at the table.
    int SeatCount() const;
    qint64 ChipsShown(int seat) const;
    qint64 PotShown() const;
    QList<qint64> PotChipsShown() const;
    int DealerButtonsShown() const;
    int BoardCardsShown() const;
    // Faces shown at a seat (the player's own or a show-down's).
    int FacesShown(int seat) const;
    // The face of each of my hole cards is what a click at its centre hits.
    bool MyCardsOnTop(int seat, int count) const;
    // The Omaha window stands the faces behind the seat's plate: each face
    // is on top at a point of its upper band left of the next face.
    bool MyCardsStandBehindThePlate(int seat, int count) const;
    // What covers each of them, for a failing check's message.
    QString OnMyCards(int seat, int count) const;
    // The topmost widget at a point of the window that paints anything
    // there: an empty label lying over a card does not hide it.
    QWidget *TopPaintedAt(const QPoint &windowPoint) const;
    bool IsMyTurn() const;
    // What the table shows, to hold two windows against each other: the
    // board's pictures (by digest), the pot, every seat's chips, the chat.
    QVariantMap ViewState() const;

    // Saves the window as <KARVEMO_SCREENSHOT_DIR>/<name>.png.
    QString Screenshot(const QString &name) const;

    // A dialog of the window (the buy-in dialog, a question) that is shown.
    QWidget *ShownDialog(const char *className) const;

private:
    QTemporaryDir m_dir;
    StandinWorld m_world;
    StandinRecord m_record;
    std::unique_ptr<StandinGameServer> m_server;
    std::unique_ptr<StandinWebHost> m_web;
    boost::shared_ptr<GameTableWindow> m_window;
    int m_tableId = 0;
    quint16 m_port = 0;
    QString m_webUrl;
};

#endif
