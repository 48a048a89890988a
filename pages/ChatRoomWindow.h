/*
 * Declares a web page dialog that pairs the form's widgets with a RankingsMenu, which decides what
 * is open and where it stands.
 */
#ifndef CHATROOMWINDOW_H
#define CHATROOMWINDOW_H

#include "RankingsMenu.h"
#include "WebPageDialog.h"

namespace Ui {
class ChatRoomWindow;
}

// The players' rankings: a collapsible menu of the eight ranking lists by
// game type beside the page.
class ChatRoomWindow : public WebPageDialog
{
    Q_OBJECT
public:
    explicit ChatRoomWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ChatRoomWindow() override;

    QUrl PageUrl() const override;
    // The reference points into the window and is valid only as long as the window lives.
    const RankingsMenu &GetMenu() const { return m_menu; }

private slots:
    void OnCashClicked();
    void OnSNGClicked();
    void OnMTTClicked();
    void OnTexasHDClicked();
    void OnOmahaCashClicked();
    void OnOmahaSNGClicked();
    void OnOmahaMTTClicked();
    void OnOmahaHDClicked();
    void OnHeadsupHDClicked();
    void OnHeadsupOmahaClicked();
    void OnHeadsupTexasClicked();

private:
    void PlaceMenu();

    // Owned by this class: created in the constructor and deleted in the destructor.
    Ui::ChatRoomWindow *m_form;
    RankingsMenu m_menu;
};

#endif
