#ifndef OMAHAGAMETABLEWINDOW_H
#define OMAHAGAMETABLEWINDOW_H

#include "GameTableWindow.h"

#include <boost/shared_ptr.hpp>

// The window of one Omaha table. It shares the table window's core and its
// signals; what differs is Omaha's own (four hole cards, pot-limit bets).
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
