#ifndef OMAHAGAMETABLEWINDOW_H
#define OMAHAGAMETABLEWINDOW_H

#include "GameTableWindow.h"

#include <boost/shared_ptr.hpp>

// The window of one Omaha table: the table window with the Omaha form, four
// hole cards per seat and the Omaha presenter. Everything else (seats, cards,
// chips, action panel, chat, side panels, buy-in) is the table window's own.
class OmahaGameTableWindow : public GameTableWindow
{
    Q_OBJECT
public:
    explicit OmahaGameTableWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OmahaGameTableWindow() override;

    void InitializePresenter() override;
};

// A new Omaha table window, held by a shared pointer, with its presenter
// created.
boost::shared_ptr<OmahaGameTableWindow> CreateOmahaGameTableWindow(QWidget *parent, Qt::WindowFlags flags);

#endif
